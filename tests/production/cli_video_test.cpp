// vistrola-make video end to end with the real renderer: the MP4 read back with libavformat
// (streams, size, chapters, lengths, the index first), its pictures against `frames --size`,
// Ctrl-C, and the usage errors.

#include "production/prodtestutil.h"

#include "common/makerun.h"
#include "common/testutil.h"
#include "model/project.h"
#include "model/projectfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

using namespace vistrola;
using namespace vistrola::test;

namespace {

// What readMp4 reads from an MP4's header. ok stays false, and every other field keeps its
// default, when the file cannot be opened or its streams cannot be probed. With more than one
// video or audio stream, the last of each kind fills the fields. chapterStart and chapterEnd are
// in seconds, in the same order as chapters.
struct Mp4Facts {
    bool ok = false;
    QString videoCodec, profile, pixelFormat;
    int width = 0, height = 0;
    // True only when primaries, transfer, matrix and range all say BT.709 with limited (MPEG)
    // range.
    bool bt709 = false;
    QString audioCodec;
    int sampleRate = 0, channels = 0;
    double duration = 0;
    QStringList chapters;
    std::vector<double> chapterStart, chapterEnd;
};

// Opens the file with libavformat, probes its streams, then copies the video stream's codec,
// profile, pixel format, size and colour description, the audio stream's codec, rate and channels,
// the container length and each chapter's title and times.
Mp4Facts readMp4(const QString &path)
{
    Mp4Facts f;
    AVFormatContext *fmt = nullptr;
    if (avformat_open_input(&fmt, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return f;
    if (avformat_find_stream_info(fmt, nullptr) >= 0) {
        f.ok = true;
        // The container duration is in AV_TIME_BASE units, so dividing gives seconds.
        f.duration = fmt->duration / double(AV_TIME_BASE);
        for (unsigned i = 0; i < fmt->nb_streams; ++i) {
            const AVCodecParameters *p = fmt->streams[i]->codecpar;
            if (p->codec_type == AVMEDIA_TYPE_VIDEO) {
                f.videoCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
                f.profile = QString::fromLatin1(avcodec_profile_name(p->codec_id, p->profile));
                f.pixelFormat = QString::fromLatin1(av_get_pix_fmt_name(AVPixelFormat(p->format)));
                f.width = p->width;
                f.height = p->height;
                f.bt709 = p->color_primaries == AVCOL_PRI_BT709 && p->color_trc == AVCOL_TRC_BT709
                          && p->color_space == AVCOL_SPC_BT709 && p->color_range == AVCOL_RANGE_MPEG;
            } else if (p->codec_type == AVMEDIA_TYPE_AUDIO) {
                f.audioCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
                f.sampleRate = p->sample_rate;
                f.channels = p->ch_layout.nb_channels;
            }
        }
        for (unsigned i = 0; i < fmt->nb_chapters; ++i) {
            const AVChapter *c = fmt->chapters[i];
            const AVDictionaryEntry *t = av_dict_get(c->metadata, "title", nullptr, 0);
            // A chapter without a title gets an empty string, which keeps the three chapter lists
            // the same length.
            f.chapters << (t ? QString::fromUtf8(t->value) : QString());
            // Chapter times count in the chapter's own time base; for example, start 2400 at
            // 1/1000 gives 2.4 s.
            f.chapterStart.push_back(c->start * av_q2d(c->time_base));
            f.chapterEnd.push_back(c->end * av_q2d(c->time_base));
        }
    }
    // Reached whenever the open succeeded, including when probing the streams failed.
    avformat_close_input(&fmt);
    return f;
}

// The luma planes of a YUV4MPEG file.
std::vector<std::vector<std::uint8_t>> readY4mLuma(const QString &path, int *width, int *height)
{
    std::vector<std::vector<std::uint8_t>> frames;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return frames;
    // The header is split on spaces; only the W and H tags are read (for example "W854" gives
    // 854), and if either is missing the caller's value is left as it was.
    const QList<QByteArray> header = f.readLine().trimmed().split(' ');
    for (const QByteArray &h : header) {
        if (h.startsWith('W'))
            *width = h.mid(1).toInt();
        if (h.startsWith('H'))
            *height = h.mid(1).toInt();
    }
    // A 4:2:0 frame holds a full luma plane and two quarter-size chroma planes, size * 3 / 2 bytes
    // in all; 854x480 gives 409920 luma bytes and 614880 per frame.
    const qint64 size = qint64(*width) * *height;
    while (!f.atEnd()) {
        // A frame line other than a bare "FRAME\n", or a short last picture, ends the read and
        // returns the frames complete so far.
        if (f.readLine() != "FRAME\n")
            break;
        const QByteArray picture = f.read(size * 3 / 2);
        if (picture.size() != size * 3 / 2)
            break;
        // Only the luma plane is kept; the chroma bytes are skipped.
        frames.emplace_back(picture.begin(), picture.begin() + size);
    }
    return frames;
}

} // namespace

TEST(CliVideo, ProjectAsOneMp4WithChaptersMusicAndTheFramesOfFrames)
{
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    // 1.5 s of 44100 Hz mono, shorter than album 1's 2.4 s, so it must be repeated to cover the
    // album.
    ASSERT_TRUE(makeTone(song, 1.5, 44100, 1, QStringLiteral("libmp3lame")));
    // Album 1: 2 photos of 1 s and a 10-frame cross-fade (60 frames, 2.4 s), its music listed
    // twice and cut; album 2: 1 photo of 1 s without music (25 frames, 1 s of silence).
    const QString vsa = photoProject(dir.path(), {2, 1}, 1, song);
    const QString mp4 = dir.filePath(QStringLiteral("out/trip.mp4"));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    const QString work = dir.filePath(QStringLiteral("work"));
    const QString log = dir.filePath(QStringLiteral("video.log"));
    // The 480p size is expected to give the 854x480 picture checked below.
    const Make m = make({QStringLiteral("video"), vsa, QStringLiteral("--out"), mp4, QStringLiteral("--size"),
                         QStringLiteral("480p"), QStringLiteral("--log"), log}, inWorkDir(work));
    ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
    EXPECT_TRUE(m.out.contains(mp4));
    EXPECT_TRUE(noPartFiles(dir.filePath(QStringLiteral("out"))));
    EXPECT_TRUE(QString::fromUtf8(readFile(log)).contains(QStringLiteral("MP4 Debug:")));

    const Mp4Facts f = readMp4(mp4);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.videoCodec, QStringLiteral("h264"));
    EXPECT_EQ(f.profile, QStringLiteral("High"));
    EXPECT_EQ(f.pixelFormat, QStringLiteral("yuv420p"));
    EXPECT_EQ(f.width, 854);
    EXPECT_EQ(f.height, 480);
    EXPECT_TRUE(f.bt709);
    EXPECT_EQ(f.audioCodec, QStringLiteral("aac"));
    EXPECT_EQ(f.sampleRate, 48000);
    EXPECT_EQ(f.channels, 2);
    // 2.4 s for album 1 plus 1 s for album 2.
    EXPECT_NEAR(f.duration, 3.4, 0.05);
    // One chapter per album, named by its number.
    ASSERT_EQ(f.chapters, (QStringList{QStringLiteral("相册 1"), QStringLiteral("相册 2")}));
    EXPECT_NEAR(f.chapterStart[0], 0.0, 0.001);
    EXPECT_NEAR(f.chapterEnd[0], 2.4, 0.001);
    EXPECT_NEAR(f.chapterStart[1], 2.4, 0.001);
    EXPECT_NEAR(f.chapterEnd[1], 3.4, 0.001);

    // The index comes before the pictures, so the file plays while it streams.
    const QByteArray head = readFile(mp4).left(1 << 20);
    // Only the first MiB is searched; "moov" must be found there, and earlier than "mdat".
    ASSERT_GE(head.indexOf("moov"), 0);
    EXPECT_LT(head.indexOf("moov"), head.indexOf("mdat"));

    const Probe p = probeFile(mp4);
    ASSERT_TRUE(p.ok && p.video() && p.audio());
    // 60 frames of album 1 plus 25 of album 2.
    EXPECT_EQ(p.video()->frames, 85);
    EXPECT_NEAR(p.video()->fps, 25.0, 0.01);
    // The music ends with the video (the second album's silence included).
    EXPECT_NEAR(p.audio()->seconds, 3.4, 0.05);
    const std::vector<float> sound = decodeAudio(mp4);
    // Sample indices below count 48000 per second, and more than 3 s are needed so the late window
    // fits.
    ASSERT_GT(sound.size(), size_t(48000 * 3));
    float early = 0, late = 0;
    // 0.1 s from 1.0 s, inside album 1 (0 to 2.4 s).
    for (size_t i = 48000; i < 48000 + 4800; ++i)
        early = std::max(early, std::abs(sound[i]));
    // 0.1 s from 2.5 s, just after album 2 starts at 2.4 s.
    for (size_t i = 2 * 48000 + 48000 / 2; i < 2 * 48000 + 48000 / 2 + 4800; ++i)
        late = std::max(late, std::abs(sound[i]));
    EXPECT_GT(early, 0.05f); // the tone plays (1/8 of full scale in the MP3)
    EXPECT_LT(late, 0.005f); // album 2 is silent

    // One hold frame and one transition frame against the frames vistrola-make frames gives.
    const QString y4m = dir.filePath(QStringLiteral("album0.y4m"));
    // The reference pictures for album 0 at the same size, written by the `frames` subcommand.
    const Make fr = make({QStringLiteral("frames"), vsa, QStringLiteral("--album"), QStringLiteral("0"),
                          QStringLiteral("--size"), QStringLiteral("480p"), QStringLiteral("--out"), y4m}, inWorkDir(work));
    ASSERT_EQ(fr.exitCode, 0) << fr.err.toStdString();
    int w = 0, h = 0;
    const auto expected = readY4mLuma(y4m, &w, &h);
    // All of album 1: 25 hold, 10 transition, 25 hold.
    ASSERT_EQ(expected.size(), size_t(60));
    EXPECT_EQ(w, 854);
    EXPECT_EQ(h, 480);
    const DecodedVideo v = decodeVideo(mp4);
    ASSERT_TRUE(v.ok);
    ASSERT_EQ(v.luma.size(), size_t(85));
    // Frame 20 is in the first photo's hold; frame 30 is in the cross-fade (frames 25 to 34),
    // which gets a lower bar.
    EXPECT_GT(lumaPsnr(v.luma[20], expected[20]), 38.0) << "hold";
    EXPECT_GT(lumaPsnr(v.luma[30], expected[30]), 33.0) << "transition";
}

TEST(CliVideo, CtrlCLeavesNothingUnderTheName)
{
    QTemporaryDir dir;
    // 30 photos held 20 s each, a long enough video for the interrupt to land while it is written.
    const QString vsa = photoProject(dir.path(), {30}, 20);
    const QString mp4 = dir.filePath(QStringLiteral("long.mp4"));
    // Interrupted once the file is being written.
    MakeOptions interruptOnceWriting = inWorkDir(dir.filePath(QStringLiteral("work")));
    interruptOnceWriting.interruptWhen = mp4 + QStringLiteral(".part");
    interruptOnceWriting.interruptDelayMs = 300;
    const Make m = make({QStringLiteral("video"), vsa, QStringLiteral("--out"), mp4, QStringLiteral("--size"),
                         QStringLiteral("720p")},
                        interruptOnceWriting);
    // 130 is the status for a run stopped by Ctrl-C (128 plus SIGINT's 2).
    EXPECT_EQ(m.exitCode, 130) << m.err.toStdString();
    // Neither the final name nor any .part file may remain after the interrupt.
    EXPECT_FALSE(QFileInfo::exists(mp4));
    EXPECT_TRUE(noPartFiles(dir.path()));
}

// Usage errors give status 2; an album index out of range or a missing output folder gives status
// 1; none of these writes the MP4.
TEST(CliVideo, UsageErrorsAndFailures)
{
    QTemporaryDir dir;
    // One photo of 1 s without music.
    const QString vsa = photoProject(dir.path(), {1}, 1);
    const QString mp4 = dir.filePath(QStringLiteral("x.mp4"));
    const QString work = dir.filePath(QStringLiteral("work"));
    struct Case {
        QStringList args;
        int status;
        const char *says;
    } cases[] = {
        {{vsa}, 2, "--out"},
        {{vsa, "--out", mp4, "--size", "1440p"}, 2, "--size"},
        {{vsa, "--out", mp4, "--fps", "24"}, 2, "--fps"},
        {{vsa, "--out", mp4, "--album", "x"}, 2, "--album"},
        {{vsa, "--out", mp4, "--album", "3"}, 1, "albums"},
        {{vsa, "--out", dir.filePath("none/x.mp4")}, 1, "does not exist"},
    };
    for (const Case &c : cases) {
        const Make m = make(QStringList{QStringLiteral("video")} + c.args, inWorkDir(work));
        EXPECT_EQ(m.exitCode, c.status) << c.args.join(' ').toStdString() << m.err.toStdString();
        EXPECT_TRUE(m.err.contains(QString::fromLatin1(c.says))) << m.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(mp4));
    // A photo that cannot be read stops the run with nothing written.
    writeFile(dir.filePath(QStringLiteral("p0.jpg")), "not a JPEG");
    // The photo file is overwritten with bytes that are no JPEG before this run.
    const Make bad = make({QStringLiteral("video"), vsa, QStringLiteral("--out"), mp4}, inWorkDir(work));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(mp4));
    // Searched over the whole temporary folder, the work folder included.
    EXPECT_TRUE(noPartFiles(dir.path()));
}
