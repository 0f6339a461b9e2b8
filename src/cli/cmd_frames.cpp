// vistrola-make frames: every frame of one album, exactly as the video encoder receives it, as a
// YUV4MPEG stream (a file, or standard output for "-"), so that any encoder can be fed the same
// frames and encoders can be compared on them.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/inputs.h"
#include "cli/terminalprogress.h"
#include "model/project.h"
#include "production/albumwalk.h"
#include "production/videoformat.h"
#include "production/tools/videobackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <unistd.h>

namespace vistrola::cli {

namespace {

// The stream header: frame size, the playing rate, progressive frames, the pixel shape (of a 4:3
// picture for disc frames, square for video frames), and chroma taken from the middle of each
// 2 x 2 block (how the frames are converted).
QByteArray streamHeader(int width, int height, const QString &rate, bool squarePixels)
{
    // Streams every frame of one album, in the order and count its frame plan gives, as
    // uncompressed YUV4MPEG2 to a file or to standard output. runFrames validates the options:
    // disc frames by --format and --tv, or square-pixel video frames by --size and --fps, never
    // both. It then loads the project, gets a frame producer and plans the album before opening
    // the output. An AlbumFrameWalk drives the producer and hands each distinct picture to
    // addFrames, which converts it once into a reused FRAME record and writes it as often as the
    // picture lasts. A failed, cancelled or partly composed run leaves no file behind.
    int num = squarePixels ? 1 : 4 * height, den = squarePixels ? 1 : 3 * width;
    // num/den starts as the sample aspect of a 4:3 picture, (4·height):(3·width), and the loop
    // reduces it by Euclid's algorithm: when b reaches 0, a holds the greatest common divisor. For
    // 352 x 288, 1152:1056 has divisor 96 and becomes 12:11; square pixels stay 1:1.
    for (int a = num, b = den; b != 0;) {
        const int t = a % b;
        a = b;
        b = t;
        if (b == 0) {
            num /= a;
            den /= a;
        }
    }
    return QStringLiteral("YUV4MPEG2 W%1 H%2 F%3 Ip A%4:%5 C420jpeg\n")
        .arg(width)
        .arg(height)
        .arg(rate)
        .arg(num)
        .arg(den)
        .toLatin1();
}

// Where the frames go: a file written aside and renamed when complete, or standard output.
class FrameOutput {
public:
    // file_ gets the path even for "-", but it is only opened when toStdout_ is false. Standard
    // output is wrapped unbuffered, so each write goes straight to the descriptor.
    explicit FrameOutput(const QString &path) : toStdout_(path == QLatin1String("-")), file_(path)
    {
        if (toStdout_)
            stdout_.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Opening is a no-op for standard output. For a file, the direct-write fallback is turned off:
    // when QSaveFile cannot make its temporary file beside the target, open fails instead of
    // writing into the target itself.
    bool open(QString *error)
    {
        if (toStdout_)
            return true;
        file_.setDirectWriteFallback(false);
        if (!file_.open(QIODevice::WriteOnly)) {
            *error = QCoreApplication::translate("Cli", "cannot write %1: %2").arg(file_.fileName(), file_.errorString());
            return false;
        }
        return true;
    }
    // A short write counts as a failure. The error names either the file or standard output,
    // together with the device's reason.
    bool write(const char *data, qint64 size, QString *error)
    {
        QIODevice &d = toStdout_ ? static_cast<QIODevice &>(stdout_) : static_cast<QIODevice &>(file_);
        if (d.write(data, size) != size) {
            *error = QCoreApplication::translate("Cli", "cannot write %1: %2").arg(toStdout_ ? QCoreApplication::translate("Cli", "standard output") : file_.fileName(),
                                                              d.errorString());
            return false;
        }
        return true;
    }
    // commit renames the finished temporary file over the target, so until then the target is
    // untouched. Standard output has nothing to commit.
    bool commit(QString *error)
    {
        if (toStdout_)
            return true;
        if (!file_.commit()) {
            *error = QCoreApplication::translate("Cli", "cannot write %1: %2").arg(file_.fileName(), file_.errorString());
            return false;
        }
        return true;
    }
    // Drops the temporary file. For standard output, bytes already written have been sent and stay
    // sent.
    void discard()
    {
        if (!toStdout_)
            file_.cancelWriting();
    }

private:
    bool toStdout_;
    QSaveFile file_;
    QFile stdout_;
};

int runFrames(const QStringList &args)
{
    CommandLine cl("frames", QStringLiteral("[options] PROJECT --album N --out FILE"),
                   QCoreApplication::translate("Cli", "Writes every frame of one album, exactly as the video encoder receives it, as a YUV4MPEG "
                                  "stream (4:2:0, limited range: BT.601 for disc frames, BT.709 with --size). Albums count "
                                  "from 0; \"--out -\" writes to standard output."));
    cl.addArgument(QStringLiteral("PROJECT"), QCoreApplication::translate("Cli", "The project file (.vsa)."));
    const QCommandLineOption album(QStringLiteral("album"), QCoreApplication::translate("Cli", "Album index, from 0 (required)."), QStringLiteral("N"));
    const QCommandLineOption output(QStringLiteral("out"),
                                    QCoreApplication::translate("Cli", "The YUV4MPEG file to write, or - for standard output (required)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption format(QStringLiteral("format"), QCoreApplication::translate("Cli", "vcd, svcd, vcd-stills or svcd-stills."),
                                    QStringLiteral("FORMAT"), QStringLiteral("vcd"));
    const QCommandLineOption tv = TvOption();
    const QCommandLineOption seed = SeedOption();
    const QCommandLineOption size(QStringLiteral("size"),
                                  QCoreApplication::translate("Cli", "The frames of the HD video export instead of a disc's: 2160p, 1080p, 720p or 480p "
                                                 "(square pixels, 16:9)."),
                                  QStringLiteral("SIZE"));
    const QCommandLineOption fps(QStringLiteral("fps"), QCoreApplication::translate("Cli", "With --size: 25 or 30 frames per second (default 25)."),
                                 QStringLiteral("N"), QStringLiteral("25"));
    cl.addOptions({&album, &output, &format, &tv, &seed, &size, &fps});
    cl.addExample(QStringLiteral("vistrola-make frames trip.vsa --album 0 --out album.y4m"),
                  QCoreApplication::translate("Cli", "the first album's frames as a 352 x 288 PAL VCD would encode them"));
    cl.addExample(QStringLiteral("vistrola-make frames trip.vsa --album 0 --format svcd --out - | mpeg2enc -f 4 -o album.m2v"),
                  QCoreApplication::translate("Cli", "the same frames fed to another encoder"));
    cl.addExample(QStringLiteral("vistrola-make frames trip.vsa --album 0 --size 1080p --out album.y4m"),
                  QCoreApplication::translate("Cli", "the first album's frames as vistrola-make video encodes them at 1080p"));
    if (const int status = cl.parse(args, 1, 1); status != kGoOn)
        return status;
    const QStringList pos = cl.positional();
    if (!cl.isSet(album) || !cl.isSet(output))
        return cl.usageError(QCoreApplication::translate("Cli", "--album and --out are required"));
    bool ok = false;
    // --album takes an integer from 0, the same rule as in frame, so "-1" and "x" are both usage
    // errors.
    const int albumIndex = cl.value(album).toInt(&ok);
    if (!ok || albumIndex < 0)
        return cl.usageError(QCoreApplication::translate("Cli", "--album must be a number from 0"));
    DiscMode mode = DiscMode::Vcd;
    if (!ParseDiscMode(cl.value(format), &mode))
        return cl.usageError(QCoreApplication::translate("Cli", "unknown format \"%1\" (vcd, svcd, vcd-stills or svcd-stills)").arg(cl.value(format)));
    TvStandard tvStandard = TvStandard::Pal;
    if (const int status = ReadTvOption(cl, tv, &tvStandard); status != kGoOn)
        return status;
    VideoSize videoSize = VideoSize::P1080;
    const bool video = cl.isSet(size);
    if (video && !ParseVideoSize(cl.value(size), &videoSize))
        return cl.usageError(QCoreApplication::translate("Cli", "--size must be 2160p, 1080p, 720p or 480p"));
    // --fps always has a value because of its default "25", so it is validated even for disc
    // frames. Whether it was given explicitly is checked separately below.
    const int frameRate = cl.value(fps).toInt(&ok);
    if (!ok || !IsVideoFrameRate(frameRate))
        return cl.usageError(QCoreApplication::translate("Cli", "--fps must be 25 or 30"));
    // Conflicts are tested only after each value is known to be valid, so a bad value is reported
    // before a conflict.
    if (video && (cl.isSet(format) || cl.isSet(tv)))
        return cl.usageError(QCoreApplication::translate("Cli", "--size makes video frames; --format and --tv are for disc frames"));
    if (cl.isSet(fps) && !video)
        return cl.usageError(QCoreApplication::translate("Cli", "--fps goes with --size (a disc's rate follows --tv)"));
    if (video) {
        // The video export plans its frames as a moving-video disc of that rate does.
        mode = DiscMode::Vcd;
        tvStandard = frameRate == 30 ? TvStandard::Ntsc : TvStandard::Pal;
    }
    // runSeed stays empty without --seed, and then walk.seed is left as constructed.
    std::optional<std::uint32_t> runSeed;
    if (const int status = ReadSeedOption(cl, seed, &runSeed); status != kGoOn)
        return status;
    const QString outPath = cl.value(output);
    // An empty --out value is refused here; "-" selects standard output inside FrameOutput.
    if (outPath.isEmpty())
        return cl.usageError(QCoreApplication::translate("Cli", "give a file name or - with --out"));

    // A reader that goes away (a pipe into a program that ended) makes the writes fail instead
    // of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    Project project;
    if (const int status = LoadProjectArgument(cl, pos[0], project); status != kGoOn)
        return status;
    if (albumIndex >= int(project.Albums.size()))
        return cl.failure(QCoreApplication::translate("Cli", "the project has %1 albums (0..%2)").arg(project.Albums.size()).arg(int(project.Albums.size()) - 1));
    TAlbum &a = *project.Albums[std::size_t(albumIndex)];
    // An album without photos is refused before any output is opened, so no empty stream is made.
    if (a.Photos.empty())
        return cl.failure(QCoreApplication::translate("Cli", "album %1 has no photos").arg(albumIndex));
    const FrameProducerFactory factory = DefaultFrameProducerFactory();
    // A missing factory and a factory that returns nothing are reported alike.
    std::unique_ptr<AlbumFrameProducer> producer = factory ? factory() : nullptr;
    if (!producer)
        return cl.failure(QCoreApplication::translate("Cli", "this build has no frame renderer"));

    // With --size the frame size comes from VideoWidth and VideoHeight of that size. Otherwise it
    // comes from the disc format and TV standard, 352 x 288 for the default PAL VCD.
    const int width = video ? VideoWidth(videoSize) : FrameWidth(mode);
    const int height = video ? VideoHeight(videoSize) : FrameHeight(mode, tvStandard);
    // The plan uses the disc mode and TV standard even for video frames, which is why both were
    // forced above. Its frame count sizes the progress display.
    const AlbumFramePlan plan = PlanAlbumFrames(a, *producer, mode, tvStandard);
    // Begin fixes the frame size and shape for the producer before the walk. Video frames get the
    // shape computed for their size; disc frames get a default FrameShape.
    producer->Begin(width, height, video ? VideoFrameShape(width, height) : FrameShape{});
    const YuvMatrix matrix = video ? YuvMatrix::Bt709 : YuvMatrix::Bt601;
    // The header's rate: video uses the integer --fps, NTSC disc frames the exact 30000:1001, and
    // PAL disc frames 25:1.
    const QString rate = video ? QStringLiteral("%1:1").arg(frameRate)
                               : tvStandard == TvStandard::Ntsc ? QStringLiteral("30000:1001") : QStringLiteral("25:1");

    FrameOutput sink(outPath);
    QString error;
    // The output is opened only after the plan exists; every failure from here on discards it.
    if (!sink.open(&error))
        return cl.failure(error);
    const QByteArray header = streamHeader(width, height, rate, video);
    if (!sink.write(header.constData(), header.size(), &error)) {
        sink.discard();
        return cl.failure(error);
    }

    // One frame record: "FRAME\n" and the three planes.
    std::vector<char> frame(6 + std::size_t(width) * height * 3 / 2);
    // The 6-byte tag is written once, and each conversion overwrites only the plane bytes after
    // it.
    std::memcpy(frame.data(), "FRAME\n", 6);
    auto *y = reinterpret_cast<uint8_t *>(frame.data() + 6);
    // The planes follow each other: Y of width·height bytes, then U and V of a quarter of that
    // each. For 352 x 288 that is 101376 + 25344 + 25344 bytes, or 152070 with the tag.
    uint8_t *const planes[3] = {y, y + std::size_t(width) * height, y + std::size_t(width) * height * 5 / 4};
    const int strides[3] = {width, width / 2, width / 2};

    TerminalProgress progress;
    progress.setStatus(QCoreApplication::translate("Cli", "album %1").arg(albumIndex));
    // Progress counts frames and advances once per record written.
    progress.begin(plan.frames);
    bool writeFailed = false;
    int photoFailures = 0;
    std::int64_t written = 0;
    AlbumFrameWalk walk;
    // The album's seed as mpeg, image and video derive it from the same --seed.
    if (runSeed)
        walk.seed = AlbumRandomSeed(a, *runSeed);
    // A picture held for count frames is converted once and its record written count times. A
    // failed write sets writeFailed and returns false. An interrupt returns true at once, leaving
    // the stop to walk.cancelled.
    walk.addFrames = [&](const FrameView &picture, int count) {
        ConvertToYuv420(picture, planes, strides, matrix);
        for (int k = 0; k < count; ++k) {
            if (!sink.write(frame.data(), qint64(frame.size()), &error)) {
                writeFailed = true;
                return false;
            }
            ++written;
            progress.advance();
            if (interruptRequested())
                return true;
        }
        return true;
    };
    // A photo that cannot be composed ends the progress display, is reported on standard error and
    // is counted. The output is then thrown away at the end.
    walk.photoFailed = [&](const QString &reason) {
        progress.end();
        err() << "vistrola-make frames: " << reason << Qt::endl;
        ++photoFailures;
    };
    walk.cancelled = [] { return interruptRequested(); };
    walk.run(a, plan, *producer, mode, tvStandard);
    progress.end();

    // The outcomes are checked in a fixed order: interrupt, then write failure, then photo
    // failures. Each discards the unfinished output before returning.
    if (interruptRequested()) {
        sink.discard();
        return cl.cancelled();
    }
    if (writeFailed) {
        sink.discard();
        return cl.failure(error);
    }
    if (photoFailures > 0) {
        sink.discard();
        return cl.failure(QCoreApplication::translate("Cli", "%1 photo(s) could not be composed; nothing written").arg(photoFailures));
    }
    // Only a run with no interrupt, write failure or photo failure reaches commit, which is when a
    // file target first appears.
    if (!sink.commit(&error))
        return cl.failure(error);
    // Nothing is printed after a stream sent to standard output, so the pipe carries only YUV4MPEG
    // data.
    if (outPath != QLatin1String("-")) {
        out() << QCoreApplication::translate("Cli", "%1: %2 frames of %3 x %4").arg(outPath).arg(written).arg(width).arg(height) << Qt::endl;
    }
    return kExitOk;
}

} // namespace

// Registers runFrames under the name frames, with its description marked for translation.
VISTROLA_CLI_COMMAND("frames", QT_TRANSLATE_NOOP("Command", "write an album's frames, as the video encoder receives them, as YUV4MPEG"), runFrames);

} // namespace vistrola::cli
