#include "photofixtures.h"

#include "imaging/imageio.h"

#include <QPainter>

#include <cmath>
#include <zlib.h>

namespace vistrola::test {

QImage ColourChart(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(qRgb(128, 128, 128));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    static const QRgb patches[] = {
        qRgb(200, 30, 30),  qRgb(30, 180, 40),  qRgb(30, 50, 200),  qRgb(230, 210, 20),
        qRgb(20, 190, 200), qRgb(190, 40, 180), qRgb(240, 150, 60), qRgb(90, 150, 60),
        qRgb(250, 200, 190), qRgb(180, 220, 180), qRgb(170, 180, 240), qRgb(120, 80, 50),
    };
    const int cols = 4, rows = 4;
    const double cw = width / double(cols), ch = height / double(rows);
    for (int i = 0; i < 12; ++i) {
        const int c = i % cols, r = i / cols;
        p.setBrush(QColor(patches[i]));
        p.drawRect(QRectF(c * cw + cw * 0.1, r * ch + ch * 0.1, cw * 0.8, ch * 0.8));
    }
    for (int i = 0; i < cols; ++i) {
        const int v = 20 + i * 70;
        p.setBrush(QColor(v, v, v));
        p.drawRect(QRectF(i * cw + cw * 0.1, 3 * ch + ch * 0.1, cw * 0.8, ch * 0.8));
    }
    // The top-left corner mark: white over black, off-centre so that mirrors show too.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 0, cw * 0.6, ch * 0.3));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(0, ch * 0.3, cw * 0.3, ch * 0.3));
    p.end();
    return img;
}

QImage StoredForOrientation(const QImage &upright, int o)
{
    const int W = upright.width(), H = upright.height();
    // Where the stored rows and columns begin in the upright picture, per the tag's table.
    enum Side { Top, Bottom, Left, Right };
    static const Side rowSide[9] = {Top, Top, Top, Bottom, Bottom, Left, Right, Right, Left};
    static const Side colSide[9] = {Left, Left, Right, Right, Left, Top, Top, Bottom, Bottom};
    const Side row = rowSide[o], col = colSide[o];
    const bool sideways = row == Left || row == Right;
    QImage stored(sideways ? H : W, sideways ? W : H, QImage::Format_RGB32);
    for (int sy = 0; sy < stored.height(); ++sy)
        for (int sx = 0; sx < stored.width(); ++sx) {
            int x, y;
            if (!sideways) {
                y = row == Top ? sy : H - 1 - sy;
                x = col == Left ? sx : W - 1 - sx;
            } else {
                x = row == Left ? sy : W - 1 - sy;
                y = col == Top ? sx : H - 1 - sx;
            }
            stored.setPixel(sx, sy, upright.pixel(x, y));
        }
    return stored;
}

QByteArray ExifBlockWithOrientation(int o)
{
    QByteArray b("Exif\0\0", 6);
    b += QByteArray("MM\0\x2A\0\0\0\x08", 8); // big-endian, IFD 0 at offset 8
    b += QByteArray("\0\x01", 2);              // one entry
    b += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    b += char(0);
    b += char(o);
    b += QByteArray(2, '\0');
    b += QByteArray(4, '\0'); // no next IFD
    return b;
}

QByteArray JpegWithOrientation(const QImage &stored, int o, int quality)
{
    QByteArray jpeg;
    EncodeImage(stored, ImageFormat::Jpeg, jpeg, nullptr, quality);
    const QByteArray exif = ExifBlockWithOrientation(o);
    QByteArray app1("\xFF\xE1", 2);
    app1 += char((exif.size() + 2) >> 8);
    app1 += char((exif.size() + 2) & 0xFF);
    app1 += exif;
    jpeg.insert(2, app1);
    return jpeg;
}

QByteArray PngWithOrientation(const QImage &stored, int o)
{
    QByteArray png;
    EncodeImage(stored, ImageFormat::Png, png);
    const QByteArray data = ExifBlockWithOrientation(o).mid(6);
    QByteArray chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((data.size() >> shift) & 0xFF);
    const QByteArray typed = QByteArray("eXIf") + data;
    chunk += typed;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((crc >> shift) & 0xFF);
    png.insert(png.indexOf("IDAT") - 4, chunk);
    return png;
}

QByteArray TiffWithOrientation(const QImage &stored, int o)
{
    QByteArray tiff;
    EncodeImage(stored, ImageFormat::Tiff, tiff);
    // Our writer stores the tag as top-left; its entry (little-endian) gets the new value.
    const QByteArray entry("\x12\x01\x03\x00\x01\x00\x00\x00\x01\x00", 10);
    const qsizetype at = tiff.indexOf(entry);
    if (at >= 0)
        tiff[at + 8] = char(o);
    return tiff;
}

double MeanAbsDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

double Psnr(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double se = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            const int d[3] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)};
            for (int v : d)
                se += double(v) * v;
        }
    if (se == 0)
        return 99;
    const double mse = se / (3.0 * x.width() * x.height());
    return 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace vistrola::test
