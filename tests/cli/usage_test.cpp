// vistrola-make as a newcomer meets it: usage lines, help, exit statuses, hand-written projects.

#include "common/testutil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace vistrola::test;

namespace {

const QStringList kCommands = {QStringLiteral("burn"),  QStringLiteral("convert"), QStringLiteral("devices"),
                               QStringLiteral("edit"),    QStringLiteral("effects"), QStringLiteral("frame"), QStringLiteral("frames"), QStringLiteral("image"),
                               QStringLiteral("info"),  QStringLiteral("menu"),    QStringLiteral("mpeg"),
                               QStringLiteral("sample")};

// A project of one album whose photo and music are given as written (relative or not).
QByteArray handWritten(const QString &photo, const QString &music = {}, const char *photoCount = "1")
{
    const QByteArray musics = music.isEmpty()
                                  ? QByteArray("<Musics/>")
                                  : "<Musics><M FileName=\"" + music.toUtf8() + "\"/></Musics>";
    return "<Project><Basic AlbumCount=\"1\" DiscMenuBGImage=\"\" DiscMenuBGMusic=\"\" DiscMenuBGColor=\"0\" "
           "DiscMenuFrameColor=\"0\" DiscMenuTextColor=\"0\" DiscMenuPageIcons=\"4\" NoDiscMenu=\"0\">"
           "<Album_0 Name=\"A\" TotalSize=\"0\" TransitionStyle=\"x\" TransitionSpeed=\"3\" TotalAudioLength=\"0\" "
           "PhotoDelay=\"1\" TileCount=\"1\" PhotoTextType=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" "
           "PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\" "
           "AutoLoop=\"0\" StretchScreen=\"0\" AutoSynchronize=\"0\" PhotoCount=\""
           + QByteArray(photoCount) + "\" MusicCount=\"" + QByteArray(music.isEmpty() ? "0" : "1")
           + "\"><Photos><P FileName=\"" + photo.toUtf8()
           + "\" PhotoDate=\"\" Comments=\"\" TransitionStyle=\"x\" TransitionSpeed=\"3\" TileCount=\"1\" "
             "PhotoDelay=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" "
             "PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\"/></Photos>"
           + musics + "</Album_0></Basic></Project>";
}

} // namespace

TEST(CliUsage, HelpOfEveryCommand)
{
    const RunResult top = runMake({QStringLiteral("help")});
    EXPECT_EQ(top.exitCode, 0);
    for (const QString &c : kCommands)
        EXPECT_TRUE(top.out.contains("  " + c.toUtf8() + " ")) << c.toStdString();
    EXPECT_TRUE(top.out.contains("Exit status: 0 done, 1 failed, 2 usage error, 130 cancelled"));

    for (const QString &c : kCommands) {
        SCOPED_TRACE(c.toStdString());
        for (const QStringList &args : {QStringList{QStringLiteral("help"), c}, QStringList{c, QStringLiteral("--help")}}) {
            const RunResult r = runMake(args);
            EXPECT_EQ(r.exitCode, 0);
            const QString help = QString::fromUtf8(r.out);
            // The usage line names the command, not the program's path.
            EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: vistrola-make ") + c + QLatin1Char(' '))) << help.toStdString();
            EXPECT_TRUE(help.contains(QStringLiteral("\nExamples:\n  vistrola-make ") + c)) << help.toStdString();
            EXPECT_TRUE(help.contains(QStringLiteral("Exit status:")));
            EXPECT_FALSE(help.contains(QStringLiteral("--help-all")));
        }
    }
    const RunResult image = runMake({QStringLiteral("help"), QStringLiteral("image")});
    EXPECT_TRUE(image.out.contains("--format FORMAT")) << image.out.toStdString();
    EXPECT_TRUE(image.out.contains("(default: vcd)")) << image.out.toStdString();
}

TEST(CliUsage, ExitStatusesAcrossCommands)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("s.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    const QString missing = dir.filePath(QStringLiteral("missing.vsa"));
    const QString png = dir.filePath(QStringLiteral("x.png"));
    struct Case {
        QStringList args;
        int status;
        const char *says;
    } cases[] = {
        {{}, 2, "Usage: vistrola-make COMMAND"},
        {{QStringLiteral("nope")}, 2, "unknown command 'nope'"},
        {{QStringLiteral("help"), QStringLiteral("nope")}, 2, "unknown command 'nope'"},
        // Usage errors: unknown options, missing or bad values, wrong argument counts.
        {{QStringLiteral("frame"), vsa, QStringLiteral("--album"), QStringLiteral("0"), QStringLiteral("--out"), png}, 2, "--photo"},
        {{QStringLiteral("frame"), vsa, QStringLiteral("--album"), QStringLiteral("x"), QStringLiteral("--photo"), QStringLiteral("0"),
          QStringLiteral("--out"), png}, 2, "--album must be"},
        {{QStringLiteral("menu"), vsa, QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("--out"), png}, 2, "--page"},
        {{QStringLiteral("menu"), vsa}, 2, "--out FILE is required"},
        {{QStringLiteral("convert"), png}, 2, "IN OUT expected"},
        {{QStringLiteral("convert"), png, dir.filePath(QStringLiteral("x.wmf"))}, 2, "output format"},
        {{QStringLiteral("effects"), QStringLiteral("--tiles"), QStringLiteral("0"), QStringLiteral("--out"), png}, 2, "--tiles"},
        {{QStringLiteral("effects"), QStringLiteral("stray"), QStringLiteral("--out"), png}, 2, "unexpected argument 'stray'"},
        {{QStringLiteral("info"), vsa, vsa}, 2, "unexpected argument"},
        {{QStringLiteral("info"), vsa, QStringLiteral("--help-all")}, 2, "help-all"},
        {{QStringLiteral("sample")}, 2, "--out FILE is required"},
        {{QStringLiteral("burn"), dir.filePath(QStringLiteral("x.cue"))}, 2, "--device"},
        {{QStringLiteral("devices"), QStringLiteral("now")}, 2, "unexpected argument 'now'"},
        {{QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), dir.path(), QStringLiteral("--tv"), QStringLiteral("secam")}, 2, "--tv"},
        {{QStringLiteral("image"), vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("my\"disc.bin"))}, 2, "double quote"},
        {{QStringLiteral("image"), vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("x.cue"))}, 2, "its own cue sheet"},
        // Failures.
        {{QStringLiteral("info"), missing}, 1, "no such file"},
        {{QStringLiteral("frame"), missing, QStringLiteral("--album"), QStringLiteral("0"), QStringLiteral("--photo"),
          QStringLiteral("0"), QStringLiteral("--out"), png}, 1, "no such file"},
        {{QStringLiteral("menu"), missing, QStringLiteral("--out"), png}, 1, "no such file"},
        {{QStringLiteral("convert"), missing, png}, 1, "does not exist"},
        {{QStringLiteral("image"), missing, QStringLiteral("--out"), dir.filePath(QStringLiteral("x.bin"))}, 1, "no such file"},
        {{QStringLiteral("image"), vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("nowhere/"))}, 1, "does not exist"},
        {{QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), vsa, QStringLiteral("--log"), dir.filePath(QStringLiteral("no/log.txt"))},
         1, "cannot write the log"},
    };
    for (const Case &c : cases) {
        const RunResult r = runMake(c.args);
        const QString err = QString::fromUtf8(r.err);
        EXPECT_EQ(r.exitCode, c.status) << c.args.join(QLatin1Char(' ')).toStdString() << "\n" << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << c.args.join(QLatin1Char(' ')).toStdString() << "\n"
                                                              << err.toStdString();
        if (c.args.size() > 1 && c.args[0] != QLatin1String("help")) {
            EXPECT_TRUE(err.startsWith(QStringLiteral("vistrola-make ") + c.args[0] + QStringLiteral(": "))) << err.toStdString();
            EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        }
    }
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.bin"), QStringLiteral("*.png"), QStringLiteral("*.cue")}).isEmpty());
}

TEST(CliUsage, RelativePathsAndMissingFilesOfAHandWrittenProject)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("trip/photos")));
    ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/data/sample/spring_1.jpg"),
                            dir.filePath(QStringLiteral("trip/photos/one.jpg"))));
    const QString vsa = dir.filePath(QStringLiteral("trip/trip.vsa"));
    ASSERT_TRUE(writeFile(vsa, handWritten(QStringLiteral("photos/one.jpg"), QStringLiteral("music/gone.ogg"))));

    // Run from another folder: the photo is found beside the project.
    QProcess p;
    p.setWorkingDirectory(QDir::rootPath());
    const QString png = dir.filePath(QStringLiteral("frame.png"));
    p.start(binDir() + QStringLiteral("/vistrola-make"),
            {QStringLiteral("frame"), vsa, QStringLiteral("--album"), QStringLiteral("0"), QStringLiteral("--photo"),
             QStringLiteral("0"), QStringLiteral("--out"), png});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(png));

    // info names the missing music file, resolved the same way, in text and JSON.
    const QString gone = dir.filePath(QStringLiteral("trip/music/gone.ogg"));
    const RunResult text = runMake({QStringLiteral("info"), vsa});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(text.out).contains(QStringLiteral("Missing or unreadable files: 1\n  music of album 0 (A): ")
                                                     + gone + QStringLiteral(" does not exist")))
        << text.out.toStdString();
    const RunResult json = runMake({QStringLiteral("info"), QStringLiteral("--json"), vsa});
    const QJsonArray list = QJsonDocument::fromJson(json.out).object().value(QStringLiteral("missingFiles")).toArray();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("kind")).toString(), QStringLiteral("music"));
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("album")).toInt(), 0);
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("path")).toString(), gone);
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("problem")).toString(), QStringLiteral("does not exist"));
}

TEST(CliUsage, HugeCountIsALoadErrorEvenWithLittleMemory)
{
    // Reserving room for the count before reading would take 16 GiB and abort the program.
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("huge.vsa"));
    ASSERT_TRUE(writeFile(vsa, handWritten(QStringLiteral("/p/a.jpg"), {}, "2147483647")));
    QProcess p;
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer reserves far more address space than this
    p.setChildProcessModifier([] {
        const rlim_t oneGiB = rlim_t(1) << 30;
        struct rlimit limit = {oneGiB, oneGiB};
        setrlimit(RLIMIT_AS, &limit);
    });
#endif
    p.start(binDir() + QStringLiteral("/vistrola-make"), {QStringLiteral("info"), vsa});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("PhotoCount is 2147483647, but the list holds only 1 photos"));
}
