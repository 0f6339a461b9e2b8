// vistrola-make mpeg: options, checks before the run and exit statuses.

#include "common/testutil.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola::test;

// Each case runs `mpeg` with one bad option or input and checks both the exit status and a phrase
// from standard error: 2 where the command line itself is rejected, 1 where the arguments parse
// but the folder or project fails its check.
TEST(CliMpeg, RefusesBadOptionsAndInputs)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("s.vsa"));
    // The sample project gives a valid .vsa, so each case differs from a good run only in its one
    // bad argument.
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    // The output folder is the temporary folder that also holds s.vsa, so the album_* check below
    // sees only files a refused run would have written.
    const QString out = dir.path();
    struct Case {
        QStringList args;
        int exitCode;
        const char *says;
    } cases[] = {
        {{vsa, QStringLiteral("--out"), out, QStringLiteral("--format"), QStringLiteral("dvd")}, 2, "unknown --format"},
        {{vsa, QStringLiteral("--out"), out, QStringLiteral("--tv"), QStringLiteral("secam")}, 2, "unknown --tv"},
        {{vsa, QStringLiteral("--out"), out, QStringLiteral("--quantisation"), QStringLiteral("32")}, 2, "from 1 to 31"},
        {{vsa, QStringLiteral("--out"), out, QStringLiteral("--reduction-2x2"), QStringLiteral("x")}, 2, "from 1 to 4"},
        {{vsa}, 2, "Please enter a valid output folder for the MPEG files before continuing."},
        {{vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("nowhere"))}, 1, "The folder given for the MPEG files does not exist."},
        {{dir.filePath(QStringLiteral("missing.vsa")), QStringLiteral("--out"), out}, 1, "no such file"},
    };
    for (const Case &c : cases) {
        // The subcommand is prepended here, so the table holds only what follows it.
        const RunResult r = runMake(QStringList{QStringLiteral("mpeg")} + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.says;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        // Checked after every case, so a stray album file is traced to the case that wrote it.
        EXPECT_TRUE(QDir(out).entryList({QStringLiteral("album_*")}).isEmpty());
    }
}

TEST(CliMpeg, AlbumWithoutPhotosIsRefused)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("empty.vsa"));
    // A hand-written project whose only album has PhotoCount 0 and an empty Photos list; its album
    // name is the one the expected message quotes.
    ASSERT_TRUE(writeFile(vsa, "<Project><Basic AlbumCount=\"1\" DiscMenuBGImage=\"\" DiscMenuBGMusic=\"\" "
                               "DiscMenuBGColor=\"15780518\" DiscMenuFrameColor=\"5758896\" DiscMenuTextColor=\"16777215\" "
                               "DiscMenuPageIcons=\"4\" NoDiscMenu=\"0\"><Album_0 Name=\"空相册\" TotalSize=\"0\" "
                               "TransitionStyle=\"x\" TransitionSpeed=\"3\" TotalAudioLength=\"0\" PhotoDelay=\"1\" "
                               "TileCount=\"1\" PhotoTextType=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" "
                               "PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" "
                               "PhotoText_Position=\"0\" AutoLoop=\"0\" StretchScreen=\"0\" AutoSynchronize=\"0\" "
                               "PhotoCount=\"0\" MusicCount=\"0\"><Photos/><Musics/></Album_0></Basic></Project>"));
    // In a Chinese locale the program's own message, as written.
    const RunResult r = runMakeWithLocale({QStringLiteral("LANG=zh_CN.UTF-8")}, {QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), dir.path()});
    // Refused with status 1, as a failing input, not as a usage error.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("抱歉，你还没有添加照片到相册 [空相册]"))) << r.err.toStdString();
}
