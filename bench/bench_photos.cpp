// Photos as phones and cameras make them: thumbnail (80 x 60) and frame (704 x 576) time per photo
// for a 12-megapixel picture stored as sRGB JPEG, JPEG turned by EXIF orientation 6, Adobe RGB
// JPEG (the colour conversion's cost), HEIC, AVIF and WebP, and a 30000 x 4000 JPEG panorama.
// The files are made once in the temporary folder (vistrola-bench-photos/); the panorama is
// written row by row, so a run filtered to it (--benchmark_filter=Panorama under /usr/bin/time -v)
// shows the reader's peak memory.

#include "imaging/imageio.h"
#include "render/photoframe.h"
#include "../tests/imaging/photofixtures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace vistrola;

namespace {

QString dir()
{
    const QString d = QDir::temp().filePath(QStringLiteral("vistrola-bench-photos"));
    QDir().mkpath(d);
    return d;
}

QImage photoLike(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QRadialGradient g(w * 0.4, h * 0.4, w * 0.6);
    g.setColorAt(0, QColor(250, 220, 160));
    g.setColorAt(0.5, QColor(60, 160, 90));
    g.setColorAt(1, QColor(200, 40, 60));
    p.fillRect(img.rect(), g);
    p.end();
    std::mt19937 rng(1);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<std::uint32_t *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] ^= rng() & 0x070707u;
    }
    return img;
}

enum Kind { Srgb, Turned, AdobeRgb, Heic, Avif, Webp, kKinds };
const char *const kNames[kKinds] = {"srgb.jpg", "turned.jpg", "adobergb.jpg", "photo.heic", "photo.avif", "photo.webp"};

QString photo(int kind)
{
    const QString path = dir() + QLatin1Char('/') + QLatin1String(kNames[kind]);
    if (QFile::exists(path))
        return path;
    const QImage img = photoLike(4000, 3000);
    QByteArray bytes;
    switch (kind) {
    case Srgb: EncodeImage(img, ImageFormat::Jpeg, bytes, nullptr, 90); break;
    case Turned: bytes = test::JpegWithOrientation(test::StoredForOrientation(img, 6), 6, 90); break;
    case AdobeRgb: bytes = test::JpegWithIcc(img, test::AdobeRgbProfile(), 90); break;
    case Heic: bytes = test::HeifFile(img, "hevc", 80); break;
    case Avif: bytes = test::HeifFile(img, "av1", 70); break;
    case Webp: bytes = test::WebpFile(img, 85); break;
    default: break;
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// A 30000 x 4000 baseline JPEG written row by row: sky, hills and noise.
QString panorama()
{
    const QString path = dir() + QStringLiteral("/panorama.jpg");
    if (QFile::exists(path))
        return path;
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, out);
    c.image_width = 30000;
    c.image_height = 4000;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> row(30000 * 3);
    std::mt19937 rng(2);
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < 30000; ++x) {
            const bool sky = y < 2000 + 600 * std::sin(x / 900.0);
            row[std::size_t(x) * 3] = std::uint8_t(sky ? 120 + (rng() & 7) : 60 + (rng() & 15));
            row[std::size_t(x) * 3 + 1] = std::uint8_t(sky ? 170 + (rng() & 7) : 120 + (rng() & 15));
            row[std::size_t(x) * 3 + 2] = std::uint8_t(sky ? 230 : 50 + (rng() & 15));
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(out);
    return path;
}

void BM_PhotoThumbnail(benchmark::State &state)
{
    const QString path = photo(int(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    for (auto _ : state) {
        const QImage thumb = ReadThumbnail(path, QSize(80, 60));
        if (thumb.isNull())
            state.SkipWithError("no thumbnail");
        benchmark::DoNotOptimize(thumb.constBits());
    }
}
BENCHMARK(BM_PhotoThumbnail)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

void BM_PhotoFrame(benchmark::State &state)
{
    const QString path = photo(int(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    QImage frame;
    for (auto _ : state) {
        if (!LoadPhotoFrame(path, 704, 576, frame, false))
            state.SkipWithError("LoadPhotoFrame failed");
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PhotoFrame)->DenseRange(0, kKinds - 1)->Unit(benchmark::kMillisecond);

void BM_PanoramaFrameAndThumbnail(benchmark::State &state)
{
    const QString path = panorama();
    QImage frame;
    for (auto _ : state) {
        if (!LoadPhotoFrame(path, 704, 576, frame, false) || ReadThumbnail(path, QSize(80, 60)).isNull())
            state.SkipWithError("panorama failed");
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PanoramaFrameAndThumbnail)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
