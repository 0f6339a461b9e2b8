// The writers: a disc image prepared for burning, the file writer, and the cdrdao backend against a
// stand-in cdrdao (a script printing what cdrdao prints; this machine has no CD writer, so the
// drive's lines are written from cdrdao's documented output, not recorded).

#include "burnfixture.h"

#include "common/testutil.h"
#include "production/burn/cdrdaowriter.h"
#include "production/burn/discimage.h"
#include "production/burn/filewriter.h"
#include "production/burn/speedlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// Each test in this fixture works on the cue_, bin_ and dir_ it inherits from ImageCopyTest.
// requestFor copies a prepared image's TOC, folder and byte count into a fresh request, so a test
// only has to set the device, speed or flags it is checking.
class BurnWriters : public ImageCopyTest {
protected:
    BurnRequest requestFor(const PreparedImage &image, const QString &device) const
    {
        BurnRequest r;
        r.device = device;
        r.tocFile = image.tocFile;
        // The cdrdao command lines checked below name the TOC only as "disc.toc", so the writer
        // relies on workFolder to find it.
        r.workFolder = image.folder;
        r.bytes = image.bytes;
        return r;
    }
};

// Seen records, in order, the written byte count from each progress call (the total argument is
// dropped) and each debug line. monitor() returns callbacks that capture this Seen, so the Seen
// must outlive the Write call that uses them. A temporary Seen().monitor() does, because the
// temporary lasts until the end of that full expression.
struct Seen {
    std::vector<std::int64_t> progress;
    QStringList lines;
    BurnMonitor monitor(std::function<bool()> cancelled = {})
    {
        BurnMonitor m;
        m.progress = [this](std::int64_t w, std::int64_t) { progress.push_back(w); };
        m.debug = [this](const QString &line) { lines << line; };
        // When the caller gives no cancel check, an empty std::function is passed on unchanged.
        m.cancelled = std::move(cancelled);
        return m;
    }
};

} // namespace

// The image is prepared in an inner block, so its destructor has run before the last checks. Those
// checks expect its temporary folder to be gone and the fixture's folder to still hold exactly two
// files.
TEST_F(BurnWriters, PreparedImageIsCheckedAndLeavesNothingBehind)
{
    QString folder;
    {
        PreparedImage image;
        const OpResult r = PrepareDiscImage(cue_, &image);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(image.format, QStringLiteral("VCD 2.0"));
        EXPECT_EQ(image.bytes, QFileInfo(bin_).size());
        // Raw CD sectors are 2352 bytes, so the image must be a whole number of them. For example,
        // 1400 sectors make 3,292,800 bytes.
        EXPECT_EQ(image.sectors * 2352, image.bytes);
        EXPECT_TRUE(QFileInfo::exists(image.tocFile));
        // The TOC names only the linked data file, never the image's own name.
        EXPECT_FALSE(readFile(image.tocFile).contains("image.bin"));
        folder = image.folder;
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

// Each case copies the good cue and bin under its own name and points the copied cue at the copied
// bin. It then spoils one of the two and expects PrepareDiscImage to fail with a message holding
// the case's phrase.
TEST_F(BurnWriters, BrokenImagesAreRefused)
{
    const QByteArray cueText = readFile(cue_);
    const qint64 size = QFileInfo(bin_).size();
    // "short" halves the size and rounds down to whole sectors: 3,292,800 bytes becomes 1,646,400,
    // or 700 sectors. That is still sector-aligned but too short. "cut" removes 1000 bytes, which
    // breaks the sector multiple.
    const struct {
        const char *name;
        std::function<void(const QString &cue, const QString &bin)> spoil;
        const char *why;
    } cases[] = {
        {"missing", [](const QString &, const QString &bin) { QFile::remove(bin); }, "does not exist"},
        {"short", [size](const QString &, const QString &bin) { QFile(bin).resize(size / 2 / 2352 * 2352); }, "shorter"},
        {"cut", [size](const QString &, const QString &bin) { QFile(bin).resize(size - 1000); }, "whole number"},
        {"noise", [size](const QString &, const QString &bin) {
             // "noise" keeps the exact length, so size and sector count still pass. The refusal
             // has to come from a check of what the bytes hold.
             QFile f(bin);
             f.open(QIODevice::WriteOnly);
             QByteArray noise(size, '\0');
             for (qint64 i = 0; i < size; ++i)
                 noise[i] = char((i * 7919) >> 3);
             f.write(noise);
         }, "no Video CD"},
        {"text", [](const QString &cue, const QString &) { writeFile(cue, "hello\n"); }, "unknown statement"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString cue = dir_.filePath(QLatin1String(c.name) + QStringLiteral(".cue"));
        const QString bin = dir_.filePath(QLatin1String(c.name) + QStringLiteral(".bin"));
        // Only the cue copy's reference to image.bin is rewritten. The fixture's own cue and bin
        // stay untouched for the next case.
        writeFile(cue, QByteArray(cueText).replace("image.bin", QByteArray(c.name) + ".bin"));
        QFile::copy(bin_, bin);
        c.spoil(cue, bin);
        PreparedImage image;
        const OpResult r = PrepareDiscImage(cue, &image);
        EXPECT_TRUE(r.isFailed());
        EXPECT_TRUE(r.message.contains(QLatin1String(c.why))) << r.message.toStdString();
    }
}

// The device is kFileDevicePrefix followed by an output path. A test write must report progress up
// to the full byte count but create nothing. A real write must produce a byte-for-byte copy of the
// bin, with progress that never goes down.
TEST_F(BurnWriters, FileWriterWritesTheDiscsSectors)
{
    PreparedImage image;
    ASSERT_TRUE(PrepareDiscImage(cue_, &image).ok());
    const QString out = dir_.filePath(QStringLiteral("out/disc.bin"));
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("out"))));
    const QString device = kFileDevicePrefix + out;
    FileWriter writer(device);

    // A test write reads everything and writes nothing.
    BurnRequest request = requestFor(image, device);
    request.testWrite = true;
    Seen test;
    EXPECT_EQ(writer.Write(request, test.monitor()).kind, BurnOutcome::Done);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(test.progress.back(), image.bytes);

    request.testWrite = false;
    Seen seen;
    const BurnOutcome done = writer.Write(request, seen.monitor());
    ASSERT_EQ(done.kind, BurnOutcome::Done) << done.reason.toStdString();
    EXPECT_EQ(readFile(out), readFile(bin_));
    EXPECT_TRUE(std::is_sorted(seen.progress.begin(), seen.progress.end()));
    EXPECT_EQ(seen.progress.back(), image.bytes);
    // Hidden files are counted as well, so a leftover partial or temporary file beside disc.bin
    // would fail this check.
    EXPECT_EQ(QDir(dir_.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // vcdxbuild's own TOC (one file per track and gap) makes the same disc.
    const QString out2 = dir_.filePath(QStringLiteral("out/disc2.bin"));
    request.device = kFileDevicePrefix + out2;
    // The TOC built by vcdxbuild is used instead of the prepared one. workFolder is set to the
    // TOC's own folder, and the output must still equal the bin.
    request.tocFile = SharedTestImage(nullptr).cdrdaoToc;
    request.workFolder = QFileInfo(request.tocFile).absolutePath();
    EXPECT_EQ(FileWriter(request.device).Write(request, Seen().monitor()).kind, BurnOutcome::Done);
    EXPECT_EQ(readFile(out2), readFile(bin_));
}

// Covers cancellation and devices that are refused before any writing starts.
TEST_F(BurnWriters, FileWriterCancelAndFailedStarts)
{
    PreparedImage image;
    ASSERT_TRUE(PrepareDiscImage(cue_, &image).ok());
    const QString outDir = dir_.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(outDir));

    // Cancelled after the first megabyte: no file, no leftover.
    bool cancel = false;
    Seen seen;
    BurnMonitor m = seen.monitor([&cancel] { return cancel; });
    // This replaces Seen's progress recorder. The flag turns true at the first report of written
    // bytes, and the cancel check reads the same flag, so the writer is stopped right after its
    // first progress report.
    m.progress = [&cancel](std::int64_t written, std::int64_t) { cancel = written > 0; };
    const QString out = outDir + QStringLiteral("/disc.bin");
    EXPECT_EQ(FileWriter(kFileDevicePrefix + out).Write(requestFor(image, kFileDevicePrefix + out), m).kind, BurnOutcome::Cancelled);
    // Hidden files are included, so a partial file left by the cancelled write would show up here.
    EXPECT_TRUE(QDir(outDir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    // Each device is refused before writing: a parent folder that doesn't exist, a folder, the
    // image's own bin, and the prefix with no path after it.
    const struct {
        QString device;
        const char *why;
    } cases[] = {
        {kFileDevicePrefix + dir_.filePath(QStringLiteral("nowhere/disc.bin")), "does not exist"},
        {kFileDevicePrefix + outDir, "is a folder"},
        {kFileDevicePrefix + bin_, "is the image itself"},
        {kFileDevicePrefix, "names no file"},
    };
    // The hash is taken beforehand to prove that naming the bin as the target neither truncates
    // nor rewrites it.
    const QByteArray before = FileHash(bin_);
    for (const auto &c : cases) {
        const BurnOutcome o = FileWriter(c.device).Write(requestFor(image, c.device), Seen().monitor());
        EXPECT_EQ(o.kind, BurnOutcome::StartFailed) << c.why;
        EXPECT_TRUE(o.reason.contains(QLatin1String(c.why))) << o.reason.toStdString();
    }
    EXPECT_EQ(FileHash(bin_), before);
}

// --- cdrdao --------------------------------------------------------------------------------------

namespace {

// A stand-in cdrdao: scanbus, drive-info, write, simulate and unlock as a drive would answer
// (what it does for write is chosen by FAKE_CDRDAO); show-toc is the real cdrdao's. Every call is
// appended to calls.log.
class FakeCdrdao {
public:
    // The real cdrdao is looked up before PathOverride is made, and its path is baked into the
    // script so show-toc can be handed on to it. The script appends all of its arguments to
    // calls.log, then branches on the first one. scanbus lists two drives on stderr. drive-info
    // reports a write speed only for ATA:1,0,0, so only that drive is a writer. For write and
    // simulate, FAKE_CDRDAO picks how it fails, if at all.
    explicit FakeCdrdao(const QString &dir) : bin_(dir + QStringLiteral("/bin")), log_(dir + QStringLiteral("/calls.log"))
    {
        QDir().mkpath(bin_);
        const QString real = QStandardPaths::findExecutable(QStringLiteral("cdrdao"));
        path_ = std::make_unique<PathOverride>(bin_, true);
        path_->addScript(QStringLiteral("cdrdao"), QStringLiteral(R"(echo "$*" >> '%1'
case "$1" in
show-toc) exec '%2' "$@" ;;
unlock) exit 0 ;;
scanbus)
  echo 'Cdrdao version 1.2.4 - (C) Andreas Mueller <andreas@daneb.de>' >&2
  echo 'ATA:1,0,0 TESTCO  , CDRW 48X        , 1.0' >&2
  echo 'ATA:1,1,0 TESTCO  , DVD-ROM 16X     , 2.0' >&2
  exit 0 ;;
drive-info)
  case "$3" in ATA:1,0,0) w=8467 ;; *) w=0 ;; esac
  echo "$3: TESTCO DRIVE	Rev: 1.0" >&2
  echo "Maximum reading speed: 8467 kB/s"
  echo "Maximum writing speed: $w kB/s"
  echo "Current writing speed: $w kB/s"
  echo "BurnProof supported: yes"
  exit 0 ;;
esac
echo "Starting write at speed 8..." >&2
case "$FAKE_CDRDAO" in
nodisc) echo "ERROR: Unit not ready, giving up." >&2; exit 1 ;;
busy) echo "ERROR: Unable to open SCSI device $3: Device or resource busy." >&2; echo "ERROR: Cannot setup device $3." >&2; exit 1 ;;
notblank) echo "ERROR: Inserted disk is not empty and not appendable." >&2; exit 1 ;;
killed) kill -KILL $$ ;;
esac
echo "Writing lead-in and gap..." >&2
echo "Writing track 01 (mode MODE2_RAW/MODE2_RAW )..." >&2
case "$FAKE_CDRDAO" in
fail) printf 'Wrote 1 of 3 MB (Buffers 100%%  96%%).\r' >&2; echo "ERROR: Write data failed." >&2; echo "ERROR: Writing failed." >&2; exit 1 ;;
slow) touch '%1.writing'; exec sleep 30 ;;
esac
printf 'Wrote 1 of 3 MB (Buffers 100%%  96%%).\rWrote 3 of 3 MB (Buffers 100%%  96%%).\r' >&2
echo "Wrote 1400 blocks. Buffer fill min 95%/max 100%." >&2
echo "Writing lead-out..." >&2
printf 'Wrote 15 of 15 MB.\r' >&2
echo "Writing finished successfully." >&2
exit 0)")
                                                      .arg(log_, real)
                                                      .toUtf8());
    }
    // FAKE_CDRDAO is set for the whole process and the script inherits it, so it is cleared here
    // to keep a later test from getting this one's failure mode.
    ~FakeCdrdao() { qunsetenv("FAKE_CDRDAO"); }
    void setMode(const char *mode) const { qputenv("FAKE_CDRDAO", mode); }
    // One line per cdrdao call, oldest first, so last() is the most recent call.
    QStringList calls() const { return QString::fromUtf8(readFile(log_)).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The "slow" mode touches this file just before it sleeps, so its existence means the write
    // has begun.
    QString writingMarker() const { return log_ + QStringLiteral(".writing"); }

private:
    QString bin_, log_;
    std::unique_ptr<PathOverride> path_;
};

} // namespace

// Of the two scanned drives, only one has a non-zero write speed, so only one is listed.
// displayName collapses the padded vendor and model fields and adds the device in parentheses. The
// 8467 kB/s the script reports comes out as 48.
TEST_F(BurnWriters, CdrdaoListsWritersWithTheirSpeeds)
{
    FakeCdrdao fake(dir_.path());
    const WriterScan scan = CdrdaoWriter().ListWriters();
    EXPECT_TRUE(scan.available);
    ASSERT_EQ(scan.writers.size(), 1) << scan.log.join(QLatin1Char('\n')).toStdString();
    const WriterInfo &w = scan.writers[0];
    EXPECT_EQ(w.device, QStringLiteral("ATA:1,0,0"));
    EXPECT_EQ(w.displayName(), QStringLiteral("TESTCO CDRW 48X (ATA:1,0,0)"));
    EXPECT_TRUE(w.isWriter());
    EXPECT_EQ(w.maxWriteSpeed, 48);
    const QStringList speeds = SpeedList(w);
    EXPECT_EQ(speeds.first(), QStringLiteral("Max"));
    // The speed labels count 150 KB/s per step: 48X is 7,200KB/s, down to 01X at 150KB/s.
    EXPECT_EQ(speeds[1], QStringLiteral("48X (7,200KB/s)"));
    EXPECT_EQ(speeds.last(), QStringLiteral("01X (150KB/s)"));

    // With PATH pointing at a folder that has no cdrdao, the scan reports unavailable and tells
    // the user to install it.
    PathOverride none(dir_.filePath(QStringLiteral("empty")), false);
    const WriterScan missing = CdrdaoWriter().ListWriters();
    EXPECT_FALSE(missing.available);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("install cdrdao")));
}

// Checks the exact write and simulate command lines, then maps each FAKE_CDRDAO mode to an outcome
// kind and problem.
TEST_F(BurnWriters, CdrdaoWritesAndTellsStartFromWriteFailures)
{
    PreparedImage image;
    ASSERT_TRUE(PrepareDiscImage(cue_, &image).ok());
    FakeCdrdao fake(dir_.path());
    BurnRequest request = requestFor(image, QStringLiteral("ATA:1,0,0"));
    request.speed = 8;
    request.eject = true;

    fake.setMode("ok");
    Seen seen;
    EXPECT_EQ(CdrdaoWriter().Write(request, seen.monitor()).kind, BurnOutcome::Done);
    EXPECT_EQ(fake.calls().last(), QStringLiteral("write --device ATA:1,0,0 --speed 8 --buffer-under-run-protection 1 --eject -n disc.toc"));
    EXPECT_TRUE(std::is_sorted(seen.progress.begin(), seen.progress.end()));
    EXPECT_EQ(seen.progress.back(), image.bytes);

    request.testWrite = true;
    // A speed of 0 leaves --speed off the command line entirely, and a cleared eject drops
    // --eject.
    request.speed = 0;
    request.eject = false;
    EXPECT_EQ(CdrdaoWriter().Write(request, Seen().monitor()).kind, BurnOutcome::Done);
    EXPECT_EQ(fake.calls().last(), QStringLiteral("simulate --device ATA:1,0,0 --buffer-under-run-protection 1 -n disc.toc"));
    request.testWrite = false;

    // nodisc, busy and notblank exit before the script prints "Writing lead-in", so the start
    // counts as failed and each gets its own problem. "killed" dies by signal with no ERROR line.
    // "fail" stops after the first track and a progress line, so it is a write failure whose
    // reason carries cdrdao's ERROR text.
    const struct {
        const char *mode;
        BurnOutcome::Kind kind;
        BurnProblem problem;
        const char *why;
    } cases[] = {
        {"nodisc", BurnOutcome::StartFailed, BurnProblem::NoDisc, "no disc in the drive"},
        {"busy", BurnOutcome::StartFailed, BurnProblem::Busy, "is busy"},
        {"notblank", BurnOutcome::StartFailed, BurnProblem::NotBlank, "not blank"},
        // Died after starting, without an ERROR line: this burn failed, burning is still there.
        {"killed", BurnOutcome::StartFailed, BurnProblem::Other, "crashed"},
        {"fail", BurnOutcome::WriteFailed, BurnProblem::Other, "Write data failed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        fake.setMode(c.mode);
        const BurnOutcome o = CdrdaoWriter().Write(request, Seen().monitor());
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.problem, c.problem);
        EXPECT_TRUE(o.reason.contains(QLatin1String(c.why))) << o.reason.toStdString();
    }
    // A write that failed half-way releases the drive.
    EXPECT_EQ(fake.calls().last(), QStringLiteral("unlock --device ATA:1,0,0"));

    // The device here is a path in the temp folder that doesn't exist, which is classed as
    // NoDevice.
    const BurnOutcome gone = CdrdaoWriter().Write(requestFor(image, dir_.filePath(QStringLiteral("sr9"))), Seen().monitor());
    EXPECT_EQ(gone.kind, BurnOutcome::StartFailed);
    EXPECT_EQ(gone.problem, BurnProblem::NoDevice);
}

// The cancel check turns true once the script has touched its marker and gone to sleep for 30 s,
// so the cancel arrives mid-write. The writer must stop it, and its last cdrdao call must unlock
// the drive.
TEST_F(BurnWriters, CdrdaoCancelStopsTheWriteAndUnlocks)
{
    PreparedImage image;
    ASSERT_TRUE(PrepareDiscImage(cue_, &image).ok());
    FakeCdrdao fake(dir_.path());
    fake.setMode("slow");
    const QString marker = fake.writingMarker();
    const BurnOutcome o = CdrdaoWriter().Write(requestFor(image, QStringLiteral("ATA:1,0,0")),
                                               Seen().monitor([&marker] { return QFileInfo::exists(marker); }));
    EXPECT_EQ(o.kind, BurnOutcome::Cancelled);
    EXPECT_EQ(fake.calls().last(), QStringLiteral("unlock --device ATA:1,0,0"));
}
