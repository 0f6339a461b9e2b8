// Production benchmarks.
//
//   build/bin/bench_production
//   VISTROLA_BENCH_DIR=/some/dir build/bin/bench_production --benchmark_filter=Reference
//
// BM_EncodeVcdSlideshow / BM_Mpeg2encVcdSlideshow: the video encoder alone on the frames of a
// slideshow (10 sample photos, each held 50 frames, joined by 34-frame cross-fades: 806 frames),
// against mpeg2enc on the same frames.
//
// The reference album: 10 photos of 4000 x 3000 JPEG made here, delay 2, speed 3, PAL VCD (806
// frames, 32.24 s of video). BM_ReferenceAlbumMpeg runs the whole `vistrola-make mpeg` on it;
// BM_ReferenceFramesMpeg2enc encodes the same 806 frames (as the renderer composes them) with
// mpeg2enc -f 1. With VISTROLA_BENCH_DIR set, the album, its project file (reference.vsa) and
// the frames (reference.y4m) stay in that folder for timing whole commands by hand.

#include "model/datapaths.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/albumframes.h"
#include "production/tools/mpg2enc.h"
#include "production/tools/toolprocess.h"
#include "production/tools/videobackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

using namespace vistrola;

namespace {

std::vector<QImage> slideshowFrames(int w, int h)
{
    const QStringList names = {"spring_1.jpg", "spring_2.jpg", "spring_3.jpg", "summer_1.jpg", "summer_2.jpg",
                               "summer_3.jpg", "autumn_1.jpg", "autumn_2.jpg", "autumn_3.png", "spring_1.jpg"};
    std::vector<QImage> photos;
    for (const QString &n : names)
        photos.push_back(QImage(DataDir() + QStringLiteral("sample/") + n)
                             .scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_RGB32));
    std::vector<QImage> frames;
    for (size_t i = 0; i < photos.size(); ++i) {
        if (i > 0) {
            for (int p = 3;; p += 3) {
                QImage f = photos[i - 1].copy();
                QPainter painter(&f);
                painter.setOpacity(std::min(p, 100) / 100.0);
                painter.drawImage(0, 0, photos[i]);
                painter.end();
                frames.push_back(f);
                if (p >= 100)
                    break;
            }
        }
        for (int k = 0; k < 50; ++k)
            frames.push_back(photos[i]); // shares the pixels, as the encoder's hold frames do
    }
    return frames;
}

const std::vector<QImage> &vcdFrames()
{
    static const std::vector<QImage> frames = slideshowFrames(352, 288);
    return frames;
}

void BM_EncodeVcdSlideshow(benchmark::State &state)
{
    const auto &frames = vcdFrames();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.m1v"));
    for (auto _ : state) {
        TMpg2enc enc;
        enc.Width = 352;
        enc.Height = 288;
        QString why;
        if (!enc.OpenOutput(path, &why)) {
            state.SkipWithError(why.toUtf8().constData());
            return;
        }
        for (const QImage &f : frames)
            enc.AddFrame(FrameView::of(f), &why);
        if (!enc.CloseOutput(&why))
            state.SkipWithError(why.toUtf8().constData());
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EncodeVcdSlideshow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same frames through mpeg2enc -f 1 (the VCD profile), fed YUV4MPEG on its input.
void BM_Mpeg2encVcdSlideshow(benchmark::State &state)
{
    const auto &frames = vcdFrames();
    if (ToolProcess::locate(QStringLiteral("mpeg2enc")).isEmpty()) {
        state.SkipWithError("mpeg2enc is not installed");
        return;
    }
    // Convert once, outside the timing.
    QByteArray y4m = "YUV4MPEG2 W352 H288 F25:1 Ip A0:0 C420jpeg\n";
    SwsContext *sws = sws_getContext(352, 288, AV_PIX_FMT_BGR0, 352, 288, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                     nullptr, nullptr);
    std::vector<uint8_t> yuv(352 * 288 * 3 / 2);
    for (const QImage &f : frames) {
        uint8_t *planes[3] = {yuv.data(), yuv.data() + 352 * 288, yuv.data() + 352 * 288 + 176 * 144};
        const int strides[3] = {352, 176, 176};
        const uint8_t *src[1] = {f.constBits()};
        const int srcStride[1] = {int(f.bytesPerLine())};
        sws_scale(sws, src, srcStride, 0, 288, planes, strides);
        y4m += "FRAME\n";
        y4m.append(reinterpret_cast<const char *>(yuv.data()), qsizetype(yuv.size()));
    }
    sws_freeContext(sws);
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral("mpeg2enc"), {QStringLiteral("-v"), QStringLiteral("0"), QStringLiteral("-f"),
                                             QStringLiteral("1"), QStringLiteral("-o"), QStringLiteral("b.m1v")});
        p.waitForStarted();
        p.write(y4m);
        p.closeWriteChannel();
        p.waitForFinished(-1);
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Mpeg2encVcdSlideshow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// --- The reference album -----------------------------------------------------------------------

constexpr int kReferencePhotos = 10;

// A 4000 x 3000 photo-like picture: gradients, shapes and fine noise (so the JPEG is of a
// camera's size, a few megabytes).
QImage referencePhoto(int index)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator rng(quint32(1000 + index));
    QPainter p(&img);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor::fromHsv((index * 36) % 360, 160, 230));
    g.setColorAt(1, QColor::fromHsv((index * 36 + 120) % 360, 200, 90));
    p.fillRect(img.rect(), g);
    for (int k = 0; k < 60; ++k) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360)), 180, int(rng.bounded(60, 255))));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(rng.bounded(4000.0), rng.bounded(3000.0)), 40 + rng.bounded(560.0), 40 + rng.bounded(560.0));
    }
    p.end();
    for (int y = 0; y < 3000; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < 4000; ++x) {
            const int n = int(rng.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255), std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

struct ReferenceAlbum {
    std::unique_ptr<QTemporaryDir> temp;
    QString dir, project, frames, out;
    bool ok = false;
};

const ReferenceAlbum &referenceAlbum()
{
    static ReferenceAlbum r = [] {
        ReferenceAlbum a;
        a.dir = qEnvironmentVariable("VISTROLA_BENCH_DIR");
        if (a.dir.isEmpty()) {
            a.temp = std::make_unique<QTemporaryDir>();
            a.dir = a.temp->path();
        }
        QDir().mkpath(a.dir);
        a.project = a.dir + QStringLiteral("/reference.vsa");
        a.frames = a.dir + QStringLiteral("/reference.y4m");
        a.out = a.dir + QStringLiteral("/out");
        QDir().mkpath(a.out);
        Project project;
        TAlbum *album = project.AddAlbum(QStringLiteral("Reference"));
        album->PhotoDelay = 2;
        album->TransitionSpeed = 3;
        for (int i = 0; i < kReferencePhotos; ++i) {
            const QString path = a.dir + QStringLiteral("/photo_%1.jpg").arg(i);
            if (!QFileInfo::exists(path))
                referencePhoto(i).save(path, "JPEG", 92);
            auto photo = std::make_unique<TPhoto>();
            photo->FileName = path;
            photo->PhotoDelay = 2;
            photo->TransitionSpeed = 3;
            photo->TransitionStyle = QStringLiteral("交叉淡入");
            album->AddPhoto(std::move(photo));
        }
        a.ok = SaveProject(project, a.project).ok();

        // The frames the renderer composes for this album, as YUV4MPEG for mpeg2enc.
        FrameProducerFactory factory = DefaultFrameProducerFactory();
        if (!a.ok || !factory)
            return a;
        QFile y4m(a.frames);
        if (!y4m.open(QIODevice::WriteOnly))
            return a;
        y4m.write("YUV4MPEG2 W352 H288 F25:1 Ip A0:0 C420jpeg\n");
        std::vector<uint8_t> yuv(352 * 288 * 3 / 2);
        uint8_t *planes[3] = {yuv.data(), yuv.data() + 352 * 288, yuv.data() + 352 * 288 + 176 * 144};
        const int strides[3] = {352, 176, 176};
        const auto add = [&](const FrameView &f, int count) {
            ConvertToYuv420(f, planes, strides);
            for (int k = 0; k < count; ++k) {
                y4m.write("FRAME\n");
                y4m.write(reinterpret_cast<const char *>(yuv.data()), qint64(yuv.size()));
            }
        };
        auto producer = factory();
        producer->Begin(352, 288);
        for (int i = 0; i < kReferencePhotos; ++i) {
            const TPhoto &photo = *album->Photos[size_t(i)];
            producer->SetTransition(photo.TransitionStyle, photo.TransitionSpeed, photo.TileCount);
            QString why;
            producer->ComposePhoto(*album, photo, true, &why);
            if (i > 0) {
                producer->SetTo();
                producer->RenderTransition([&add](const FrameView &f) {
                    add(f, 1);
                    return false;
                });
            }
            producer->SetFrom();
            add(producer->Frame(), 50);
        }
        return a;
    }();
    return r;
}

// The whole command, as a user runs it.
void BM_ReferenceAlbumMpeg(benchmark::State &state)
{
    const ReferenceAlbum &a = referenceAlbum();
    if (!a.ok) {
        state.SkipWithError("the reference album could not be written");
        return;
    }
    const QString make = QCoreApplication::applicationDirPath() + QStringLiteral("/vistrola-make");
    for (auto _ : state) {
        QProcess p;
        p.start(make, {QStringLiteral("mpeg"), a.project, QStringLiteral("--out"), a.out});
        p.waitForFinished(-1);
        if (p.exitCode() != 0) {
            state.SkipWithError(p.readAllStandardError().constData());
            return;
        }
    }
    state.counters["frames/s"] = benchmark::Counter(806, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["x real time"] = benchmark::Counter(32.24, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReferenceAlbumMpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ReferenceFramesMpeg2enc(benchmark::State &state)
{
    const ReferenceAlbum &a = referenceAlbum();
    if (!QFileInfo(a.frames).size()) {
        state.SkipWithError("no frames: this build has no frame renderer");
        return;
    }
    for (auto _ : state) {
        QProcess p;
        p.setWorkingDirectory(a.dir);
        p.setStandardInputFile(a.frames);
        p.start(QStringLiteral("mpeg2enc"), {QStringLiteral("-v"), QStringLiteral("0"), QStringLiteral("-f"),
                                             QStringLiteral("1"), QStringLiteral("-o"), QStringLiteral("mpeg2enc.m1v")});
        p.waitForFinished(-1);
    }
    state.counters["frames/s"] = benchmark::Counter(806, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReferenceFramesMpeg2enc)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
