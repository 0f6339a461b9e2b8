// vistrola-make mpeg end to end with the real renderer: the sample project, every format and TV
// standard, Ctrl-C, and the failures a user meets. Streams are read back with libavformat.

#include "production/prodtestutil.h"

#include "common/makerun.h"
#include "common/testutil.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/tools/videobackend.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace vistrola;
using namespace vistrola::test;

namespace {

// Small photos keep the runs short.
const QSize kSmall(320, 240);

} // namespace

TEST(CliMpegRun, SampleProjectAsPalVcd)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("sample.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(out);
    const QString log = dir.filePath(QStringLiteral("run.log"));
    const Make m = make({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out, QStringLiteral("--log"), log}, inWorkDir(work));
    ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
    EXPECT_TRUE(m.out.contains(QStringLiteral("All albums have been converted to MPEG files.")));
    // Sample albums: 3 photos of delay 2 and speed 3 each (218 frames, 8.72 s); the music of the
    // first two is cut at the video's end, the third has none (one second of silence).
    const double audio[3] = {8.72, 8.72, 1.0};
    for (int n = 0; n < 3; ++n) {
        const QString file = out + QStringLiteral("/album_%1.mpg").arg(n + 1);
        EXPECT_TRUE(m.out.contains(file)) << m.out.toStdString();
        const Probe p = probeFile(file);
        ASSERT_TRUE(p.ok && p.video() && p.audio()) << n;
        EXPECT_EQ(p.video()->codec, QStringLiteral("mpeg1video"));
        EXPECT_EQ(p.video()->width, 352);
        EXPECT_EQ(p.video()->height, 288);
        EXPECT_NEAR(p.video()->fps, 25.0, 0.01);
        EXPECT_EQ(p.video()->frames, 218);
        EXPECT_EQ(p.audio()->codec, QStringLiteral("mp2"));
        EXPECT_EQ(p.audio()->sampleRate, 44100);
        EXPECT_EQ(p.audio()->channels, 2);
        EXPECT_NEAR(p.audio()->seconds, audio[n], 0.3) << n;
    }
    EXPECT_TRUE(noPartFiles(work));
    const QStringList lines = QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("Vistrola Professional ")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Preparing photo <spring_1.jpg>")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QLatin1String("Mplex Info:")); }));
}

TEST(CliMpegRun, EveryFormatAndTvStandard)
{
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    ASSERT_TRUE(makeTone(song, 2.0, 48000, 1, QStringLiteral("libmp3lame")));
    // Delay 2: stills discs get 4 stills, which mplex writes in two pieces for an SVCD.
    const QString vsa = photoProject(dir.path(), {2}, 2, song, kSmall);
    struct Case {
        const char *format, *tv;
        const char *codec;
        int width, height;
        double fps;
        int frames;
    } cases[] = {
        {"vcd", "pal", "mpeg1video", 352, 288, 25, 50 + 10 + 50},
        {"vcd", "ntsc", "mpeg1video", 352, 240, 29.97, 60 + 10 + 60},
        {"svcd", "pal", "mpeg2video", 480, 576, 25, 50 + 10 + 50},
        {"svcd", "ntsc", "mpeg2video", 480, 480, 29.97, 60 + 10 + 60},
        {"vcd-stills", "pal", "mpeg1video", 704, 576, 0, 4},
        {"vcd-stills", "ntsc", "mpeg1video", 704, 480, 0, 4},
        {"svcd-stills", "pal", "mpeg2video", 704, 576, 0, 4},
        {"svcd-stills", "ntsc", "mpeg2video", 704, 480, 0, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.tv);
        const QString out = dir.filePath(QStringLiteral("%1_%2").arg(QString::fromLatin1(c.format), QString::fromLatin1(c.tv)));
        QDir().mkpath(out);
        const Make m = make({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out, QStringLiteral("--format"), QString::fromLatin1(c.format),
                             QStringLiteral("--tv"), QString::fromLatin1(c.tv)},
                            inWorkDir(dir.filePath(QStringLiteral("work"))));
        ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
        const Probe p = probeFile(out + QStringLiteral("/album_1.mpg"));
        ASSERT_TRUE(p.ok && p.video());
        EXPECT_EQ(p.video()->codec, QString::fromLatin1(c.codec));
        EXPECT_EQ(p.video()->width, c.width);
        EXPECT_EQ(p.video()->height, c.height);
        EXPECT_EQ(p.video()->frames, c.frames);
        if (c.fps == 0) {
            // One still per second of delay, each shown for that second, on one clock.
            const DecodedVideo v = decodeVideo(out + QStringLiteral("/album_1.mpg"));
            ASSERT_TRUE(v.ok);
            ASSERT_EQ(v.seconds.size(), size_t(c.frames));
            for (size_t i = 1; i < v.seconds.size(); ++i)
                EXPECT_NEAR(v.seconds[i] - v.seconds[i - 1], 1.0, 0.001) << i;
        }
        if (c.fps > 0) {
            EXPECT_NEAR(p.video()->fps, c.fps, 0.01);
            // The 48 kHz mono MP3 became 44100 Hz stereo.
            ASSERT_TRUE(p.audio());
            EXPECT_EQ(p.audio()->sampleRate, 44100);
            EXPECT_EQ(p.audio()->channels, 2);
            // Listed three times to cover the video, then cut at its end.
            EXPECT_NEAR(p.audio()->seconds, c.frames / c.fps, 0.05);
        }
    }
}

TEST(CliMpegRun, TheSameProjectGivesTheSameBytes)
{
    // Random transitions, an album with music and one without: two runs with the same --seed,
    // each in a process (and so at a clock) of its own, must write the same streams, byte for
    // byte, and frames with that seed must give the pictures that were encoded.
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    ASSERT_TRUE(makeTone(song, 2.0, 44100, 2, QStringLiteral("libmp3lame")));
    const QString vsa = photoProject(dir.path(), {3, 2}, 1, song, kSmall);
    Project project;
    ASSERT_TRUE(LoadProject(project, vsa).ok());
    for (const auto &album : project.Albums) {
        for (const auto &photo : album->Photos)
            photo->TransitionStyle = kRandomTransition;
    }
    project.Albums[1]->Musics.clear();
    ASSERT_TRUE(SaveProject(project, vsa).ok());
    const QString seed = QStringLiteral("4294967295");

    QList<QByteArray> firstRun;
    for (int run = 0; run < 2; ++run) {
        const QString out = dir.filePath(QStringLiteral("out%1").arg(run));
        QDir().mkpath(out);
        const Make m = make({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out, QStringLiteral("--seed"), seed},
                            inWorkDir(dir.filePath(QStringLiteral("work%1").arg(run))));
        ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
        for (int n = 0; n < 2; ++n) {
            const QByteArray bytes = readFile(out + QStringLiteral("/album_%1.mpg").arg(n + 1));
            ASSERT_FALSE(bytes.isEmpty()) << n;
            if (run == 0)
                firstRun << bytes;
            else
                EXPECT_TRUE(bytes == firstRun[n]) << "album " << n + 1 << " differs between two runs";
        }
    }

    // Album 2's frames with the same seed are those encoded, every one of them (a transition drawn
    // from another seed would be another effect), and a seed out of range is a usage error.
    const QString y4m = dir.filePath(QStringLiteral("album1.y4m"));
    const RunResult fr = runMake({QStringLiteral("frames"), vsa, QStringLiteral("--album"), QStringLiteral("1"),
                                  QStringLiteral("--out"), y4m, QStringLiteral("--seed"), seed});
    ASSERT_EQ(fr.exitCode, 0) << fr.err.toStdString();
    const QByteArray frames = readFile(y4m);
    const DecodedVideo v = decodeVideo(dir.filePath(QStringLiteral("out0/album_2.mpg")));
    ASSERT_TRUE(v.ok);
    const qsizetype headerEnd = frames.indexOf('\n') + 1;
    const qsizetype lumaBytes = qsizetype(v.width) * v.height;
    const qsizetype frameBytes = 6 + lumaBytes * 3 / 2;
    ASSERT_EQ((frames.size() - headerEnd) / frameBytes, qsizetype(v.luma.size()));
    for (size_t i = 0; i < v.luma.size(); ++i) {
        const char *y = frames.constData() + headerEnd + qsizetype(i) * frameBytes + 6;
        const std::vector<std::uint8_t> expected(y, y + lumaBytes);
        EXPECT_GT(lumaPsnr(v.luma[i], expected), 30.0) << "frame " << i;
    }
    EXPECT_EQ(runMake({QStringLiteral("frames"), vsa, QStringLiteral("--album"), QStringLiteral("1"),
                       QStringLiteral("--out"), y4m, QStringLiteral("--seed"), QStringLiteral("4294967296")})
                  .exitCode,
              2);
}

TEST(CliMpegRun, CtrlCCancelsCleanly)
{
    QTemporaryDir dir;
    // Long holds cost next to nothing to encode: many photos keep the video stage busy.
    const QString vsa = photoProject(dir.path(), {40}, 30, {}, kSmall);
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(out);
    // Interrupted once the album video is under way.
    MakeOptions interrupt = inWorkDir(work);
    interrupt.interruptOnError = QStringLiteral("Preparing photo");
    interrupt.interruptDelayMs = 100;
    const Make m = make({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out}, interrupt);
    EXPECT_EQ(m.exitCode, 130) << m.err.toStdString();
    EXPECT_TRUE(m.err.contains(QStringLiteral("cancelled")));
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/album_1.mpg")));
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/vst_movie_0.m1v")));
    EXPECT_TRUE(noPartFiles(work));
}

TEST(CliMpegRun, FailuresGiveTheirMessageAndStatus)
{
    QTemporaryDir dir;
    const QString vsa = photoProject(dir.path(), {2}, 3, {}, kSmall);
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(out);
    const QStringList args = {QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out};
    {
        // No multiplexer on the PATH.
        QTemporaryDir bin;
        MakeOptions noTools = onPath(bin.path());
        noTools.workDir = work;
        const Make m = make(args, noTools);
        EXPECT_EQ(m.exitCode, 1);
        // The tests run in English.
        EXPECT_TRUE(m.err.contains(QStringLiteral("Multiplexing the audio and video failed."))) << m.err.toStdString();
        EXPECT_TRUE(m.err.contains(QStringLiteral("mplex was not found on the PATH")));
    }
    {
        // A full disk (a file-size limit of 100 kB).
        MakeOptions full = sizeLimited(100000);
        full.workDir = work;
        const Make m = make(args, full);
        EXPECT_EQ(m.exitCode, 1);
        EXPECT_TRUE(m.err.contains(QStringLiteral("File too large"))) << m.err.toStdString();
        EXPECT_TRUE(noPartFiles(work));
    }
    {
        // A photo that is no picture (named before any stage starts), then one that is gone.
        writeFile(dir.filePath(QStringLiteral("p1.jpg")), "not a JPEG at all");
        const Make m = make(args, inWorkDir(work));
        EXPECT_EQ(m.exitCode, 1);
        EXPECT_TRUE(m.err.contains(QStringLiteral("p1.jpg: cannot be read ("))) << m.err.toStdString();
        EXPECT_FALSE(m.err.contains(QStringLiteral("M1V"))) << m.err.toStdString();
        QFile::remove(dir.filePath(QStringLiteral("p1.jpg")));
        const Make gone = make(args, inWorkDir(work));
        EXPECT_EQ(gone.exitCode, 1);
        EXPECT_TRUE(gone.err.contains(QStringLiteral("p1.jpg: does not exist"))) << gone.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/album_1.mpg")));
}

TEST(CliMpegRun, BusyTransitionsStayWithinTheDiscRate)
{
    // Pixel dissolves are the hardest frames to fit into a VCD's or SVCD's data rate, above all
    // between a black and a white photo (every pixel is either); mplex refuses a stream whose
    // frames would arrive too late. Detailed photos and that worst case, at the slowest speed.
    QTemporaryDir dir;
    const QString media = binDir() + QStringLiteral("/../share/vistrola/sample/");
    QStringList blackWhite;
    for (const QColor colour : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::black)}) {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(colour);
        blackWhite << dir.filePath(QStringLiteral("bw%1.png").arg(blackWhite.size()));
        ASSERT_TRUE(img.save(blackWhite.back()));
    }
    struct Album {
        QStringList photos;
        int speed;
    };
    const Album albums[] = {
        {{media + QStringLiteral("spring_1.jpg"), media + QStringLiteral("spring_2.jpg"), media + QStringLiteral("spring_3.jpg")}, 2},
        {blackWhite, 10},
    };
    Project project;
    for (const Album &album : albums) {
        TAlbum *a = project.AddAlbum(QStringLiteral("busy"));
        a->Musics << media + QStringLiteral("melody.mp3");
        for (const QString &file : album.photos) {
            auto photo = std::make_unique<TPhoto>();
            photo->FileName = file;
            photo->PhotoDelay = 1;
            photo->TransitionSpeed = album.speed;
            photo->TransitionStyle = a->Photos.size() == 1 ? QStringLiteral("像素") : QStringLiteral("像素过渡");
            a->AddPhoto(std::move(photo));
        }
    }
    const QString vsa = dir.filePath(QStringLiteral("busy.vsa"));
    ASSERT_TRUE(SaveProject(project, vsa).ok());
    for (const char *format : {"vcd", "svcd"}) {
        const QString out = dir.filePath(QString::fromLatin1(format));
        QDir().mkpath(out);
        const QString log = dir.filePath(QStringLiteral("%1.log").arg(QString::fromLatin1(format)));
        const Make m = make({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out, QStringLiteral("--format"), QString::fromLatin1(format),
                             QStringLiteral("--log"), log},
                            inWorkDir(dir.filePath(QStringLiteral("work"))));
        EXPECT_EQ(m.exitCode, 0) << format << ": " << m.err.toStdString();
        // The black/white album needed the second, tightly fitted encode.
        EXPECT_TRUE(readFile(log).contains("M2V Debug:album 1: frames would reach the decoder too late")) << format;
        for (int n : {0, 1}) {
            const Probe p = probeFile(out + QStringLiteral("/album_%1.mpg").arg(n + 1));
            ASSERT_TRUE(p.ok && p.video() && p.audio()) << format << " " << n;
        }
    }
}

TEST(CliFrames, TheFramesTheEncoderReceives)
{
    QTemporaryDir dir;
    const QString vsa = photoProject(dir.path(), {2}, 1, {}, kSmall);
    const QString y4m = dir.filePath(QStringLiteral("a.y4m"));
    const RunResult r = runMake({QStringLiteral("frames"), vsa, QStringLiteral("--album"), QStringLiteral("0"),
                                 QStringLiteral("--out"), y4m});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray file = readFile(y4m);
    const qsizetype headerEnd = file.indexOf('\n') + 1;
    EXPECT_EQ(file.left(headerEnd), QByteArray("YUV4MPEG2 W352 H288 F25:1 Ip A12:11 C420jpeg\n"));
    const qsizetype frameBytes = 6 + 352 * 288 * 3 / 2;
    ASSERT_EQ((file.size() - headerEnd) % frameBytes, 0);
    EXPECT_EQ((file.size() - headerEnd) / frameBytes, 25 + 10 + 25);

    // The first frame is the first photo's composed frame, converted as the encoder converts it.
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_EQ(runMake({QStringLiteral("frame"), vsa, QStringLiteral("--album"), QStringLiteral("0"), QStringLiteral("--photo"),
                       QStringLiteral("0"), QStringLiteral("--out"), png})
                  .exitCode,
              0);
    const QImage composed = QImage(png).convertToFormat(QImage::Format_RGB32);
    std::vector<uint8_t> yuv(352 * 288 * 3 / 2);
    uint8_t *const planes[3] = {yuv.data(), yuv.data() + 352 * 288, yuv.data() + 352 * 288 * 5 / 4};
    const int strides[3] = {352, 176, 176};
    ConvertToYuv420(FrameView::of(composed), planes, strides);
    EXPECT_EQ(file.mid(headerEnd, 6), QByteArray("FRAME\n"));
    EXPECT_EQ(file.mid(headerEnd + 6, qsizetype(yuv.size())), QByteArray(reinterpret_cast<const char *>(yuv.data()), qsizetype(yuv.size())));

    // "-" writes the same stream to standard output; bad arguments are usage errors.
    const RunResult piped = runMake({QStringLiteral("frames"), vsa, QStringLiteral("--album"), QStringLiteral("0"),
                                     QStringLiteral("--out"), QStringLiteral("-")});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.out, file);
    for (const QStringList &bad : {QStringList{QStringLiteral("frames"), vsa, QStringLiteral("--out"), y4m},
                                   QStringList{QStringLiteral("frames"), vsa, QStringLiteral("--album"), QStringLiteral("x"),
                                               QStringLiteral("--out"), y4m}}) {
        EXPECT_EQ(runMake(bad).exitCode, 2) << bad.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(runMake({QStringLiteral("frames"), vsa, QStringLiteral("--album"), QStringLiteral("3"), QStringLiteral("--out"), y4m})
                  .exitCode,
              1);
}

TEST(CliMpegRun, DetailedSvcdPhotosMultiplexAtTheFirstAttempt)
{
    // Photos full of fine detail make the largest I pictures; the stream's first one must reach
    // the decoder before mplex's start-up delay runs out, without a second encode.
    QTemporaryDir dir;
    Project project;
    TAlbum *a = project.AddAlbum(QStringLiteral("detail"));
    for (int i = 0; i < 2; ++i) {
        QImage img(1600, 1200, QImage::Format_RGB32);
        QRandomGenerator rng(quint32(i + 1));
        for (int y = 0; y < img.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = rng.generate() | 0xFF000000u;
        }
        const QString file = dir.filePath(QStringLiteral("d%1.jpg").arg(i));
        ASSERT_TRUE(img.save(file, "JPEG", 95));
        auto photo = std::make_unique<TPhoto>();
        photo->FileName = file;
        photo->PhotoDelay = 2;
        photo->TransitionSpeed = 5;
        photo->TransitionStyle = QStringLiteral("交叉淡入");
        a->AddPhoto(std::move(photo));
    }
    const QString vsa = dir.filePath(QStringLiteral("detail.vsa"));
    ASSERT_TRUE(SaveProject(project, vsa).ok());
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    const QString log = dir.filePath(QStringLiteral("svcd.log"));
    const Make m = make({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out, QStringLiteral("--format"), QStringLiteral("svcd"),
                         QStringLiteral("--log"), log},
                        inWorkDir(dir.filePath(QStringLiteral("work"))));
    ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
    EXPECT_FALSE(readFile(log).contains("encoding the album again"));
    const DecodedVideo v = decodeVideo(out + QStringLiteral("/album_1.mpg"));
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.luma.size(), 50u + 20u + 50u);
}
