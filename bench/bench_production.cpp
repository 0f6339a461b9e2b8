// Production: the video encoder on the frames of a slideshow (holds and cross-fades of real
// photos), against mpeg2enc on the same frames.
//
//   build/bin/bench_production
//
// Frames are made once, before timing: 10 photos from the sample media, each held 50 frames and
// joined by 34-frame cross-fades (806 frames, the reference PAL VCD album).

#include "model/datapaths.h"
#include "production/tools/mpg2enc.h"
#include "production/tools/toolprocess.h"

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

} // namespace
