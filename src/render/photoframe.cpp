#include "render/photoframe.h"

#include "imaging/imageio.h"
#include "model/numeric.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace vistrola {

namespace {

constexpr int kDotsPerMeter96Dpi = 3780; // 96 dots per inch

// Transparent pixels over black, i.e. the colour channels multiplied by alpha; the result is opaque.
void flattenOnBlack(QImage &image)
{
    if (image.format() != QImage::Format_ARGB32)
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto *p = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t c = p[x];
            const std::uint32_t a = c >> 24;
            if (a == 0xFF)
                continue;
            const std::uint32_t r = ((c >> 16) & 0xFF) * a / 255, g = ((c >> 8) & 0xFF) * a / 255, b = (c & 0xFF) * a / 255;
            p[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace

FitPlacement FitPhotoPlacement(int iw, int ih, int W, int H, QSize displayAspect)
{
    FitPlacement f;
    if (iw <= 0 || ih <= 0 || W <= 0 || H <= 0 || displayAspect.width() <= 0 || displayAspect.height() <= 0)
        return f;
    const long double liw = iw, lih = ih, lW = W, lH = H;
    const long double an = displayAspect.width(), ad = displayAspect.height();
    if (liw / lW > lih / lH) {
        std::int64_t h = Round(lih * (lW / liw) * (an * lH / (ad * lW)));
        h = std::min<std::int64_t>(h, H);
        f.width = W;
        f.height = int(h);
        f.x = 0;
        f.y = int(Round((lH - static_cast<long double>(h)) / 2));
    } else {
        std::int64_t w = Round(liw * (lH / lih) * (ad * lW / (an * lH)));
        w = std::min<std::int64_t>(w, W);
        f.width = int(w);
        f.height = H;
        f.x = int(Round((lW - static_cast<long double>(w)) / 2));
        f.y = 0;
    }
    return f;
}

bool LoadPhotoFrame(const QString &fileName, int W, int H, QImage &picture, bool stretch, QString *error)
{
    return LoadPhotoFrame(fileName, W, H, picture, stretch, error, QSize(4, 3));
}

bool LoadPhotoFrame(const QString &fileName, int W, int H, QImage &picture, bool stretch, QString *error,
                    QSize displayAspect)
{
    if (error)
        error->clear();
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists() || !info.isFile() || W <= 0 || H <= 0)
        return false;

    // The size the photo is resampled to, known once the header has been read.
    ImageReadOptions options;
    options.atLeastFor = [&](QSize full) {
        if (stretch)
            return QSize(W, H);
        const FitPlacement f = FitPhotoPlacement(full.width(), full.height(), W, H, displayAspect);
        return QSize(std::max(f.width, 1), std::max(f.height, 1));
    };
    ImageReadResult r = ReadImageFile(fileName, options);
    if (!r.ok()) {
        if (error)
            *error = r.error;
        return false;
    }

    if (!ComposePhotoFrame(r.image, W, H, picture, stretch, r.fullSize, displayAspect)) {
        if (error)
            *error = QCoreApplication::translate("Render", "Not enough memory for a %1 × %2 frame.").arg(W).arg(H);
        return false;
    }
    return true;
}

bool ComposePhotoFrame(const QImage &photo, int W, int H, QImage &picture, bool stretch, QSize fullSize, QSize displayAspect)
{
    if (photo.isNull() || W <= 0 || H <= 0)
        return false;
    if (!fullSize.isValid())
        fullSize = photo.size();
    QImage frame;
    if (stretch) {
        frame = ResizeNearest(photo, W, H);
        flattenOnBlack(frame);
    } else {
        frame = QImage(W, H, photo.format());
        if (!frame.isNull()) {
            frame.fill(0xFF000000u);
            const FitPlacement f = FitPhotoPlacement(fullSize.width(), fullSize.height(), W, H, displayAspect);
            DrawResizedNearest(photo, frame, f.x, f.y, f.width, f.height);
            flattenOnBlack(frame);
        }
    }
    if (frame.isNull())
        return false;
    frame.setDotsPerMeterX(kDotsPerMeter96Dpi);
    frame.setDotsPerMeterY(kDotsPerMeter96Dpi);
    picture = std::move(frame);
    return true;
}

} // namespace vistrola
