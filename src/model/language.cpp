#include "model/language.h"

#include "model/appinfo.h"
#include "model/datapaths.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace vistrola {

namespace {

// The language part of a locale name such as "zh_CN.UTF-8", "en_GB@euro" or "C.UTF-8".
QString languagePart(const QString &locale)
{
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != QLatin1Char('_') && locale[end] != QLatin1Char('.')
           && locale[end] != QLatin1Char('@') && locale[end] != QLatin1Char('-'))
        ++end;
    return locale.left(end);
}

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

bool installCatalogue(QCoreApplication &app, const QString &name, const QString &dir)
{
    auto *t = new QTranslator(&app);
    if (!t->load(name, dir)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    return true;
}

} // namespace

UiLanguage ChooseLanguage(const QString &setting, const EnvironmentReader &environment)
{
    if (setting == QLatin1String("zh_CN"))
        return UiLanguage::Chinese;
    if (setting == QLatin1String("en"))
        return UiLanguage::English;
    QString locale;
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // LANGUAGE is a list of preferences ("en_GB:en"); the first one counts.
        locale = environment(name).section(QLatin1Char(':'), 0, 0).trimmed();
        if (!locale.isEmpty())
            break;
    }
    const QString language = languagePart(locale);
    if (language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX")
        || language.compare(QLatin1String("zh"), Qt::CaseInsensitive) == 0)
        return UiLanguage::Chinese;
    return UiLanguage::English;
}

UiLanguage CurrentLanguage()
{
    return ChooseLanguage(ReadDesktopSetting(kLanguageSetting),
                          [](const char *name) { return qEnvironmentVariable(name); });
}

UiLanguage ShownLanguage()
{
    const QString code = QCoreApplication::translate("Language", "zh_CN", "the code of this catalogue's language");
    return code == QLatin1String("en") ? UiLanguage::English : UiLanguage::Chinese;
}

QString LanguageCode(UiLanguage language)
{
    return language == UiLanguage::Chinese ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

QString TranslationsDir()
{
    return DataDir() + QStringLiteral("translations/");
}

bool InstallTranslations(QCoreApplication &app, UiLanguage language)
{
    const QString code = LanguageCode(language);
    // The program's Chinese catalogue holds the texts that are written in English in the code;
    // the English one holds everything written in Chinese.
    const bool found = installCatalogue(app, QStringLiteral("vistrola_") + code, TranslationsDir());
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == UiLanguage::Chinese) {
        // Dates, numbers and the desktop's file type names follow the program's language too.
        QLocale::setDefault(InterfaceLocale());
        QCoreApplication::installTranslator(new MissingQtTexts(&app));
        for (const QString &name : {QStringLiteral("qtbase_zh_CN"), QStringLiteral("qtmultimedia_zh_CN")})
            installCatalogue(app, name, qtTranslations);
        return true;
    }
    // English: the user's own locale for numbers when it is a real one, else plain English.
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == QLocale::C || system.language() == QLocale::Chinese
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : system);
    return found;
}

} // namespace vistrola
