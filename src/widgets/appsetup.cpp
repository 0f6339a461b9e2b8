#include "widgets/appsetup.h"

#include "widgets/uiservices.h"
#include "model/appinfo.h"
#include "model/language.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

static void initAppResources()
{
    Q_INIT_RESOURCE(ui);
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

QIcon ActionIcon(const QString &name, int fallback)
{
    if (QIcon::themeName() != QLatin1String("Adwaita"))
        return ThemeIcon(name, fallback);
    // The symbolic pictures are masks meant to be coloured by whoever shows them: in the text
    // colour, and in the greyed text colour for a disabled button.
    const QPalette palette = QApplication::palette();
    const std::pair<QIcon::Mode, QColor> inks[] = {{QIcon::Normal, palette.color(QPalette::Active, QPalette::ButtonText)},
                                                   {QIcon::Disabled, palette.color(QPalette::Disabled, QPalette::ButtonText)}};
    QIcon icon;
    for (const QString &base : QIcon::themeSearchPaths()) {
        for (int s : {16, 24, 32, 48}) {
            QImage mask(QStringLiteral("%1/Adwaita/%2x%2/actions/%3-symbolic.symbolic.png").arg(base).arg(s).arg(name));
            if (mask.isNull())
                continue;
            mask = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (const auto &[mode, ink] : inks) {
                QImage tinted = mask;
                QPainter painter(&tinted);
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(tinted.rect(), ink);
                painter.end();
                icon.addPixmap(QPixmap::fromImage(tinted), mode);
                if (s == 24) // tool buttons ask for 22 pixels
                    icon.addPixmap(QPixmap::fromImage(tinted.scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation)), mode);
            }
        }
        if (!icon.isNull())
            return icon;
    }
    return ThemeIcon(name, fallback);
}

void SetUpApplication(QApplication &app)
{
    InitUiResources();
    QApplication::setApplicationName(kAppTitle);
    QApplication::setDesktopFileName(kProgramName);
    app.setWindowIcon(AppIcon());

    // The program's texts and the standard dialogs (files, fonts, colours, message-box buttons)
    // speak the user's language; so do the desktop's file type names of the music list, which
    // follow the default locale.
    InstallTranslations(app, CurrentLanguage());

    // Without a desktop session Qt finds no icon theme; GNOME's full-colour icons serve then, and
    // they fill the gaps of a theme that lacks an icon.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

} // namespace vistrola
