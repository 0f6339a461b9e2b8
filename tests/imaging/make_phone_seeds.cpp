// Writes the fuzz seeds for the phone formats and the orientation and colour readers into
// fuzz/corpus/ (run by hand after changing the fixtures: make_phone_seeds SOURCE_DIR). The files
// are small versions of the test chart, made by the same fixtures the tests use.

#include "photofixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace vistrola;

namespace {

bool put(const QString &root, const QString &name, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(name));
        return false;
    }
    QFile f(root + QStringLiteral("/fuzz/corpus/") + name);
    QDir().mkpath(QFileInfo(f).absolutePath());
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_phone_seeds SOURCE_DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QImage chart = test::ColourChart(32, 24);
    const QImage sideways = test::StoredForOrientation(chart, 6);
    QImage alpha = chart.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, y, (alpha.pixel(x, y) & 0x00FFFFFFu) | (quint32(x * 8) << 24));
    const QByteArray adobe = test::AdobeRgbProfile();
    bool ok = true;
    ok &= put(root, "heif/chart.heic", test::HeifFile(chart, "hevc", 60));
    ok &= put(root, "heif/chart.avif", test::HeifFile(chart, "av1", 60));
    ok &= put(root, "heif/turned.heic", test::HeifFile(sideways, "hevc", 60, 6, 6));
    ok &= put(root, "heif/p3.avif", test::HeifFile(chart, "av1", 60, 1, 0, true));
    // A thumbnail picture is only stored for photos larger than its 160 x 160 box.
    const QImage larger = test::ColourChart(320, 240);
    ok &= put(root, "heif/thumbnail.heic", test::HeifFile(larger, "hevc", 30, 1, 0, false, larger));
    ok &= put(root, "webp/lossy.webp", test::WebpFile(chart, 60));
    ok &= put(root, "webp/lossless.webp", test::WebpFile(chart, -1));
    ok &= put(root, "webp/alpha.webp", test::WebpFile(alpha, 60));
    ok &= put(root, "webp/icc-exif.webp", test::WebpFile(sideways, 60, adobe, 6));
    ok &= put(root, "jpeg/exif-orientation.jpg", test::JpegWithOrientation(sideways, 6, 60));
    ok &= put(root, "jpeg/adobe-rgb.jpg", test::JpegWithIcc(chart, adobe, 60));
    ok &= put(root, "jpeg/ycck.jpg", test::CmykJpeg(chart, true, 60));
    ok &= put(root, "png/exif-orientation.png", test::PngWithOrientation(sideways, 6));
    ok &= put(root, "tiff/orientation.tif", test::TiffWithOrientation(sideways, 6));
    return ok ? 0 : 1;
}
