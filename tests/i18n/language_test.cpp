// Which language the program picks: the settings value, then the locale variables in their order.

#include "common/testutil.h"
#include "model/language.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace vistrola {
namespace {

// One row: the settings value, the variables the lookup can see, and the language expected from
// them.
struct ChoiceCase {
    const char *setting;
    std::initializer_list<std::pair<const char *, const char *>> environment;
    UiLanguage expected;
};

TEST(LanguageChoice, SettingThenLocaleVariablesInOrder)
{
    const UiLanguage zh = UiLanguage::Chinese, en = UiLanguage::English;
    // The rows fix the precedence. The setting "en" or "zh_CN" wins over everything, while "auto"
    // and unknown values fall through. LANGUAGE comes next, and its first entry decides
    // (en_GB:zh_CN gives English). After it come LC_ALL, then LC_MESSAGES, then LANG. C, POSIX, no
    // locale and zh_TW give Chinese; every other language gives English.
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
        // A variable missing from the hash is looked up as an empty string, the same as the row
        // that sets LANGUAGE to "".
        QHash<QString, QString> env;
        QString shown;
        for (const auto &[name, value] : c.environment) {
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            // Collected only to name the environment in the failure message.
            shown += QStringLiteral("%1=%2 ").arg(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        const UiLanguage got = ChooseLanguage(QString::fromLatin1(c.setting),
                                              [&](const char *name) { return env.value(QString::fromLatin1(name)); });
        EXPECT_EQ(got, c.expected) << "setting '" << c.setting << "', " << shown.toStdString();
    }
}

bool hasChinese(const QString &text)
{
    // Tests single UTF-16 units against U+4E00..U+9FFF, so ideographs outside that block are not
    // counted.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// Two English words in a row: what a Chinese report must not hold once the user's own names
// and paths are taken out.
bool hasEnglishPhrase(const QString &text)
{
    // Each word needs at least three letters, so "Missing file" matches while "OK" or "is a" do
    // not.
    static const QRegularExpression phrase(QStringLiteral("[A-Za-z]{3,} [A-Za-z]{3,}"));
    return phrase.match(text).hasMatch();
}

// Every key of a JSON value, with its place ("albums/photoFiles/format").
QStringList jsonKeys(const QJsonValue &value, const QString &at = {})
{
    QStringList keys;
    if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            keys << at + it.key();
            keys << jsonKeys(it.value(), at + it.key() + QLatin1Char('/'));
        }
    } else if (value.isArray()) {
        // Array items add nothing to the path, so {"a":[{"b":1},{"b":2}]} gives a, a/b, a/b. The
        // comparison below therefore also checks how many items each array holds.
        for (const QJsonValue &item : value.toArray())
            keys << jsonKeys(item, at);
    }
    return keys;
}

// The results the command line prints as text (info's report, the effects line) are in the
// locale's language; the JSON report's keys and kinds are the same in every language.
TEST(LanguageChoice, CommandLineReportsSpeakTheLocalesLanguage)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString vsa = dir.filePath(QStringLiteral("trip.vsa"));
    // One photo that is missing and a background picture that is missing, so that the report
    // lists its problems too.
    ASSERT_TRUE(test::writeFile(
        vsa, ("<Project><Basic AlbumCount=\"1\" DiscMenuBGImage=\"" + folder + "/bg.jpg\" DiscMenuBGMusic=\"\" "
              "DiscMenuBGColor=\"0\" DiscMenuFrameColor=\"255\" DiscMenuTextColor=\"16777215\" DiscMenuPageIcons=\"4\" "
              "NoDiscMenu=\"0\"><Album_0 Name=\"Trip\" TotalSize=\"1234567\" TransitionStyle=\"x\" TransitionSpeed=\"3\" "
              "TotalAudioLength=\"75\" PhotoDelay=\"1\" TileCount=\"1\" PhotoTextType=\"1\" PhotoText=\"\" "
              "PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" "
              "PhotoText_Position=\"0\" AutoLoop=\"0\" StretchScreen=\"0\" AutoSynchronize=\"0\" PhotoCount=\"1\" "
              "MusicCount=\"0\"><Photos><Photo_0 FileName=\"" + folder + "/gone.jpg\" PhotoDate=\"\" Comments=\"\" "
              "TransitionStyle=\"x\" TransitionSpeed=\"3\" TileCount=\"1\" PhotoDelay=\"3\" PhotoText=\"\" "
              "PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" "
              "PhotoText_Position=\"0\"/></Photos><Musics/></Album_0></Basic></Project>")
                 .toUtf8()));
    // The effects command writes its mask here; only its printed line is checked.
    const QString mask = dir.filePath(QStringLiteral("mask.pgm"));
    struct Command {
        const char *name;
        QStringList args;
    };
    const Command commands[] = {
        {"info", {QStringLiteral("info"), vsa}},
        {"effects --mask", {QStringLiteral("effects"), QStringLiteral("--mask"), QStringLiteral("2"), QStringLiteral("--percent"),
                            QStringLiteral("50"), QStringLiteral("--size"), QStringLiteral("32x24"), QStringLiteral("--out"), mask}},
    };
    QStringList jsonKeysSeen;
    // The Chinese run comes first, so its JSON keys become the baseline that the English run must
    // equal, order included.
    for (const bool chinese : {true, false}) {
        const QStringList locale{chinese ? QStringLiteral("LANG=zh_CN.UTF-8") : QStringLiteral("LANG=en_US.UTF-8")};
        for (const Command &c : commands) {
            SCOPED_TRACE(locale.constFirst().toStdString() + " " + c.name);
            const test::RunResult r = test::runMakeWithLocale(locale, c.args);
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            QString text = QString::fromUtf8(r.out);
            // The folder path and the album name are the user's own text; they are removed so
            // their letters count toward neither language.
            text.remove(folder).remove(QStringLiteral("Trip"));
            // Checked both ways: Chinese output must contain ideographs, and English output must
            // contain none.
            EXPECT_EQ(hasChinese(text), chinese) << text.toStdString();
            if (chinese)
                EXPECT_FALSE(hasEnglishPhrase(text)) << text.toStdString();
        }
        const test::RunResult json = test::runMakeWithLocale(locale, {QStringLiteral("info"), QStringLiteral("--json"), vsa});
        ASSERT_EQ(json.exitCode, 0);
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        // The missing photo is listed first with the kind "photo" under both locales, so kinds are
        // not translated.
        EXPECT_EQ(root.value(QStringLiteral("missingFiles")).toArray().at(0).toObject().value(QStringLiteral("kind")).toString(),
                  QStringLiteral("photo"));
        const QStringList keys = jsonKeys(root);
        if (jsonKeysSeen.isEmpty())
            jsonKeysSeen = keys;
        else
            EXPECT_EQ(keys, jsonKeysSeen);
    }
}

// The command line's help and errors follow the locale: Chinese under a Chinese or no locale,
// English under any other.
TEST(LanguageChoice, CommandLineSpeaksTheLocalesLanguage)
{
    struct Case {
        QStringList locale;
        bool chinese;
    };
    // An empty list stands for no locale at all, which still gives Chinese. In the last row,
    // LANGUAGE=de overrides the C locale and gives English.
    const Case cases[] = {{{QStringLiteral("LANG=zh_CN.UTF-8")}, true},
                          {{}, true},
                          {{QStringLiteral("LANG=en_US.UTF-8")}, false},
                          {{QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("LANGUAGE=de")}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.join(QLatin1Char(' ')).toStdString());
        const test::RunResult help = test::runMakeWithLocale(c.locale, {QStringLiteral("help"), QStringLiteral("info")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(hasChinese(QString::fromUtf8(help.out)), c.chinese) << help.out.toStdString();
        const test::RunResult error = test::runMakeWithLocale(c.locale, {QStringLiteral("info"), QStringLiteral("/nonexistent/x.vsa")});
        // A missing project exits with 1 and a bad option exits with 2; in each case only stderr
        // is checked for the language.
        EXPECT_EQ(error.exitCode, 1);
        EXPECT_EQ(hasChinese(QString::fromUtf8(error.err)), c.chinese) << error.err.toStdString();
        const test::RunResult usage = test::runMakeWithLocale(c.locale, {QStringLiteral("info"), QStringLiteral("--no-such-option")});
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_EQ(hasChinese(QString::fromUtf8(usage.err)), c.chinese) << usage.err.toStdString();
    }
}

} // namespace
} // namespace vistrola
