/*
 * Keeps an RGB32 picture exactly as large as the widget, refitting it on each resize and on each
 * call to picture(), and paints it at the top-left over black. Callers draw into picture() and
 * then ask for a repaint.
 */
#include "widgets/paintsurface.h"

#include <QPainter>

namespace vistrola {

TPaintSurface::TPaintSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage &TPaintSurface::picture()
{
    fitPicture();
    return picture_;
}

void TPaintSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

void TPaintSurface::fitPicture()
{
    if (picture_.size() != size()) {
        QImage resized(size(), QImage::Format_RGB32);
        resized.fill(Qt::black);
        if (!picture_.isNull()) {
            QPainter p(&resized);
            // Old content keeps its top-left place; any newly added area stays black.
            p.drawImage(0, 0, picture_);
        }
        picture_ = resized;
    }
}

void TPaintSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, picture_);
}

} // namespace vistrola
