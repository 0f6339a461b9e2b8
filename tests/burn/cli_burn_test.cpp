// vistrola-make devices, burn and image --burn as a user runs them: the file writer end to end,
// usage errors (2), failures (1) that leave the image untouched, Ctrl-C (130), and a stand-in
// cdrdao for the drive list (this machine has no CD writer).

#include "burnfixture.h"

#include "common/makerun.h"
#include "common/testutil.h"
#include "production/burn/burnstage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace vistrola;
using namespace vistrola::test;

namespace {

// Runs the vistrola-make command line against a private image copy. Every test ends by comparing
// the copy's bin with the hash from SetUp, so no command, whether it succeeds or fails, may alter
// its input image.
class BurnCommand : public ImageCopyTest {
protected:
    void TearDown() override { EXPECT_EQ(FileHash(bin_), hash_) << "the image changed"; }

    // A folder with a stand-in cdrdao (and the real one for show-toc), for PATH.
    QString fakeCdrdao(const QByteArray &body)
    {
        // The script hands show-toc to the real cdrdao, found on the normal PATH, and runs `body`
        // for every other subcommand, so tests fake only the drive side.
        const QString bin = dir_.filePath(QStringLiteral("fake"));
        QDir().mkpath(bin);
        writeFile(bin + QStringLiteral("/cdrdao"),
                  "#!/bin/sh\ncase \"$1\" in show-toc) exec '" + QStandardPaths::findExecutable(QStringLiteral("cdrdao")).toUtf8()
                      + "' \"$@\" ;; esac\n" + body + "\n");
        QFile::setPermissions(bin + QStringLiteral("/cdrdao"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Prepending the fake folder makes it win over the real cdrdao during lookup.
        return bin + QLatin1Char(':') + qEnvironmentVariable("PATH");
    }
};

} // namespace

TEST_F(BurnCommand, BurnsIntoAFile)
{
    // A "file:" device writes the disc into a plain file; it must match the source bin byte for
    // byte.
    const QString out = dir_.filePath(QStringLiteral("disc.bin"));
    const Make m = make({QStringLiteral("burn"), cue_, QStringLiteral("--device"), QStringLiteral("file:") + out,
                         QStringLiteral("--speed"), QStringLiteral("8"), QStringLiteral("--eject")});
    ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
    EXPECT_EQ(readFile(out), readFile(bin_));
    EXPECT_TRUE(m.out.contains(QStringLiteral("Congratulations! Your photo VCD has been created."))); // kBurnDone, in English
    EXPECT_TRUE(m.out.contains(out));

    // With --simulate the command still succeeds but must create no output file.
    const QString test = dir_.filePath(QStringLiteral("test.bin"));
    const Make sim = make({QStringLiteral("burn"), cue_, QStringLiteral("--device"), QStringLiteral("file:") + test,
                           QStringLiteral("--simulate")});
    EXPECT_EQ(sim.exitCode, 0) << sim.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(test));
}

TEST_F(BurnCommand, UsageErrors)
{
    const QString dev = QStringLiteral("file:") + dir_.filePath(QStringLiteral("d.bin"));
    // Missing cue, missing device, two cues, non-numeric speed, empty file path, an unknown
    // option, and devices with an extra argument; each must exit 2 with a message.
    const QStringList cases[] = {
        {QStringLiteral("burn"), cue_},
        {QStringLiteral("burn"), QStringLiteral("--device"), dev},
        {QStringLiteral("burn"), cue_, cue_, QStringLiteral("--device"), dev},
        {QStringLiteral("burn"), cue_, QStringLiteral("--device"), dev, QStringLiteral("--speed"), QStringLiteral("fast")},
        {QStringLiteral("burn"), cue_, QStringLiteral("--device"), QStringLiteral("file:")},
        {QStringLiteral("burn"), cue_, QStringLiteral("--device"), dev, QStringLiteral("--nonsense")},
        {QStringLiteral("devices"), QStringLiteral("extra")},
    };
    for (const QStringList &args : cases) {
        const Make m = make(args);
        EXPECT_EQ(m.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString() << "\n" << m.err.toStdString();
        EXPECT_FALSE(m.err.isEmpty());
    }
    // No usage error may get as far as creating the device file.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("d.bin"))));
}

TEST_F(BurnCommand, FailuresSayWhyAndWriteNothing)
{
    const QString out = dir_.filePath(QStringLiteral("disc.bin"));
    const QString dev = QStringLiteral("file:") + out;
    const QString noBin = dir_.filePath(QStringLiteral("nobin.cue"));
    // The replace works because CopyTestImage wrote FILE "image.bin" into the copy.
    writeFile(noBin, QByteArray(readFile(cue_)).replace("image.bin", "gone.bin"));
    const QString shortCue = dir_.filePath(QStringLiteral("short.cue"));
    writeFile(shortCue, QByteArray(readFile(cue_)).replace("image.bin", "short.bin"));
    QFile::copy(bin_, dir_.filePath(QStringLiteral("short.bin")));
    // Truncated to 100 raw 2352-byte sectors (235,200 bytes), shorter than the track the cue sheet
    // describes.
    QFile(dir_.filePath(QStringLiteral("short.bin"))).resize(2352 * 100);

    const struct {
        QStringList args;
        const char *why;
        MakeOptions options;
    } cases[] = {
        {{QStringLiteral("burn"), dir_.filePath(QStringLiteral("none.cue")), QStringLiteral("--device"), dev}, "no such file", {}},
        {{QStringLiteral("burn"), noBin, QStringLiteral("--device"), dev}, "gone.bin' named by the cue sheet does not exist", {}},
        {{QStringLiteral("burn"), shortCue, QStringLiteral("--device"), dev}, "shorter than the cue sheet says", {}},
        {{QStringLiteral("burn"), cue_, QStringLiteral("--device"), QStringLiteral("/dev/sr9")}, "there is no drive /dev/sr9", {}},
        {{QStringLiteral("burn"), cue_, QStringLiteral("--device"), QStringLiteral("file:/nowhere/disc.bin")}, "does not exist", {}},
        {{QStringLiteral("burn"), cue_, QStringLiteral("--device"), dev}, "install cdrdao", onPath(dir_.filePath(QStringLiteral("empty")))},
        // The disc is written into the file and the file cannot grow: a failed write.
        {{QStringLiteral("burn"), cue_, QStringLiteral("--device"), dev}, "Sorry, an error occurred while burning the CD.", sizeLimited(1 << 20)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const Make m = make(c.args, c.options);
        EXPECT_EQ(m.exitCode, 1) << m.err.toStdString();
        EXPECT_TRUE(m.err.contains(QString::fromUtf8(c.why))) << m.err.toStdString();
        // No failure case may leave the output file behind.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // The failed write proposes a test write next.
    const Make full = make({QStringLiteral("burn"), cue_, QStringLiteral("--device"), dev}, sizeLimited(1 << 20));
    EXPECT_TRUE(full.err.contains(QStringLiteral("--simulate"))) << full.err.toStdString();
    // Hidden files are listed too, so no partial or temporary file whose name contains disc.bin
    // may remain.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("disc.bin")).isEmpty());
}

TEST_F(BurnCommand, DriveThatCannotStartIsNotRetriedWithoutATerminal)
{
    // The fake drive rejects the write with cdrdao's not-ready message. The test expects the
    // program to explain it as a missing disc and not retry it, since make runs without a terminal
    // here.
    const QString path = fakeCdrdao("echo 'ERROR: Unit not ready, giving up.' >&2; exit 1");
    const Make m = make({QStringLiteral("burn"), cue_, QStringLiteral("--device"), QStringLiteral("ATA:1,0,0")}, onPath(path));
    EXPECT_EQ(m.exitCode, 1);
    EXPECT_TRUE(m.err.contains(QStringLiteral("Burning the CD failed."))) << m.err.toStdString(); // kBurnStartFailed, in English
    EXPECT_TRUE(m.err.contains(QStringLiteral("no disc in the drive ATA:1,0,0")));
    EXPECT_TRUE(m.err.contains(QStringLiteral("not retried")));
}

TEST_F(BurnCommand, CtrlCStopsTheWrite)
{
    const QString marker = dir_.filePath(QStringLiteral("writing"));
    const QString calls = dir_.filePath(QStringLiteral("calls"));
    // The script logs each argument list, lets "unlock" succeed, and otherwise prints a write
    // message, creates the marker and execs a long sleep.
    const QString path = fakeCdrdao("echo \"$*\" >> '" + calls.toUtf8() + "'\n[ \"$1\" = unlock ] && exit 0\n"
                                    "echo 'Writing lead-in and gap...' >&2\ntouch '" + marker.toUtf8() + "'\nexec sleep 30");
    MakeOptions o = onPath(path);
    // The interrupt is tied to the marker, so it arrives only once the fake write has begun.
    o.interruptWhen = marker;
    const Make m = make({QStringLiteral("burn"), cue_, QStringLiteral("--device"), QStringLiteral("ATA:1,0,0")}, o);
    EXPECT_EQ(m.exitCode, 130) << m.err.toStdString();
    EXPECT_TRUE(m.err.contains(QStringLiteral("cancelled")));
    // After the cancel the drive must still be unlocked on the same device.
    EXPECT_TRUE(readFile(calls).contains("unlock --device ATA:1,0,0"));
}

TEST_F(BurnCommand, Devices)
{
    // scanbus prints to stderr and drive-info to stdout, as the program's parser must handle.
    const QString listing = fakeCdrdao("case \"$1\" in\n"
                                       "scanbus) echo 'ATA:1,0,0 TESTCO  , CDRW 16X , 1.0' >&2 ;;\n"
                                       "drive-info) echo 'Maximum writing speed: 2822 kB/s' ;;\n"
                                       "esac\nexit 0");
    const Make m = make({QStringLiteral("devices")}, onPath(listing));
    EXPECT_EQ(m.exitCode, 0) << m.err.toStdString();
    // The padded vendor, model and revision fields from the scan line come out trimmed and joined.
    EXPECT_TRUE(m.out.contains(QStringLiteral("ATA:1,0,0\tTESTCO CDRW 16X (rev 1.0)")));
    // The listed speeds start at Max and step down from 16X, the fake drive's reported maximum.
    EXPECT_TRUE(m.out.contains(QStringLiteral("speeds: Max, 16X (2,400KB/s), 12X (1,800KB/s), 10X (1,500KB/s), 08X (1,200KB/s)")))
        << m.out.toStdString();

    // A cdrdao that lists nothing means no writer, a failure (1) and not a usage error.
    const Make none = make({QStringLiteral("devices")}, onPath(fakeCdrdao("exit 0")));
    EXPECT_EQ(none.exitCode, 1);
    // The tests run in English.
    EXPECT_TRUE(none.err.contains(QStringLiteral("found no CD writer on your system"))) << none.err.toStdString();

    const Make missing = make({QStringLiteral("devices")}, onPath(dir_.filePath(QStringLiteral("empty"))));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("install cdrdao")));
}

// The sample project made into a disc and burnt in one run, as the window's burn operation does.
TEST_F(BurnCommand, ImageAndBurnInOneRun)
{
    const QString project = dir_.filePath(QStringLiteral("sample.vsa"));
    // The sample project is written first; the rest depends on it, hence ASSERT.
    ASSERT_EQ(make({QStringLiteral("sample"), QStringLiteral("--out"), project}).exitCode, 0);
    const QString work = dir_.filePath(QStringLiteral("work/"));
    QDir().mkpath(work);
    const QString out = dir_.filePath(QStringLiteral("disc.bin"));
    MakeOptions o;
    // A fixed work folder plus --keep-work-files leaves videocd.bin there to compare with the
    // burnt file.
    o.workDir = work;
    // The work files are kept to compare the burnt disc with the image.
    const Make m = make({QStringLiteral("image"), project, QStringLiteral("--burn"), QStringLiteral("file:") + out,
                         QStringLiteral("--keep-work-files")},
                        o);
    ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
    EXPECT_TRUE(m.out.contains(QStringLiteral("Congratulations! Your photo VCD has been created."))); // kBurnDone, in English
    EXPECT_EQ(readFile(out), readFile(work + QStringLiteral("videocd.bin")));

    // Asking for both --burn and --out is rejected as a usage error (2).
    const Make both = make({QStringLiteral("image"), project, QStringLiteral("--burn"), QStringLiteral("file:") + out,
                            QStringLiteral("--out"), dir_.filePath(QStringLiteral("x.bin"))},
                           o);
    EXPECT_EQ(both.exitCode, 2);
}
