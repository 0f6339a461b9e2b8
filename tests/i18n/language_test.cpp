// Which language the program picks: the settings value, then the locale variables in their order.

#include "common/testutil.h"
#include "model/language.h"

#include <QHash>

#include <algorithm>

#include <gtest/gtest.h>

namespace vistrola {
namespace {

struct ChoiceCase {
    const char *setting;
    std::initializer_list<std::pair<const char *, const char *>> environment;
    UiLanguage expected;
};

TEST(LanguageChoice, SettingThenLocaleVariablesInOrder)
{
    const UiLanguage zh = UiLanguage::Chinese, en = UiLanguage::English;
    const ChoiceCase cases[] = {
        {"", {}, zh},                                   // no locale at all
        {"auto", {{"LANG", "C"}}, zh},
        {"", {{"LANG", "C.UTF-8"}}, zh},
        {"", {{"LC_ALL", "POSIX"}}, zh},
        {"", {{"LANG", "zh_CN.UTF-8"}}, zh},
        {"", {{"LANG", "zh_TW.UTF-8"}}, zh},
        {"", {{"LANG", "en_US.UTF-8"}}, en},
        {"", {{"LANG", "de_DE@euro"}}, en},
        {"", {{"LANG", "zh_CN.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, en},
        {"", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "zh_CN.UTF-8"}}, zh},
        {"", {{"LC_ALL", "en_GB.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, zh},
        {"", {{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "en_GB:zh_CN"}}, en},
        {"", {{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", ""}}, zh},  // empty counts as unset
        {"en", {{"LANG", "zh_CN.UTF-8"}}, en},
        {"zh_CN", {{"LANG", "en_US.UTF-8"}}, zh},
        {"klingon", {{"LANG", "en_US.UTF-8"}}, en},      // an unknown value follows the locale
    };
    for (const ChoiceCase &c : cases) {
        QHash<QString, QString> env;
        QString shown;
        for (const auto &[name, value] : c.environment) {
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            shown += QStringLiteral("%1=%2 ").arg(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        const UiLanguage got = ChooseLanguage(QString::fromLatin1(c.setting),
                                              [&](const char *name) { return env.value(QString::fromLatin1(name)); });
        EXPECT_EQ(got, c.expected) << "setting '" << c.setting << "', " << shown.toStdString();
    }
}

// The command line's help and errors follow the locale: Chinese under a Chinese or no locale,
// English under any other.
TEST(LanguageChoice, CommandLineSpeaksTheLocalesLanguage)
{
    const auto hasChinese = [](const QByteArray &bytes) {
        const QString text = QString::fromUtf8(bytes);
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
    };
    struct Case {
        QStringList locale;
        bool chinese;
    };
    const Case cases[] = {{{QStringLiteral("LANG=zh_CN.UTF-8")}, true},
                          {{}, true},
                          {{QStringLiteral("LANG=en_US.UTF-8")}, false},
                          {{QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANGUAGE=de")}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.join(QLatin1Char(' ')).toStdString());
        const test::RunResult help = test::runMakeWithLocale(c.locale, {QStringLiteral("help"), QStringLiteral("info")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(hasChinese(help.out), c.chinese) << help.out.toStdString();
        const test::RunResult error = test::runMakeWithLocale(c.locale, {QStringLiteral("info"), QStringLiteral("/nonexistent/x.vsa")});
        EXPECT_EQ(error.exitCode, 1);
        EXPECT_EQ(hasChinese(error.err), c.chinese) << error.err.toStdString();
        const test::RunResult usage = test::runMakeWithLocale(c.locale, {QStringLiteral("info"), QStringLiteral("--no-such-option")});
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_EQ(hasChinese(usage.err), c.chinese) << usage.err.toStdString();
    }
}

} // namespace
} // namespace vistrola
