// Photo frames from a 12-megapixel JPEG (4000 x 3000, made here once and kept in the temporary
// folder as vistrola-bench-12mp.jpg so whole-command timings can use the same file):
// LoadPhotoFrame into VCD (352 x 288) and stills (704 x 576) frames, next to the bare libjpeg-turbo
// decodes at 1/8 and 1/4 that djpeg -scale does, and the LZW coders' throughput.

#include "codecs/giflzw.h"
#include "codecs/tiflzw.h"
#include "imaging/imageio.h"
#include "render/photoframe.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <random>

using namespace vistrola;

namespace {

QString photoPath()
{
    const QString path = QDir::temp().filePath(QStringLiteral("vistrola-bench-12mp.jpg"));
    if (!QFile::exists(path)) {
        // A photo-like picture: gradients and noise, so the entropy coder has real work.
        QImage img(4000, 3000, QImage::Format_RGB32);
        QPainter p(&img);
        QRadialGradient g(1500, 1200, 2500);
        g.setColorAt(0, QColor(250, 220, 160));
        g.setColorAt(0.5, QColor(60, 140, 90));
        g.setColorAt(1, QColor(20, 40, 120));
        p.fillRect(img.rect(), g);
        p.end();
        std::mt19937 rng(1);
        for (int y = 0; y < img.height(); ++y) {
            auto *row = reinterpret_cast<std::uint32_t *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                row[x] ^= rng() & 0x070707u;
        }
        WriteImageFile(path, img, nullptr, ImageFormat::Jpeg, 90);
    }
    return path;
}

void BM_LoadPhotoFrame(benchmark::State &state)
{
    const QString path = photoPath();
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage frame;
    for (auto _ : state) {
        if (!LoadPhotoFrame(path, w, h, frame, false))
            state.SkipWithError("LoadPhotoFrame failed");
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_LoadPhotoFrame)->Args({352, 288})->Args({704, 576})->Unit(benchmark::kMillisecond);

// What djpeg -scale 1/8 (1/4) does, without writing its output.
void BM_JpegDecodeScaled(benchmark::State &state)
{
    QFile f(photoPath());
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    ImageReadOptions o;
    o.atLeast = QSize(int(4000 * state.range(0) / 8), int(3000 * state.range(0) / 8));
    for (auto _ : state) {
        const ImageReadResult r = ReadImageData(bytes, QString(), o);
        benchmark::DoNotOptimize(r.image.constBits());
    }
}
BENCHMARK(BM_JpegDecodeScaled)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_GifLzwEncodeDecode(benchmark::State &state)
{
    std::vector<std::uint8_t> px(704 * 576);
    std::mt19937 rng(2);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = std::uint8_t((i / 7 + (rng() % 3)) & 0xFF);
    std::vector<std::uint8_t> out(px.size());
    for (auto _ : state) {
        std::vector<std::uint8_t> coded;
        GifLzwEncode(coded, 576, 704, false, px.data(), 8);
        ByteStream s{coded.data(), coded.size(), 0};
        GifLzwDecode(s, 576, 704, false, out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(px.size()));
}
BENCHMARK(BM_GifLzwEncodeDecode)->Unit(benchmark::kMillisecond);

void BM_TiffLzwEncodeDecode(benchmark::State &state)
{
    std::vector<std::uint8_t> px(704 * 576 * 3);
    std::mt19937 rng(3);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = std::uint8_t((i / 21 + (rng() % 3)) & 0xFF);
    std::vector<std::uint8_t> out(px.size());
    for (auto _ : state) {
        const auto coded = TiffLzwEncodeStrip(px.data(), px.size(), 704 * 3);
        TiffLzwDecodeStrip(coded.data(), coded.size(), 704 * 3, out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(px.size()));
}
BENCHMARK(BM_TiffLzwEncodeDecode)->Unit(benchmark::kMillisecond);

} // namespace
