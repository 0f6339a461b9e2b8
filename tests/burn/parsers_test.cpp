// The pure parts of burning: cdrdao's output, vcd-info's report, the speed list.
//
// This machine has no CD writer. Output recorded here is read from tests/data/burn (scanbus and
// drive-info without a drive, show-toc and vcd-info of real images); the output of drives
// (scanbus with drives, drive-info of a writer, a write) is written from cdrdao's documented
// formats and published logs.

#include "common/testutil.h"
#include "production/burn/cdrdaooutput.h"
#include "production/burn/discimage.h"
#include "production/burn/speedlist.h"

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

QStringList recorded(const char *name)
{
    const QString text = QString::fromUtf8(readFile(testDataDir() + QStringLiteral("/burn/") + QLatin1String(name)));
    EXPECT_FALSE(text.isEmpty()) << name;
    return text.split(QLatin1Char('\n'));
}

QStringList lines(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

} // namespace

TEST(CdrdaoOutput, ScanbusFindsDrivesInBothAddressForms)
{
    const QList<ScannedDrive> drives = ParseScanbus(lines("Cdrdao version 1.2.4 - (C) Andreas Mueller <andreas@daneb.de>\n"
                                                          "/dev/sr0 : HL-DT-ST, DVDRAM GH24NSD1 , LG00\n"
                                                          "ATA:1,1,0 _NEC    , DVD_RW ND-3540A , 1.01\n"
                                                          "WARNING: something about the bus\n"));
    ASSERT_EQ(drives.size(), 2);
    EXPECT_EQ(drives[0].device, QStringLiteral("/dev/sr0"));
    EXPECT_EQ(drives[0].vendor, QStringLiteral("HL-DT-ST"));
    EXPECT_EQ(drives[0].model, QStringLiteral("DVDRAM GH24NSD1"));
    EXPECT_EQ(drives[0].revision, QStringLiteral("LG00"));
    EXPECT_EQ(drives[1].device, QStringLiteral("ATA:1,1,0"));
    EXPECT_EQ(drives[1].vendor, QStringLiteral("_NEC"));
    EXPECT_EQ(drives[1].model, QStringLiteral("DVD_RW ND-3540A"));

    // Recorded here: no drive (and no SCSI sysfs) at all.
    const QStringList none = recorded("scanbus-nosysfs.txt");
    EXPECT_TRUE(ParseScanbus(none).isEmpty());
    EXPECT_FALSE(none.join(QLatin1Char('\n')).isEmpty());
}

TEST(CdrdaoOutput, DriveInfoOfAWriterAReaderAndNoDrive)
{
    const DriveInfoReport writer = ParseDriveInfo(lines("Cdrdao version 1.2.4 - (C) Andreas Mueller <andreas@daneb.de>\n"
                                                        "/dev/sr0: HL-DT-ST DVDRAM GH24NSD1\tRev: LG00\n"
                                                        "Using driver: Generic SCSI-3/MMC - Version 2.0 (options 0x0000)\n"
                                                        "\n"
                                                        "Maximum reading speed: 7056 kB/s\n"
                                                        "Current reading speed: 7056 kB/s\n"
                                                        "Maximum writing speed: 8467 kB/s\n"
                                                        "Current writing speed: 8467 kB/s\n"
                                                        "BurnProof supported: yes\n"
                                                        "JustLink supported: no\n"
                                                        "JustSpeed supported: no\n"));
    EXPECT_TRUE(writer.found);
    EXPECT_EQ(writer.identity, QStringLiteral("HL-DT-ST DVDRAM GH24NSD1"));
    EXPECT_EQ(writer.revision, QStringLiteral("LG00"));
    EXPECT_EQ(writer.maxWriteKBps, 8467);
    EXPECT_TRUE(writer.burnProof);
    EXPECT_EQ(SpeedMultipleOf(writer.maxWriteKBps), 48);
    EXPECT_EQ(SpeedMultipleOf(1411), 8);
    EXPECT_EQ(SpeedMultipleOf(7056), 40);

    const DriveInfoReport reader = ParseDriveInfo(lines("Maximum reading speed: 8467 kB/s\nMaximum writing speed: 0 kB/s\n"
                                                        "BurnProof supported: no\n"));
    EXPECT_TRUE(reader.found);
    EXPECT_EQ(reader.maxWriteKBps, 0);

    const QStringList missing = recorded("driveinfo-nodevice.txt");
    EXPECT_FALSE(ParseDriveInfo(missing).found);
    EXPECT_EQ(ProblemOf(missing[1].mid(6)), BurnProblem::NoDevice);
}

TEST(CdrdaoOutput, WriteLines)
{
    struct Case {
        const char *line;
        WriteLine::Kind kind;
        std::int64_t a = 0, b = 0;
    };
    const Case cases[] = {
        {"Starting write at speed 16...", WriteLine::Starting, 16},
        {"Starting write simulation at speed 8...", WriteLine::Starting, 8},
        {"Pausing 10 seconds - hit CTRL-C to abort.", WriteLine::Other},
        {"Writing lead-in and gap...", WriteLine::LeadIn},
        {"Writing track 01 (mode MODE2_RAW/MODE2_RAW )...", WriteLine::Track, 1},
        {"Wrote 12 of 633 MB (Buffers 100%  98%).", WriteLine::Progress, 12, 633},
        {"Wrote 633 of 633 MB (Buffers 100%  98%).", WriteLine::Progress, 633, 633},
        {"Wrote 282528 blocks. Buffer fill min 93%/max 100%.", WriteLine::Blocks, 282528},
        {"Writing lead-out...", WriteLine::LeadOut},
        {"Wrote 15 of 15 MB.", WriteLine::Progress, 15, 15},
        {"Flushing cache...", WriteLine::Other},
        {"Writing finished successfully.", WriteLine::Finished},
        {"WARNING: No super user permission to setup real time scheduling.", WriteLine::Warning},
        {"ERROR: Write data failed.", WriteLine::Error},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const WriteLine w = ParseWriteLine(QString::fromLatin1(c.line));
        EXPECT_EQ(w.kind, c.kind);
        switch (c.kind) {
        case WriteLine::Starting: EXPECT_EQ(w.speed, c.a); break;
        case WriteLine::Track: EXPECT_EQ(w.track, c.a); break;
        case WriteLine::Progress:
            EXPECT_EQ(w.doneMB, c.a);
            EXPECT_EQ(w.totalMB, c.b);
            break;
        case WriteLine::Blocks: EXPECT_EQ(w.blocks, c.a); break;
        default: break;
        }
    }
    EXPECT_EQ(ParseWriteLine(QStringLiteral("ERROR: Write data failed.")).text, QStringLiteral("Write data failed."));
}

TEST(CdrdaoOutput, ErrorsTellWhatWentWrong)
{
    const struct {
        const char *error;
        BurnProblem problem;
    } cases[] = {
        {"Unit not ready, giving up.", BurnProblem::NoDisc},
        {"Inserted disk is not empty and not appendable.", BurnProblem::NotBlank},
        {"Length of toc (79:58:00, 359850 blocks) exceeds capacity ", BurnProblem::TooSmall},
        {"Unable to open SCSI device /dev/sr0: Device or resource busy.", BurnProblem::Busy},
        {"Unable to open SCSI device /dev/sr9: No such file or directory.", BurnProblem::NoDevice},
        {"Unable to open SCSI device /dev/sg1: Permission denied.", BurnProblem::NoPermission},
        {"Write data failed.", BurnProblem::Other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProblemOf(QString::fromLatin1(c.error)), c.problem) << c.error;
}

TEST(CdrdaoOutput, ShowTocOfARecordedImage)
{
    const ShowTocReport r = ParseShowToc(recorded("showtoc-sample.txt"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.type, QStringLiteral("CD_ROM_XA"));
    EXPECT_EQ(r.tracks, 4);
    EXPECT_EQ(r.blocks, 4056);
    EXPECT_FALSE(ParseShowToc(recorded("driveinfo-nodevice.txt")).ok);
}

TEST(VcdInfoCheck, AcceptsAVcdAndRefusesWhatIsNone)
{
    QString format;
    EXPECT_EQ(VcdInfoProblem(recorded("vcdinfo-vcd20.txt"), &format), QString());
    EXPECT_EQ(format, QStringLiteral("VCD 2.0"));

    const QString random = VcdInfoProblem(recorded("vcdinfo-random.txt"));
    EXPECT_TRUE(random.contains(QStringLiteral("no Video CD"))) << random.toStdString();

    // The same report with its descriptors cut away: the playback control is unreadable.
    QStringList noPsd;
    for (const QString &line : recorded("vcdinfo-vcd20.txt"))
        if (!line.trimmed().startsWith(QLatin1String("PSD[")))
            noPsd << line;
    EXPECT_TRUE(VcdInfoProblem(noPsd).contains(QStringLiteral("playback control")));
    EXPECT_TRUE(VcdInfoProblem(lines("VCD 1.1 detected\n")).contains(QStringLiteral("VCD 1.1")));
    EXPECT_TRUE(VcdInfoProblem(lines("SVCD detected\nCD-ROM TRACKS (1 - 1)\n")).contains(QStringLiteral("no video track")));
}

TEST(SpeedList, EntriesAsTheBurnerSettingsShowThem)
{
    EXPECT_EQ(SpeedEntryText(8, 8), QStringLiteral("08X (1,200KB/s)"));
    EXPECT_EQ(SpeedEntryText(16, 16), QStringLiteral("16X (2,400KB/s)"));
    EXPECT_EQ(SpeedEntryText(52, 52), QStringLiteral("52X (7,800KB/s)"));
    EXPECT_EQ(SpeedEntryText(1, 1), QStringLiteral("01X (150KB/s)"));

    // A drive whose accepted speeds, probed from 16 down to 1, are 16, 12, 8 and 4.
    QList<int> accepted;
    for (int j = 16; j >= 1; --j)
        accepted << (j >= 16 ? 16 : j >= 12 ? 12 : j >= 8 ? 8 : 4);
    EXPECT_EQ(SpeedList(0, accepted), (QStringList{QStringLiteral("Max"), QStringLiteral("16X (2,400KB/s)"),
                                                   QStringLiteral("12X (1,800KB/s)"), QStringLiteral("08X (1,200KB/s)"),
                                                   QStringLiteral("04X (600KB/s)")}));

    // A DVD medium counts in sevens: 28 reads 04X (4,200KB/s) and stands for WriteSpeed 28.
    EXPECT_EQ(SpeedList(4, {28, 14}), (QStringList{QStringLiteral("Max"), QStringLiteral("04X (4,200KB/s)"),
                                                   QStringLiteral("02X (2,100KB/s)")}));
    EXPECT_EQ(SpeedValue(QStringLiteral("04X (4,200KB/s)"), 4), 28);
    EXPECT_EQ(SpeedValue(QStringLiteral("16X (2,400KB/s)"), 0), 16);
    EXPECT_EQ(SpeedValue(QStringLiteral("Max"), 0), 0);
    EXPECT_EQ(SpeedValue(QString(), 4), 0);

    EXPECT_EQ(StandardCdSpeeds(10), (QList<int>{10, 8, 8, 4, 4, 4, 4, 2, 2, 1}));
    EXPECT_EQ(SpeedList(0, StandardCdSpeeds(10)).size(), 6); // Max, 10, 8, 4, 2, 1
}
