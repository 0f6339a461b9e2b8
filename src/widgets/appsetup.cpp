#include "widgets/appsetup.h"

#include "widgets/uiservices.h"
#include "model/appinfo.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QTranslator>

#include <utility>

static void initAppResources()
{
    Q_INIT_RESOURCE(ui);
}

namespace vistrola {

namespace {

// The few texts of Qt's file dialog that Qt's Chinese translation leaves in English: the type
// names its file list gives folders, drives and links. Installed before Qt's own translations,
// so theirs win wherever they have a text.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 && qstrcmp(context, "QFileSystemModel") != 0)
            return {};
        static const std::pair<const char *, const char16_t *> texts[] = {
            {"Folder", u"文件夹"}, {"Drive", u"驱动器"}, {"Shortcut", u"快捷方式"}, {"Unknown", u"未知"}};
        for (const auto &[source, chinese] : texts)
            if (qstrcmp(sourceText, source) == 0)
                return QString::fromUtf16(chinese);
        return {};
    }
};

} // namespace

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

    // Every text of the program is Chinese, so the standard dialogs (files, fonts, colours)
    // speak it too, whatever the desktop's language; so do the desktop's file type names of the
    // music list, which follow the default locale.
    QLocale::setDefault(InterfaceLocale());
    QApplication::installTranslator(new MissingQtTexts(&app));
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
