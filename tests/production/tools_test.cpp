// The tool components: settings record, output parsers, the video encoder and the multiplexer,
// with every stream read back by libavformat.

#include "production/prodtestutil.h"

#include "common/testutil.h"
#include "production/discformat.h"
#include "production/tools/audioutil.h"
#include "production/tools/filecopy.h"
#include "production/tools/mp4writer.h"
#include "production/tools/mpg2enc.h"
#include "production/tools/mplex.h"
#include "production/tools/streamcheck.h"
#include "production/tools/toollog.h"
#include "production/tools/videobackend.h"
#include "production/workfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <numeric>
#include <set>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

QImage testFrame(int w, int h, int i)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(40 + i % 200, 90, 160));
    QPainter p(&img);
    p.fillRect((i * 7) % w, h / 3, w / 5, h / 4, Qt::yellow);
    return img;
}

// Encodes `frames` frames and returns the error of the first failing call, or "".
QString encode(TMpg2enc &enc, const QString &path, int frames, int pauseEveryMs = 0)
{
    QString why;
    if (!enc.OpenOutput(path, &why))
        return why;
    for (int i = 0; i < frames; ++i) {
        if (!enc.AddFrame(FrameView::of(testFrame(enc.Width, enc.Height, i / 3)), &why))
            return why;
        if (pauseEveryMs && i % 7 == 0)
            QThread::msleep(pauseEveryMs);
    }
    return enc.CloseOutput(&why) ? QString() : why;
}

} // namespace

TEST(EncoderOptionsRecord, DefaultsAndEveryField)
{
    const EncoderOptions d = EncoderOptions::make(AdvancedOptions{}, TvStandard::Pal);
    ASSERT_EQ(d.bytes.size(), 108u);
    EXPECT_EQ(d.word(0), 2);
    EXPECT_EQ(d.quantisation(), 0);
    EXPECT_EQ(d.word(12), 100);
    EXPECT_EQ(d.interlaceMode(), 0);
    EXPECT_EQ(d.reduction4x4(), 1);
    EXPECT_EQ(d.reduction2x2(), 1);
    EXPECT_EQ(d.bytes[48], 0x70);
    EXPECT_EQ(d.quantisationReduction(), 1);
    EXPECT_EQ(d.noiseReduction(), 0);

    AdvancedOptions a{31, 5, 1, 2, 4, 3};
    const EncoderOptions e = EncoderOptions::make(a, TvStandard::Ntsc);
    EXPECT_EQ(e.bytes[8], 31);
    EXPECT_EQ(e.bytes[16], 2);
    EXPECT_EQ(e.bytes[24], 4);
    EXPECT_EQ(e.bytes[28], 3);
    EXPECT_EQ(e.bytes[48], 0x6E);
    EXPECT_EQ(e.bytes[96], 5);
    EXPECT_EQ(e.bytes[100], 1);
    // Every byte not listed is 0.
    const std::set<int> listed = {0, 8, 12, 16, 24, 28, 48, 96, 100};
    for (int i = 0; i < 108; ++i) {
        const bool inWord = listed.count(i - i % 4) && (i - i % 4) != 48;
        if (i != 48 && !inWord) {
            EXPECT_EQ(e.bytes[size_t(i)], 0) << "byte " << i;
        }
    }
}

TEST(EncoderOptionsRecord, ModePresets)
{
    AdvancedOptions o;
    ApplyModePreset(DiscMode::Svcd, o);
    EXPECT_EQ(o, (AdvancedOptions{0, 1, 0, 0, 4, 4}));
    ApplyModePreset(DiscMode::Vcd, o);
    EXPECT_EQ(o, (AdvancedOptions{0, 1, 0, 1, 1, 1}));
    ApplyModePreset(DiscMode::SvcdStills, o);
    EXPECT_EQ(o, (AdvancedOptions{0, 1, 0, 1, 1, 1}));
}

TEST(DiscFormats, Table)
{
    struct Row {
        DiscMode mode;
        int format, width, pal, ntsc, disc, menu;
    } rows[] = {
        {DiscMode::Vcd, 1, 352, 288, 240, 3, 6},
        {DiscMode::Svcd, 4, 480, 576, 480, 4, 7},
        {DiscMode::VcdStills, 6, 704, 576, 480, 3, 6},
        {DiscMode::SvcdStills, 7, 704, 576, 480, 4, 7},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(FormatOf(r.mode), r.format);
        EXPECT_EQ(FrameWidth(r.mode), r.width);
        EXPECT_EQ(FrameHeight(r.mode, TvStandard::Pal), r.pal);
        EXPECT_EQ(FrameHeight(r.mode, TvStandard::Ntsc), r.ntsc);
        EXPECT_EQ(DiscTypeOf(r.mode), r.disc);
        EXPECT_EQ(MenuFormatOf(r.mode), r.menu);
    }
    EXPECT_EQ(FrameRateCodeOf(TvStandard::Pal), 3);
    EXPECT_EQ(FrameRateCodeOf(TvStandard::Ntsc), 4);
    EXPECT_EQ(HoldRate(TvStandard::Ntsc), 30);
    EXPECT_EQ(MovieWavName(2, 3), QStringLiteral("vst_movie_2_3.wav"));
    EXPECT_EQ(ExportName(0), QStringLiteral("album_1.mpg"));
}

TEST(ToolOutput, MjpegtoolsLines)
{
    struct Row {
        const char *line;
        ToolLine::Level level;
        const char *tool, *text;
    } rows[] = {
        {"   INFO: [mplex] Selecting VCD output profile", ToolLine::Info, "mplex", "Selecting VCD output profile"},
        {"++ WARN: [mpeg2enc] Frame rate not 25", ToolLine::Warning, "mpeg2enc", "Frame rate not 25"},
        {"**ERROR: [mplex] Unable to open file nonexist.mp2 for reading.", ToolLine::Error, "mplex",
         "Unable to open file nonexist.mp2 for reading."},
        {"--DEBUG: [mplex] x", ToolLine::Debug, "mplex", "x"},
        {"Segmentation fault", ToolLine::Other, "", "Segmentation fault"},
        {"", ToolLine::Other, "", ""},
    };
    for (const Row &r : rows) {
        const ToolLine l = ParseToolLine(QString::fromUtf8(r.line));
        EXPECT_EQ(l.level, r.level) << r.line;
        EXPECT_EQ(l.tool, QString::fromUtf8(r.tool)) << r.line;
        EXPECT_EQ(l.text, QString::fromUtf8(r.text)) << r.line;
    }
}

TEST(ToolOutput, LinesSplitAcrossReads)
{
    LineSplitter s;
    EXPECT_EQ(s.feed("   INFO: [mplex] a\n**ERR"), QStringList{QStringLiteral("   INFO: [mplex] a")});
    EXPECT_EQ(s.feed("OR: [mplex] b\r"), QStringList{});
    EXPECT_EQ(s.feed("\nprogress 1\rprogress 2\r\n"),
              (QStringList{QStringLiteral("**ERROR: [mplex] b"), QStringLiteral("progress 1"), QStringLiteral("progress 2")}));
    EXPECT_EQ(s.feed("tail"), QStringList{});
    EXPECT_EQ(s.flush(), QStringList{QStringLiteral("tail")});
}

TEST(VideoEncoder, YuvConversionOfKnownColours)
{
    struct Row {
        QRgb rgb;
        int y, u, v;
    } rows[] = {{0xFF000000, 16, 128, 128}, {0xFFFFFFFF, 235, 128, 128}, {0xFFFF0000, 82, 90, 240},
                {0xFF0000FF, 41, 240, 110}, {0xFF808080, 126, 128, 128}};
    for (const Row &r : rows) {
        QImage img(4, 2, QImage::Format_RGB32);
        img.fill(r.rgb);
        uint8_t y[8], u[2], v[2];
        uint8_t *planes[3] = {y, u, v};
        const int strides[3] = {4, 2, 2};
        ConvertToYuv420(FrameView::of(img), planes, strides);
        EXPECT_EQ(y[0], r.y) << std::hex << r.rgb;
        EXPECT_EQ(y[7], r.y);
        EXPECT_EQ(u[1], r.u) << std::hex << r.rgb;
        EXPECT_EQ(v[1], r.v) << std::hex << r.rgb;
    }
}

TEST(VideoEncoder, MovingVideoFormatsReadBack)
{
    QTemporaryDir dir;
    struct Row {
        int format, rateCode, width, height;
        const char *codec;
        double fps;
    } rows[] = {
        {kFormatVcd, kFrameRate25, 352, 288, "mpeg1video", 25.0},
        {kFormatVcd, kFrameRate2997, 352, 240, "mpeg1video", 29.97},
        {kFormatSvcd, kFrameRate25, 480, 576, "mpeg2video", 25.0},
        {kFormatSvcd, kFrameRate2997, 480, 480, "mpeg2video", 29.97},
    };
    for (const Row &r : rows) {
        TMpg2enc enc;
        QStringList debug;
        enc.OnDebug = [&debug](const QString &m, int) { debug << m; };
        enc.Format = r.format;
        enc.FrameRateCode = r.rateCode;
        enc.Width = r.width;
        enc.Height = r.height;
        const QString path = dir.filePath(QStringLiteral("v%1_%2.m1v").arg(r.format).arg(r.rateCode));
        ASSERT_EQ(encode(enc, path, 40), QString());
        EXPECT_FALSE(QFileInfo::exists(PartPath(path)));
        const Probe p = probeFile(path);
        ASSERT_TRUE(p.ok);
        ASSERT_TRUE(p.video());
        EXPECT_EQ(p.video()->codec, QString::fromLatin1(r.codec));
        EXPECT_EQ(p.video()->width, r.width);
        EXPECT_EQ(p.video()->height, r.height);
        EXPECT_NEAR(p.video()->fps, r.fps, 0.01);
        EXPECT_EQ(p.video()->frames, 40);
        EXPECT_FALSE(debug.isEmpty());
    }
}

TEST(VideoEncoder, StillsThroughMpeg2encReadBack)
{
    QTemporaryDir dir;
    for (int format : {kFormatVcdStills, kFormatSvcdStills}) {
        TMpg2enc enc;
        enc.Format = format;
        enc.FrameRateCode = kFrameRate2997;
        enc.Width = 704;
        enc.Height = 480;
        // A "%" in the folder must not be taken as mpeg2enc's file-name pattern.
        QDir().mkpath(dir.filePath(QStringLiteral("100%d")));
        const QString path = dir.filePath(QStringLiteral("100%d/still_%1.m1v").arg(format));
        ASSERT_EQ(encode(enc, path, 3), QString());
        const Probe p = probeFile(path);
        ASSERT_TRUE(p.ok && p.video());
        EXPECT_EQ(p.video()->codec, format == kFormatVcdStills ? QStringLiteral("mpeg1video") : QStringLiteral("mpeg2video"));
        EXPECT_EQ(p.video()->width, 704);
        EXPECT_EQ(p.video()->height, 480);
        EXPECT_EQ(p.video()->frames, 3);
    }
}

TEST(VideoEncoder, SameBytesWhateverTheTiming)
{
    // Composing and encoding overlap on two threads; the stream must not depend on it.
    QTemporaryDir dir;
    QByteArray first;
    for (int pause : {0, 3}) {
        TMpg2enc enc;
        enc.Width = 352;
        enc.Height = 288;
        const QString path = dir.filePath(QStringLiteral("t%1.m1v").arg(pause));
        ASSERT_EQ(encode(enc, path, 60, pause), QString());
        const QByteArray bytes = readFile(path);
        ASSERT_FALSE(bytes.isEmpty());
        if (first.isEmpty())
            first = bytes;
        else
            EXPECT_TRUE(bytes == first);
    }
}

TEST(VideoEncoder, RefusalsLeaveNoFile)
{
    QTemporaryDir dir;
    TMpg2enc enc;
    enc.Width = 352;
    enc.Height = 288;
    QString why;
    // A folder that does not exist.
    EXPECT_FALSE(enc.OpenOutput(dir.filePath(QStringLiteral("no/such/a.m1v")), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("cannot create")));
    // A frame of the wrong size.
    const QString path = dir.filePath(QStringLiteral("a.m1v"));
    ASSERT_TRUE(enc.OpenOutput(path, &why));
    EXPECT_FALSE(enc.AddFrame(FrameView::of(testFrame(100, 100, 0)), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("100x100")));
    // An abandoned stream is removed.
    ASSERT_TRUE(enc.AddFrame(FrameView::of(testFrame(352, 288, 0)), &why));
    enc.AbortOutput();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(PartPath(path)));
    // Closing without frames is no stream.
    ASSERT_TRUE(enc.OpenOutput(path, &why));
    EXPECT_FALSE(enc.CloseOutput(&why));
    EXPECT_FALSE(QFileInfo::exists(path));
    // An unusable size is refused before anything is written.
    enc.Width = 351;
    EXPECT_FALSE(enc.OpenOutput(path, &why));
}

TEST(VideoEncoder, StillsWithoutMpeg2encOnThePath)
{
    QTemporaryDir dir, bin;
    PathOverride path(bin.path(), false);
    TMpg2enc enc;
    enc.Format = kFormatVcdStills;
    enc.Width = 704;
    enc.Height = 576;
    QString why;
    EXPECT_FALSE(enc.OpenOutput(dir.filePath(QStringLiteral("s.m1v")), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("mpeg2enc was not found on the PATH"))) << why.toStdString();
}

namespace {

struct MuxFixture {
    QTemporaryDir dir;
    QString video, audio;

    MuxFixture(int format, int rateCode, int w, int h, int frames = 30)
    {
        TMpg2enc enc;
        enc.Format = format;
        enc.FrameRateCode = rateCode;
        enc.Width = w;
        enc.Height = h;
        video = dir.filePath(QStringLiteral("v.m1v"));
        audio = dir.filePath(QStringLiteral("a.mp2"));
        EXPECT_EQ(encode(enc, video, frames), QString());
        EXPECT_TRUE(WriteSilentMp2(audio, 2).ok());
    }
};

} // namespace

TEST(FileCopy, CopiesEverythingAndReportsReadWriteErrorsAndCancel)
{
    QTemporaryDir dir;
    const QByteArray data(3 * (1 << 20) + 17, 'v');
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("in")), data));
    struct Case {
        const char *what;
        QString from;
        bool cancel;
        bool ok;
        const char *error;
    } cases[] = {
        {"a whole file", dir.filePath(QStringLiteral("in")), false, true, ""},
        {"cancelled after a chunk", dir.filePath(QStringLiteral("in")), true, false, "cancelled"},
        // Reading a process's memory at offset 0 fails with an I/O error: a read error, not an end.
        {"a read error", QStringLiteral("/proc/self/mem"), false, false, "cannot read /proc/self/mem"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile in(c.from);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(dir.filePath(QStringLiteral("out")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString error;
        EXPECT_EQ(CopyFileData(in, out, &error, [&] { return c.cancel; }), c.ok);
        out.close();
        if (c.ok) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            EXPECT_EQ(readFile(out.fileName()), data);
        } else {
            EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << error.toStdString();
        }
    }
}

TEST(Multiplexer, VcdAndSvcdProgramStreams)
{
    struct Row {
        int format, rate, w, h;
        const char *codec;
    } rows[] = {{kFormatVcd, kFrameRate25, 352, 288, "mpeg1video"}, {kFormatSvcd, kFrameRate2997, 480, 480, "mpeg2video"}};
    for (const Row &r : rows) {
        MuxFixture f(r.format, r.rate, r.w, r.h);
        Tmplex mux;
        QStringList info;
        mux.OnInfo = [&info](const QString &t) { info << t; };
        mux.AddInput(f.video);
        mux.AddInput(f.audio);
        mux.Format = r.format;
        // A "%" in the folder is not an output pattern.
        QDir().mkpath(f.dir.filePath(QStringLiteral("out%s")));
        const QString out = f.dir.filePath(QStringLiteral("out%s/album.mpg"));
        const ToolResult muxed = mux.StartMux(out);
        ASSERT_TRUE(muxed.ok()) << muxed.reason.toStdString();
        EXPECT_EQ(QDir(f.dir.filePath(QStringLiteral("out%s"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("album.mpg")});
        EXPECT_FALSE(info.isEmpty());
        const Probe p = probeFile(out);
        ASSERT_TRUE(p.ok && p.video() && p.audio());
        EXPECT_EQ(p.video()->codec, QString::fromLatin1(r.codec));
        EXPECT_EQ(p.video()->frames, 30);
        EXPECT_EQ(p.audio()->codec, QStringLiteral("mp2"));
        EXPECT_EQ(p.audio()->sampleRate, 44100);
        EXPECT_EQ(p.audio()->channels, 2);
    }
}

TEST(Multiplexer, InputsThatDoNotFitTheFormatAreRefused)
{
    MuxFixture vcd(kFormatVcd, kFrameRate25, 352, 288, 5);
    const QString wrongRate = vcd.dir.filePath(QStringLiteral("48k.mp2"));
    ASSERT_EQ(run(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                                             QStringLiteral("lavfi"), QStringLiteral("-i"),
                                             QStringLiteral("anullsrc=r=48000:cl=stereo"), QStringLiteral("-t"),
                                             QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("mp2"),
                                             QStringLiteral("-b:a"), QStringLiteral("224k"), wrongRate})
                  .exitCode,
              0);
    EXPECT_TRUE(Tmplex::CheckInputs(kFormatVcd, vcd.video, vcd.audio).isEmpty());
    EXPECT_TRUE(Tmplex::CheckInputs(kFormatVcd, vcd.video, wrongRate).contains(QStringLiteral("48000 Hz")));
    EXPECT_TRUE(Tmplex::CheckInputs(kFormatSvcd, vcd.video, vcd.audio).contains(QStringLiteral("needs MPEG-2")));
    EXPECT_TRUE(Tmplex::CheckInputs(kFormatVcd, vcd.audio, vcd.audio).contains(QStringLiteral("not an MPEG video")));

    Tmplex mux;
    mux.AddInput(vcd.video);
    mux.AddInput(wrongRate);
    const ToolResult refused = mux.StartMux(vcd.dir.filePath(QStringLiteral("x.mpg")));
    EXPECT_TRUE(refused.isFailed());
    EXPECT_FALSE(refused.started);
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("44100")));
}

TEST(Multiplexer, MissingFailingAndCancelledTool)
{
    MuxFixture f(kFormatVcd, kFrameRate25, 352, 288, 5);
    const QString out = f.dir.filePath(QStringLiteral("o.mpg"));
    const auto leftovers = [&f] {
        return QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    const QStringList inputsOnly = leftovers();
    QTemporaryDir bin;
    {
        // Not on the PATH: refused at the start with the reason.
        PathOverride path(bin.path(), false);
        Tmplex mux;
        mux.AddInput(f.video);
        mux.AddInput(f.audio);
        const ToolResult r = mux.StartMux(out);
        EXPECT_TRUE(r.isFailed());
        EXPECT_FALSE(r.started);
        EXPECT_TRUE(r.reason.contains(QStringLiteral("mplex was not found on the PATH"))) << r.reason.toStdString();
    }
    struct Case {
        const char *what;
        const char *script; // run in the output folder; "$6" is the output pattern
        const char *reason;
        const char *debug;
    } cases[] = {
        // Exit status 0 without a stream is still a failure.
        {"no stream", "echo '**ERROR: [mplex] something broke' >&2; exit 0", "no program stream", "something broke"},
        // Half a stream written, then a failure: nothing of it stays.
        {"half a stream", "p=$(printf \"$6\" 1); head -c 5000 /dev/zero > \"$p\"; "
                          "echo '**ERROR: [mplex] Frame data under-runs detected' >&2; exit 1",
         "mplex ended with exit status 1: Frame data under-runs detected", "Frame data under-runs detected"},
        // A piece that is not a program stream, with exit status 0.
        {"garbage", "p=$(printf \"$6\" 1); head -c 5000 /dev/urandom > \"$p\"", "no program stream", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PathOverride path(bin.path(), true);
        path.addScript(QStringLiteral("mplex"), c.script);
        Tmplex mux;
        mux.AddInput(f.video);
        mux.AddInput(f.audio);
        QStringList debug;
        mux.OnDebug = [&debug](const QString &t) { debug << t; };
        const ToolResult r = mux.StartMux(out);
        EXPECT_TRUE(r.isFailed());
        EXPECT_TRUE(r.started);
        EXPECT_TRUE(r.reason.contains(QString::fromUtf8(c.reason))) << r.reason.toStdString();
        EXPECT_EQ(mux.FrameDataLate(), r.reason.contains(QStringLiteral("under-runs")));
        if (c.debug) {
            EXPECT_TRUE(debug.contains(QString::fromUtf8(c.debug)));
        }
        EXPECT_EQ(leftovers(), inputsOnly);
    }
    {
        // A multiplexer that hangs is stopped on cancel; no stream.
        PathOverride path(bin.path(), true);
        path.addScript(QStringLiteral("mplex"), "exec sleep 60");
        Tmplex mux;
        mux.AddInput(f.video);
        mux.AddInput(f.audio);
        QElapsedTimer t;
        t.start();
        mux.cancelRequested = [&t] { return t.elapsed() > 300; };
        EXPECT_TRUE(mux.StartMux(out).isCancelled());
        EXPECT_LT(t.elapsed(), 10000);
        EXPECT_EQ(leftovers(), inputsOnly);
    }
}

TEST(StreamCheck, SilentAudioOfTheBuild)
{
    // The silent file made by the build: one second of 44100 Hz stereo MP2 at 224 kbit/s.
    const QString silent = SilentAudioPath();
    ASSERT_TRUE(QFileInfo::exists(silent)) << silent.toStdString();
    const AudioStreamInfo a = ScanAudioStream(silent);
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.version, 1);
    EXPECT_EQ(a.layer, 2);
    EXPECT_EQ(a.bitrateKbps, 224);
    EXPECT_EQ(a.sampleRate, 44100);
    EXPECT_EQ(a.channels, 2);
    EXPECT_EQ(a.bytes, QFileInfo(silent).size());
    const Probe p = probeFile(silent);
    ASSERT_TRUE(p.ok && p.audio());
    EXPECT_NEAR(p.audio()->seconds, 1.0, 0.05);
}

TEST(StreamCheck, VideoStartCodesAcrossReadBorders)
{
    // A sequence header, pictures whose start codes fall on and around the 1 MB border where a
    // file is read in pieces, and the end code: the same count from the bytes and from the file,
    // and from a stream of a few bytes.
    const QByteArray header("\x00\x00\x01\xB3\x16\x00\xF0\x13\xFF\xFF\xE0\x18", 12); // 352 x 240, 25 a second
    const QByteArray picture("\x00\x00\x01\x00\x00\x0F\xFF\xF8", 8);
    const QByteArray end("\x00\x00\x01\xB7", 4);
    QByteArray big = header;
    int placed = 0;
    for (const qsizetype at : {qsizetype(1000), qsizetype((1 << 20) - 10), qsizetype((1 << 20) - 2),
                               qsizetype((1 << 20) + 7), qsizetype((2 << 20) - 3), qsizetype((2 << 20) + 8)}) {
        ASSERT_GE(at, big.size());
        big.append(at - big.size(), '\x55');
        big += picture;
        ++placed;
    }
    big += end;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("v.m1v"));
    ASSERT_TRUE(writeFile(file, big));
    struct Case {
        const char *name;
        QByteArray bytes;
        int pictures;
    };
    const Case cases[] = {{"big", big, placed}, {"tiny", header + picture + end, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const VideoStreamInfo fromBytes = ScanVideoStream(c.bytes);
        EXPECT_TRUE(fromBytes.valid);
        EXPECT_EQ(fromBytes.width, 352);
        EXPECT_EQ(fromBytes.height, 240);
        EXPECT_EQ(fromBytes.frameRateCode, 3);
        EXPECT_EQ(fromBytes.pictures, c.pictures);
        EXPECT_TRUE(fromBytes.sequenceEnd);
    }
    const VideoStreamInfo fromFile = ScanVideoStream(file);
    EXPECT_EQ(fromFile.pictures, placed);
    EXPECT_TRUE(fromFile.sequenceEnd);
    EXPECT_EQ(fromFile.width, 352);
}

TEST(StreamCheck, VideoScanFindsEveryStartCodeAByteWalkFinds)
{
    // Streams dense with zeros and ones (start codes overlapping, next to each other, at the
    // ends and on the 1 MB read borders): the scan counts the pictures and sees the last code
    // exactly as a walk that tries every byte.
    auto byteWalk = [](const QByteArray &b, std::int64_t &pictures, int &last) {
        pictures = 0;
        last = -1;
        const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
        for (qsizetype i = 0; i + 3 < b.size();) {
            if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
                last = p[i + 3];
                pictures += p[i + 3] == 0;
                i += 4;
            } else {
                ++i;
            }
        }
    };
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const qsizetype size : {qsizetype(3), qsizetype(4), qsizetype(7), qsizetype(1000), qsizetype((1 << 20) + 5),
                                 qsizetype((2 << 20) + 21)}) {
        for (int round = 0; round < 3; ++round) {
            QByteArray b(size, '\0');
            for (qsizetype i = 0; i < size; ++i) {
                const std::uint32_t r = next() >> 24;
                b[i] = char(r < 150 ? 0 : r < 215 ? 1 : r < 235 ? 0xB7 : r & 0xFF);
            }
            std::int64_t pictures = 0;
            int last = -1;
            byteWalk(b, pictures, last);
            const VideoStreamInfo info = ScanVideoStream(b);
            EXPECT_EQ(info.pictures, pictures) << size;
            EXPECT_EQ(info.sequenceEnd, last == 0xB7) << size;
        }
    }
}

TEST(StreamCheck, ProgramStreamNeedsAPackHeaderAndAVideoPacketInItsFirst4MB)
{
    const QByteArray pack("\x00\x00\x01\xBA\x21\x00\x01\x00\x01\x80\x1B\x91", 12);
    const QByteArray audio("\x00\x00\x01\xC0\x00\x04\x55\x55\x55\x55", 10);
    const QByteArray video("\x00\x00\x01\xE0\x00\x04\x55\x55\x55\x55", 10);
    const QByteArray filler(5 << 20, '\x55');
    struct Case {
        const char *name;
        QByteArray bytes;
        bool stream;
    };
    const Case cases[] = {
        {"video packet after an audio packet", pack + audio + video + filler, true},
        {"audio packets only", pack + audio + audio, false},
        {"no pack header", video + pack + video, false},
        {"video packet past the first 4 MB", pack + audio + filler + video, false},
        {"empty", QByteArray(), false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("s.mpg"));
        ASSERT_TRUE(writeFile(file, c.bytes));
        EXPECT_EQ(LooksLikeProgramStream(file), c.stream);
    }
}

// The writer converts pictures on the caller's thread and encodes them on its own. A long hold
// first keeps the encoder thread busy while the next pictures, more than the writer keeps
// converted, are given at once; each picture must come back in order, as often as it was given.
TEST(Mp4Writer, PicturesAndRepeatsReachTheFileInOrder)
{
    QTemporaryDir dir;
    Mp4Settings settings;
    settings.width = 320;
    settings.height = 240;
    settings.audioRate = 44100;
    Mp4Writer writer(settings);
    const QString path = dir.filePath(QStringLiteral("order.mp4"));
    QString why;
    ASSERT_TRUE(writer.open(path, {{QStringLiteral("一"), 0, 0}}, &why)) << why.toStdString();
    const std::vector<int> shown = {40, 1, 1, 1, 1, 3, 1, 5, 1, 1, 2, 1};
    const std::vector<std::int16_t> silence(size_t(44100 / 25) * 2, 0);
    std::vector<int> expected; // the grey level of every frame
    for (size_t k = 0; k < shown.size(); ++k) {
        const int grey = 20 + 18 * int(k);
        QImage picture(settings.width, settings.height, QImage::Format_RGB32);
        picture.fill(QColor(grey, grey, grey));
        for (int i = 0; i < shown[k]; ++i) {
            ASSERT_TRUE(i == 0 ? writer.addFrame(FrameView::of(picture), &why) : writer.repeatFrame(&why)) << why.toStdString();
            ASSERT_TRUE(writer.addAudio(silence.data(), 44100 / 25, &why)) << why.toStdString();
            expected.push_back(grey);
        }
        picture.fill(Qt::black); // the writer has its own copy
    }
    EXPECT_EQ(writer.framesAdded(), std::int64_t(expected.size()));
    writer.setChapter(0, 0, writer.framesAdded());
    ASSERT_TRUE(writer.close(&why)) << why.toStdString();

    const DecodedVideo v = decodeVideo(path);
    ASSERT_TRUE(v.ok);
    ASSERT_EQ(v.luma.size(), expected.size());
    for (size_t f = 0; f < expected.size(); ++f) {
        const double mean = std::accumulate(v.luma[f].begin(), v.luma[f].end(), 0.0) / double(v.luma[f].size());
        EXPECT_NEAR(mean, 16 + 219.0 * expected[f] / 255, 2.0) << "frame " << f;
    }
}

TEST(Mp4Writer, RefusalsAndStoppingWithWorkQueued)
{
    QTemporaryDir dir;
    Mp4Settings settings;
    settings.width = 320;
    settings.height = 240;
    QString why;
    Mp4Writer writer(settings);
    EXPECT_FALSE(writer.repeatFrame(&why));
    ASSERT_TRUE(writer.open(dir.filePath(QStringLiteral("stop.mp4")), {}, &why)) << why.toStdString();
    EXPECT_FALSE(writer.repeatFrame(&why)); // nothing to repeat yet
    QImage wrongSize(160, 120, QImage::Format_RGB32);
    wrongSize.fill(Qt::gray);
    EXPECT_FALSE(writer.addFrame(FrameView::of(wrongSize), &why));
    // Stopped while the encoder thread still has pictures queued: it ends at once, and the
    // writer takes nothing more.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(writer.addFrame(FrameView::of(testFrame(settings.width, settings.height, i)), &why)) << why.toStdString();
    writer.abort();
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.addFrame(FrameView::of(testFrame(settings.width, settings.height, 0)), &why));
    EXPECT_FALSE(writer.close(&why));
}
