#include "app/appsetup.h"

#include "app/uiservices.h"
#include "model/appinfo.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QTranslator>

static void initAppResources()
{
    Q_INIT_RESOURCE(app);
}

namespace vistrola {

void InitUiResources()
{
    static const bool done = [] {
        initAppResources();
        return true;
    }();
    (void)done;
}

QIcon AppIcon()
{
    InitUiResources();
    QIcon icon;
    for (int s : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/vistrola/icons/vistrola-%1.png").arg(s), QSize(s, s));
    return icon;
}

QIcon ThemeIcon(const QString &name, int fallback)
{
    if (!QIcon::hasThemeIcon(name))
        return qApp->style()->standardIcon(QStyle::StandardPixmap(fallback));
    // Themes often lack some sizes of an icon (Adwaita's full-colour set has no 32 px document
    // icons); scaling the next larger one down keeps a tool bar's icons equally large and sharp.
    const QIcon theme = QIcon::fromTheme(name);
    QIcon icon;
    const QPixmap large = theme.pixmap(QSize(48, 48));
    for (int s : {16, 22, 24, 32, 48}) {
        QPixmap pm = theme.pixmap(QSize(s, s));
        if ((pm.isNull() || pm.width() < s) && !large.isNull() && large.width() >= s)
            pm = large.scaled(s, s, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!pm.isNull())
            icon.addPixmap(pm);
    }
    return icon;
}

void SetUpApplication(QApplication &app)
{
    InitUiResources();
    QApplication::setApplicationName(kAppTitle);
    QApplication::setDesktopFileName(kProgramName);
    app.setWindowIcon(AppIcon());

    // Every text of the program is Chinese, so the standard dialogs (files, fonts, colours)
    // speak it too, whatever the desktop's language; so do the desktop's file type names of the
    // music list, which follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &name : {QStringLiteral("qtbase_zh_CN"), QStringLiteral("qtmultimedia_zh_CN")}) {
        auto *t = new QTranslator(&app);
        if (t->load(name, qtTranslations))
            QApplication::installTranslator(t);
        else
            delete t;
    }

    // Without a desktop session Qt finds no icon theme; GNOME's full-colour icons serve then, and
    // they fill the gaps of a theme that lacks an icon.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

} // namespace vistrola
