#include "editor/printlayout.h"

#include <QPainter>

#include <algorithm>

namespace vistrola {

bool PrintLandscape(const PrintOptions &options, QSize imageSize)
{
    if (options.mode == PrintMode::GivenWidthHeight)
        return options.widthInches > options.heightInches;
    return imageSize.width() > imageSize.height();
}

QRectF PrintPlacement(const PrintOptions &options, const QImage &image, const QRectF &page, double dpiX, double dpiY)
{
    if (image.isNull() || page.isEmpty() || dpiX <= 0 || dpiY <= 0)
        return {};
    const double iw = image.width(), ih = image.height();
    QSizeF size;
    switch (options.mode) {
    case PrintMode::ActualSize: {
        // dots per metre -> dots per inch
        const double rx = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
        const double ry = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
        size = QSizeF(iw / rx * dpiX, ih / ry * dpiY);
        break;
    }
    case PrintMode::FullPage: size = QSizeF(iw, ih).scaled(page.size(), Qt::KeepAspectRatio); break;
    case PrintMode::GivenWidth: {
        const double w = options.widthInches * dpiX;
        size = QSizeF(w, w * ih / iw * dpiY / dpiX);
        break;
    }
    case PrintMode::GivenHeight: {
        const double h = options.heightInches * dpiY;
        size = QSizeF(h * iw / ih * dpiX / dpiY, h);
        break;
    }
    case PrintMode::GivenWidthHeight: size = QSizeF(options.widthInches * dpiX, options.heightInches * dpiY); break;
    case PrintMode::StretchToPage: size = page.size(); break;
    }
    return QRectF(page.center().x() - size.width() / 2, page.center().y() - size.height() / 2, size.width(),
                  size.height());
}

void PaintPrintPage(QPainter &painter, const QImage &image, const QRectF &target)
{
    if (image.isNull() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace vistrola
