// Held photos in the moving-video stream: the pictures written by hand, the header fields that
// are rewritten, where a held photo's I picture goes, and whole encodes read back with
// libavcodec (picture types, groups of pictures, what a hold shows) and multiplexed by mplex.

#include "production/prodtestutil.h"

#include "common/testutil.h"
#include "production/discformat.h"
#include "production/tools/lavcsegment.h"
#include "production/tools/mpegpictures.h"
#include "production/tools/mpg2enc.h"
#include "production/tools/mplex.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

extern "C" {
#include <libavutil/frame.h>
}

using namespace vistrola;
using namespace vistrola::mpegvideo;
using namespace vistrola::test;

namespace {

// A photo-like picture: a gradient, shapes and fine noise (noise is what costs bits).
QImage photo(int w, int h, quint32 seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv(int(seed * 47 % 360), 150, 220));
    g.setColorAt(1, QColor::fromHsv(int(seed * 47 % 360 + 140) % 360, 190, 70));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 25; ++k) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360)), 170, int(rng.bounded(60, 255))));
        p.drawEllipse(QPointF(rng.bounded(double(w)), rng.bounded(double(h))), 5 + rng.bounded(w / 5.0), 5 + rng.bounded(h / 5.0));
    }
    p.end();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int n = int(rng.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255), std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

struct Format {
    const char *name;
    int format, frameRateCode, width, height, interlace;
    double fps;
};
const Format kVcdPal{"VCD PAL", kFormatVcd, kFrameRate25, 352, 288, 0, 25};
const Format kVcdNtsc{"VCD NTSC", kFormatVcd, kFrameRate2997, 352, 240, 0, 30000.0 / 1001};
const Format kSvcdPal{"SVCD PAL", kFormatSvcd, kFrameRate25, 480, 576, 0, 25};
const Format kSvcdNtscInterlaced{"SVCD NTSC interlaced", kFormatSvcd, kFrameRate2997, 480, 480, 2, 30000.0 / 1001};

VideoSettings settingsOf(const Format &f)
{
    VideoSettings s;
    s.format = f.format;
    s.frameRateCode = f.frameRateCode;
    s.width = f.width;
    s.height = f.height;
    AdvancedOptions o;
    o.InterlaceMode = f.interlace;
    s.options = EncoderOptions::make(o, f.frameRateCode == kFrameRate2997 ? TvStandard::Ntsc : TvStandard::Pal);
    return s;
}

// The album video's encoder set up for a format.
void setUp(TMpg2enc &enc, const Format &f)
{
    enc.Format = f.format;
    enc.FrameRateCode = f.frameRateCode;
    enc.Width = f.width;
    enc.Height = f.height;
}

AVFrame *yuvFrame(const QImage &image)
{
    AVFrame *f = av_frame_alloc();
    f->format = AV_PIX_FMT_YUV420P;
    f->width = image.width();
    f->height = image.height();
    av_frame_get_buffer(f, 0);
    ConvertToYuv420(FrameView::of(image), f->data, f->linesize);
    return f;
}

// Pictures per group of pictures, and whether each group starts with an I picture.
struct Groups {
    std::vector<int> sizes;
    bool startWithIntra = true;
};
Groups groupsOf(const QByteArray &stream)
{
    Groups g;
    bool first = false;
    for (const StartCode &c : FindStartCodes(stream)) {
        if (c.code == kGopStart) {
            g.sizes.push_back(0);
            first = true;
        } else if (c.code == kPictureStart && !g.sizes.empty()) {
            PictureHeader h;
            ReadPictureHeader(stream, c.offset, &h);
            if (first && h.type != kIntra)
                g.startWithIntra = false;
            first = false;
            ++g.sizes.back();
        }
    }
    return g;
}

// The photo with fine detail at the size of a disc frame: 2-pixel tiles of random brightness
// over it (the texture an intra matrix that quantises high frequencies coarsely loses).
QImage detailedPhoto(int w, int h, quint32 seed)
{
    QImage img = photo(w, h, seed);
    QRandomGenerator rng(seed + 100);
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            const int d = int(rng.bounded(61)) - 30;
            for (int yy = y; yy < std::min(y + 2, h); ++yy) {
                auto *line = reinterpret_cast<QRgb *>(img.scanLine(yy));
                for (int xx = x; xx < std::min(x + 2, w); ++xx) {
                    const QRgb c = line[xx];
                    line[xx] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                                    std::clamp(qBlue(c) + d, 0, 255));
                }
            }
        }
    }
    return img;
}

// Whether a sequence header of the stream loads its own intra quantiser matrix.
bool loadsIntraMatrix(const QByteArray &stream)
{
    for (const StartCode &c : FindStartCodes(stream)) {
        if (c.code == kSequenceHeader && c.offset + 12 <= stream.size() && ((std::uint8_t(stream[c.offset + 11]) >> 1) & 1))
            return true;
    }
    return false;
}

// An album's frames as the renderer hands them on: photo A held, a cross-fade, photo B held.
struct Album {
    QImage a, b;
    int hold = 0, fade = 12;
    std::vector<QImage> frames; // one per frame, holds sharing their picture

    Album(int w, int h, int holdFrames, QImage (*make)(int, int, quint32) = photo, int fadeFrames = 12)
        : a(make(w, h, 7)), b(make(w, h, 8)), hold(holdFrames), fade(fadeFrames)
    {
        for (int i = 0; i < hold; ++i)
            frames.push_back(a);
        for (int k = 1; k <= fade; ++k) {
            QImage f = a.copy();
            QPainter p(&f);
            p.setOpacity(double(k) / fade);
            p.drawImage(0, 0, b);
            p.end();
            frames.push_back(f);
        }
        for (int i = 0; i < hold; ++i)
            frames.push_back(b);
    }
    // Encodes the album the way the album video does: a hold as one picture added and repeated.
    QString encode(TMpg2enc &enc, const QString &path) const
    {
        QString why;
        if (!enc.OpenOutput(path, &why))
            return why;
        for (size_t i = 0; i < frames.size(); ++i) {
            const bool repeat = i > 0 && frames[i].constBits() == frames[i - 1].constBits();
            if (!(repeat ? enc.RepeatFrame(&why) : enc.AddFrame(FrameView::of(frames[i]), &why)))
                return why;
        }
        return enc.CloseOutput(&why) ? QString() : why;
    }
};

std::vector<std::uint8_t> lumaOf(const QImage &image)
{
    std::vector<std::uint8_t> y(size_t(image.width()) * size_t(image.height()));
    std::vector<std::uint8_t> u(y.size() / 4), v(y.size() / 4);
    uint8_t *const planes[3] = {y.data(), u.data(), v.data()};
    const int strides[3] = {image.width(), image.width() / 2, image.width() / 2};
    ConvertToYuv420(FrameView::of(image), planes, strides);
    return y;
}

} // namespace

TEST(MpegPictures, RepeatPictureShowsItsReferenceUnchanged)
{
    for (const Format &f : {kVcdPal, kSvcdPal, kSvcdNtscInterlaced}) {
        SCOPED_TRACE(f.name);
        const VideoSettings s = settingsOf(f);
        LavcSegment still(s);
        QString why;
        AVFrame *frame = yuvFrame(photo(f.width, f.height, 3));
        ASSERT_TRUE(still.open(RateFiguresOf(s).bufferBits, true, &why)) << why.toStdString();
        ASSERT_TRUE(still.sendStill(frame, true, still.finestLambda(), &why) && still.flush(&why)) << why.toStdString();
        av_frame_free(&frame);
        ASSERT_EQ(still.pictures().size(), 1u);
        QByteArray stream = still.pictures().front().bytes;
        qsizetype picture = -1;
        for (const StartCode &c : FindStartCodes(stream)) {
            if (c.code == kPictureStart && picture < 0)
                picture = c.offset;
        }
        ASSERT_GE(picture, 0);
        PictureCoding coding;
        EXPECT_EQ(ReadPictureCoding(stream, picture, &coding), f.format == kFormatSvcd);
        EXPECT_EQ(coding.progressiveFrame, f.interlace == 0);
        for (int k = 1; k <= 3; ++k)
            stream += RepeatPicture(f.format == kFormatSvcd, f.width, f.height, k, 0xFFFF, coding);
        stream += QByteArray("\x00\x00\x01\xB7", 4);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("repeat.mpg"));
        ASSERT_TRUE(writeFile(path, stream));
        const DecodedVideo v = decodeVideo(path);
        ASSERT_TRUE(v.ok);
        ASSERT_EQ(v.luma.size(), 4u);
        EXPECT_EQ(v.types, QStringLiteral("IPPP"));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(v.luma[size_t(k)], v.luma[0]) << k;
    }
}

TEST(MpegPictures, HeaderFieldsAreRewrittenInPlace)
{
    // A GOP header and a picture header as libavcodec writes them.
    QByteArray bytes("\x00\x00\x01\xB8\x00\x08\x00\x40\x00\x00\x01\x00\x00\x0F\xFF\xF8\x11", 17);
    const qsizetype picture = 8;
    SetTemporalReference(bytes, picture, 517);
    SetVbvDelay(bytes, picture, 12345);
    PictureHeader h;
    ASSERT_TRUE(ReadPictureHeader(bytes, picture, &h));
    EXPECT_EQ(h.temporalReference, 517);
    EXPECT_EQ(h.vbvDelay, 12345);
    EXPECT_EQ(h.type, kIntra);
    EXPECT_EQ(bytes[16], '\x11'); // what follows is untouched

    struct Case {
        std::int64_t frame;
        int fps;
        bool closed;
        int hours, minutes, seconds, pictures;
    } cases[] = {{3725, 25, true, 0, 2, 29, 0}, {107999, 30, false, 0, 59, 59, 29}, {0, 25, true, 0, 0, 0, 0}};
    for (const Case &c : cases) {
        SetGopHeader(bytes, 0, c.frame, c.fps, c.closed);
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + 4;
        const std::uint32_t word = (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        EXPECT_EQ(int(word >> 31), 0) << c.frame;              // drop_frame_flag
        EXPECT_EQ(int((word >> 26) & 31), c.hours) << c.frame;
        EXPECT_EQ(int((word >> 20) & 63), c.minutes) << c.frame;
        EXPECT_EQ(int((word >> 19) & 1), 1) << c.frame;        // marker
        EXPECT_EQ(int((word >> 13) & 63), c.seconds) << c.frame;
        EXPECT_EQ(int((word >> 7) & 63), c.pictures) << c.frame;
        EXPECT_EQ(bool((word >> 6) & 1), c.closed) << c.frame;
        EXPECT_EQ(int((word >> 5) & 1), 0) << c.frame;         // broken_link
    }
}

TEST(HoldLayout, CopiesEveryGroupAndTheBudgetFitsExactly)
{
    const struct {
        int frames, first, maxGop;
        std::vector<int> positions;
    } layouts[] = {{50, 5, 15, {5, 20, 35}}, {50, 0, 15, {0, 15, 30, 45}}, {54, 0, 18, {0, 18, 36}}, {4, 5, 15, {}}};
    for (const auto &c : layouts)
        EXPECT_EQ(HoldCopyPositions(c.frames, c.first, c.maxGop), c.positions) << c.frames << " " << c.first;

    // A VCD buffer nearly empty after a transition.
    const VbvModel vbv(311297, 46000, 20000);
    const std::vector<int> copies = HoldCopyPositions(50, 8, 15);
    for (const bool refillAfter : {false, true}) {
        SCOPED_TRACE(refillAfter);
        const double budget = HoldIntraBudget(vbv, copies, 50, 1200, 40000, refillAfter);
        EXPECT_GT(budget, 200000);
        EXPECT_LT(budget, 311297);
        EXPECT_TRUE(HoldPictureFits(vbv, copies, 50, 1200, budget, 40000, refillAfter));
        EXPECT_FALSE(HoldPictureFits(vbv, copies, 50, 1200, budget + 2000, 40000, refillAfter));
    }
    // Right after the transition there is no room for a good picture.
    EXPECT_LT(HoldIntraBudget(vbv, HoldCopyPositions(50, 0, 15), 50, 1200, 40000, false), 70000);
}

TEST(HeldPhotos, AHoldIsOnePictureAfterItsFirstMoments)
{
    // The detailed album's held VCD pictures carry an intra matrix of their own, which the
    // transitions' sequence headers then drop again: the repeats must show the same picture.
    const std::pair<Format, bool> cases[] = {{kVcdPal, false}, {kVcdNtsc, false}, {kSvcdPal, false}, {kVcdPal, true}, {kSvcdPal, true}};
    for (const auto &[f, detailed] : cases) {
        SCOPED_TRACE(std::string(f.name) + (detailed ? " detailed" : ""));
        const int second = int(std::lround(f.fps));
        // After a fade of 33 frames the second photo's hold starts late in a group: its first
        // I picture, made as the group ends, finds the buffer fuller than its copies can.
        const Album album(f.width, f.height, 3 * second, detailed ? detailedPhoto : photo, detailed ? 33 : 12);
        TMpg2enc enc;
        setUp(enc, f);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("album.m1v"));
        ASSERT_EQ(album.encode(enc, path), QString());
        const DecodedVideo v = decodeVideo(path);
        ASSERT_TRUE(v.ok);
        ASSERT_EQ(v.luma.size(), album.frames.size());

        // Every group starts with an I picture and holds at most 15 (PAL) or 18 (NTSC).
        if (detailed && f.format == kFormatVcd) {
            EXPECT_TRUE(loadsIntraMatrix(readFile(path)));
        }
        const Groups groups = groupsOf(readFile(path));
        EXPECT_TRUE(groups.startWithIntra);
        EXPECT_LE(*std::max_element(groups.sizes.begin(), groups.sizes.end()), f.frameRateCode == kFrameRate2997 ? 18 : 15);

        // After its first second a hold shows its last picture, or, once per group of pictures,
        // the I picture that picture refines, at most 1 dB worse; both close to the photo.
        for (const auto &[start, picture] : {std::pair{0, &album.a}, std::pair{album.hold + album.fade, &album.b}}) {
            const std::vector<std::uint8_t> source = lumaOf(*picture);
            const auto &final = v.luma[size_t(start + album.hold - 1)];
            const double best = lumaPsnr(final, source);
            EXPECT_GT(best, detailed ? 34.0 : 40.0);
            std::set<std::vector<std::uint8_t>> shown;
            for (int i = start + second; i < start + album.hold; ++i) {
                shown.insert(v.luma[size_t(i)]);
                EXPECT_GT(lumaPsnr(v.luma[size_t(i)], source), best - 1.0) << i;
            }
            EXPECT_LE(shown.size(), 2u);
            // ... nor falls more than 1 dB below any frame of the hold before it (a first I
            // picture made while the group ends must not be better than the copies after it) ...
            double before = 0;
            for (int i = start; i < start + album.hold; ++i) {
                const double psnr = lumaPsnr(v.luma[size_t(i)], source);
                if (i >= start + second) {
                    EXPECT_GT(psnr, before - 1.0) << i;
                }
                before = std::max(before, psnr);
            }
            // ... and no frame of it after the first is worse than the first.
            for (int i = start + 1; i < start + album.hold; ++i)
                EXPECT_GE(lumaPsnr(v.luma[size_t(i)], source) + 0.01, lumaPsnr(v.luma[size_t(start)], source)) << i;
        }
        // The held frames repeat pictures already sent: the stream stays within the format's
        // peak rate.
        const double seconds = double(album.frames.size()) / f.fps;
        EXPECT_LT(double(QFileInfo(path).size()) * 8 / seconds, double(RateFiguresOf(settingsOf(f)).maxRate));
    }
}

TEST(HeldPhotos, TransitionsFromSmoothPhotosMayUseTheFinestQuantiser)
{
    // A dark, smooth photo's I picture stays far below its budget: the fade leaving it is
    // encoded with quantiser 1 allowed. A detailed photo fills the buffer before the finest
    // quantiser: the fade leaving it is coded no finer than its held I picture.
    const auto dark = [](int w, int h, quint32 seed) {
        QImage img(w, h, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, w, h);
        g.setColorAt(0, QColor::fromHsv(int(seed * 47 % 360), 120, 40));
        g.setColorAt(1, QColor::fromHsv(int(seed * 47 % 360 + 140) % 360, 90, 12));
        p.fillRect(img.rect(), g);
        p.end();
        return img;
    };
    struct Case {
        Format f;
        QImage (*make)(int, int, quint32);
        bool finest;
    };
    const Case cases[] = {{kVcdPal, +dark, true}, {kSvcdPal, +dark, true}, {kVcdPal, detailedPhoto, false}, {kSvcdPal, detailedPhoto, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f.name) + (c.finest ? " dark" : " detailed"));
        const Album album(c.f.width, c.f.height, 2 * int(std::lround(c.f.fps)), c.make);
        TMpg2enc enc;
        setUp(enc, c.f);
        QStringList notes;
        enc.OnDebug = [&notes](const QString &msg, int) { notes << msg; };
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("album.m1v"));
        ASSERT_EQ(album.encode(enc, path), QString());
        EXPECT_EQ(notes.filter(QStringLiteral("finest quantiser 1")).size(), c.finest ? 1 : 0) << notes.join(u'\n').toStdString();
        const QRegularExpression coarser(QStringLiteral("finest quantiser ([3-9]|[12][0-9]|3[01])$"));
        EXPECT_EQ(notes.filter(coarser).size(), c.finest ? 0 : 1) << notes.join(u'\n').toStdString();
        const DecodedVideo v = decodeVideo(path);
        ASSERT_TRUE(v.ok);
        EXPECT_EQ(v.luma.size(), album.frames.size());
    }
}

TEST(HeldPhotos, FramesThatConvertEqualAreOneHold)
{
    // A photo and a copy one blue step lighter in one pixel, handed in alternately as new
    // frames: after the conversion to YUV they are one picture, so they are one hold.
    const Format f = kVcdPal;
    const QImage a = photo(f.width, f.height, 11);
    QImage b = a.copy();
    const QRgb c = b.pixel(100, 100);
    b.setPixel(100, 100, qRgb(qRed(c), qGreen(c), qBlue(c) < 255 ? qBlue(c) + 1 : qBlue(c) - 1));
    ASSERT_EQ(lumaOf(a), lumaOf(b));
    TMpg2enc enc;
    setUp(enc, f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hold.m1v"));
    QString why;
    ASSERT_TRUE(enc.OpenOutput(path, &why)) << why.toStdString();
    const int frames = 75;
    for (int i = 0; i < frames; ++i)
        ASSERT_TRUE(enc.AddFrame(FrameView::of(i % 2 ? b : a), &why)) << why.toStdString();
    ASSERT_TRUE(enc.CloseOutput(&why)) << why.toStdString();
    const DecodedVideo v = decodeVideo(path);
    ASSERT_TRUE(v.ok);
    ASSERT_EQ(v.luma.size(), size_t(frames));
    // The ordinary encode would show a new I picture every group of pictures.
    std::set<std::vector<std::uint8_t>> shown(v.luma.begin() + 25, v.luma.end());
    EXPECT_LE(shown.size(), 2u);
}

TEST(HeldPhotos, StreamsMultiplexWithRegularTimeStamps)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mplex"));
    QTemporaryDir dir;
    const QString silence = dir.filePath(QStringLiteral("a.mp2"));
    ASSERT_TRUE(WriteSilentMp2(silence, 8).ok());
    for (const Format &f : {kVcdPal, kSvcdPal}) {
        SCOPED_TRACE(f.name);
        const Album album(f.width, f.height, 75);
        TMpg2enc enc;
        setUp(enc, f);
        const QString video = dir.filePath(QStringLiteral("v.m1v"));
        const QString stream = dir.filePath(QStringLiteral("a.mpg"));
        ASSERT_EQ(album.encode(enc, video), QString());
        Tmplex mplex;
        mplex.Format = f.format;
        mplex.AddInput(video);
        mplex.AddInput(silence);
        const ToolResult muxed = mplex.StartMux(stream);
        ASSERT_TRUE(muxed.ok()) << muxed.reason.toStdString();
        const DecodedVideo v = decodeVideo(stream);
        ASSERT_TRUE(v.ok);
        ASSERT_EQ(v.luma.size(), album.frames.size());
        // The pictures that carry a time stamp sit exactly on the frame grid.
        int stamped = 0;
        for (size_t i = 0; i < v.seconds.size(); ++i) {
            if (v.seconds[i] < 0)
                continue;
            ++stamped;
            EXPECT_NEAR(v.seconds[i], v.seconds[0] + double(i) / f.fps, 0.002) << i;
        }
        EXPECT_GT(stamped, 10);
    }
}
