// Cue sheets read and checked, and the same disc written as a TOC that cdrdao reads as vcdxbuild's
// own TOC of the image.

#include "burnfixture.h"

#include "common/testutil.h"
#include "production/burn/burntool.h"
#include "production/burn/cuesheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// What `cdrdao show-toc` prints for a TOC file.
QString showToc(const QString &toc)
{
    const BurnToolRun r = RunBurnTool(QStringLiteral("cdrdao"), QStringLiteral("cdrdao"),
                                      {QStringLiteral("show-toc"), QFileInfo(toc).fileName()}, QFileInfo(toc).absolutePath());
    EXPECT_EQ(r.result.outcome, ToolResult::Done) << r.lines.join(QLatin1Char('\n')).toStdString();
    QStringList kept;
    for (const QString &line : r.lines)
        if (!line.startsWith(QLatin1String("Cdrdao version")))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

const char kThreeTracks[] = "REM made by hand\r\n"
                            "FILE \"x.bin\" BINARY\r\n"
                            "  TRACK 01 MODE2/2352\r\n"
                            "    FLAGS DCP\r\n"
                            "    INDEX 01 00:00:00\r\n"
                            "  TRACK 02 MODE2/2352\r\n"
                            "    INDEX 00 00:08:00\r\n"
                            "    INDEX 01 00:10:00\r\n"
                            "    INDEX 02 00:12:30\r\n"
                            "  TRACK 03 MODE2/2352\r\n"
                            "    PREGAP 00:02:00\r\n"
                            "    INDEX 01 00:20:00\r\n"
                            "    POSTGAP 00:01:00\r\n";

} // namespace

TEST(CueSheet, ReadsTracksIndexesAndGaps)
{
    CueSheet sheet;
    QString why;
    ASSERT_TRUE(ParseCueSheet(kThreeTracks, &sheet, &why)) << why.toStdString();
    EXPECT_EQ(sheet.file, QStringLiteral("x.bin"));
    ASSERT_EQ(sheet.tracks.size(), 3u);
    EXPECT_TRUE(sheet.tracks[0].copyPermitted);
    EXPECT_EQ(sheet.tracks[1].dataStart(), 600);
    EXPECT_EQ(sheet.tracks[1].start(), 750);
    EXPECT_EQ(sheet.tracks[1].indexes.back().sector, 930);
    EXPECT_EQ(sheet.tracks[2].pregap, 150);
    EXPECT_EQ(sheet.tracks[2].postgap, 75);
    const std::int64_t bytes = 2250LL * 2352;
    EXPECT_EQ(CheckCueLayout(sheet, bytes), QString());
    EXPECT_EQ(CueDiscSectors(sheet, bytes), 2250 + 150 + 75);
}

TEST(CueSheet, RefusesWhatCannotBeBurnt)
{
    const struct {
        const char *cue;
        const char *why;
    } cases[] = {
        {"TRACK 01 MODE2/2352\nINDEX 01 00:00:00\n", "TRACK before FILE"},
        {"FILE \"a.bin\" BINARY\nFILE \"b.bin\" BINARY\n", "a second FILE"},
        {"FILE \"a.wav\" WAVE\n", "not a disc image"},
        {"FILE \"a.bin\" BINARY\nTRACK 01 AUDIO\n", "not one of a Video CD"},
        {"FILE \"a.bin\" BINARY\nTRACK 01 MODE2/2352\nINDEX 01 00:75:00\n", "INDEX needs"},
        {"FILE \"a.bin\" BINARY\nTRACK 01 MODE2/2352\nFOO bar\n", "unknown statement FOO"},
        {"FILE \"a.bin\" BINARY\n", "no track"},
        {"\xEF\xBB\xBF", "no file"},
    };
    for (const auto &c : cases) {
        CueSheet sheet;
        QString why;
        EXPECT_FALSE(ParseCueSheet(c.cue, &sheet, &why)) << c.cue;
        EXPECT_TRUE(why.contains(QLatin1String(c.why))) << why.toStdString();
    }
}

TEST(CueSheet, LayoutMustMatchTheDataFile)
{
    const auto problem = [](const char *cue, std::int64_t bytes) {
        CueSheet sheet;
        QString why;
        EXPECT_TRUE(ParseCueSheet(cue, &sheet, &why)) << why.toStdString();
        return CheckCueLayout(sheet, bytes);
    };
    const char *twoTracks = "FILE \"a.bin\" BINARY\nTRACK 01 MODE2/2352\nINDEX 01 00:00:00\n"
                            "TRACK 02 MODE2/2352\nINDEX 00 00:04:00\nINDEX 01 00:06:00\n";
    EXPECT_EQ(problem(twoTracks, 600 * 2352), QString());
    // A cue sheet does not give the end of its last track: a .bin cut inside it still holds
    // every entry. Cut inside a sector, or before the last entry, it is refused.
    EXPECT_EQ(problem(twoTracks, 451 * 2352), QString());
    EXPECT_TRUE(problem(twoTracks, 600 * 2352 - 100).contains(QStringLiteral("not a whole number")));
    EXPECT_TRUE(problem(twoTracks, 450 * 2352).contains(QStringLiteral("shorter than the cue sheet says")));
    EXPECT_TRUE(problem("FILE a.bin BINARY\nTRACK 01 MODE2/2352\nINDEX 00 00:00:00\n", 600 * 2352).contains(QStringLiteral("no INDEX 01")));
    EXPECT_TRUE(problem("FILE a.bin BINARY\nTRACK 01 MODE2/2352\nINDEX 01 00:01:00\n", 600 * 2352).contains(QStringLiteral("first track")));
    EXPECT_TRUE(problem("FILE a.bin BINARY\nTRACK 01 MODE2/2352\nINDEX 01 00:00:00\nTRACK 02 MODE2/2352\nINDEX 01 00:00:00\n", 600 * 2352)
                    .contains(QStringLiteral("do not run forward")));
    EXPECT_TRUE(problem("FILE a.bin BINARY\nTRACK 01 MODE2/2352\nINDEX 01 00:00:00\nTRACK 02 MODE2/2336\nINDEX 01 00:01:00\n", 600 * 2352)
                    .contains(QStringLiteral("another size")));
}

// cdrdao places each entry point, gap and track of the TOC where the cue sheet has them.
TEST(CueToToc, CdrdaoReadsTheCueSheetsDisc)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("cdrdao"));
    CueSheet sheet;
    QString why;
    ASSERT_TRUE(ParseCueSheet(kThreeTracks, &sheet, &why));
    QTemporaryDir dir;
    const std::int64_t bytes = 2250LL * 2352;
    QFile bin(dir.filePath(QStringLiteral("data.bin")));
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly) && bin.resize(bytes));
    bin.close();
    const QString toc = dir.filePath(QStringLiteral("disc.toc"));
    ASSERT_TRUE(writeFile(toc, CueToToc(sheet, QStringLiteral("data.bin"), bytes)));
    const QString shown = showToc(toc);
    EXPECT_TRUE(shown.contains(QStringLiteral("COPY PERMITTED"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("PREGAP 00:02:00(   150)\n          START  00:10:00(   750)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("INDEX  2 00:12:30(   930)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("START  00:22:00(  1650)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("END    00:33:00(  2475)"))) << shown.toStdString();

    TocLayout layout;
    ASSERT_TRUE(ReadTocLayout(readFile(toc), &layout, &why)) << why.toStdString();
    EXPECT_EQ(layout.tracks, 3);
    std::int64_t total = 0;
    for (const TocPiece &p : layout.pieces)
        total += p.bytes;
    EXPECT_EQ(total, 2475LL * 2352);
}

// A real image with a second entry point in an album: the converted TOC and vcdxbuild's own TOC
// of the same disc read alike.
TEST(CueToToc, SameDiscAsTheImageBuildersToc)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("cdrdao"), QStringLiteral("vcdxbuild"), QStringLiteral("mpeg2enc"),
                           QStringLiteral("mplex"), QStringLiteral("ffmpeg"));
    QString error;
    const TestImage &image = SharedTestImage(&error);
    ASSERT_FALSE(image.cue.isEmpty()) << error.toStdString();
    ASSERT_TRUE(readFile(image.cue).contains("INDEX 02"));
    CueSheet sheet;
    ASSERT_TRUE(ParseCueSheet(readFile(image.cue), &sheet, &error)) << error.toStdString();
    const std::int64_t bytes = QFileInfo(image.bin).size();
    ASSERT_EQ(CheckCueLayout(sheet, bytes), QString());
    QTemporaryDir dir;
    const QString toc = dir.filePath(QStringLiteral("disc.toc"));
    ASSERT_TRUE(QFile::link(image.bin, dir.filePath(QStringLiteral("disc.bin"))));
    ASSERT_TRUE(writeFile(toc, CueToToc(sheet, QStringLiteral("disc.bin"), bytes)));
    const QString ours = showToc(toc);
    EXPECT_TRUE(ours.contains(QStringLiteral("INDEX  2")));
    EXPECT_EQ(ours, showToc(image.cdrdaoToc));

    // vcdxbuild's TOC puts the same bytes on the disc, from one file per track and gap.
    TocLayout layout;
    ASSERT_TRUE(ReadTocLayout(readFile(image.cdrdaoToc), &layout, &error)) << error.toStdString();
    std::int64_t total = 0;
    for (const TocPiece &p : layout.pieces)
        total += p.bytes < 0 ? QFileInfo(QFileInfo(image.cdrdaoToc).dir(), p.file).size() : p.bytes;
    EXPECT_EQ(total, bytes);
}
