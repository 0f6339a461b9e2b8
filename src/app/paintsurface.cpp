#include "app/paintsurface.h"

#include <QPainter>

namespace vistrola {

TPaintSurface::TPaintSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (picture_.size() != size()) {
        QImage resized(size(), QImage::Format_RGB32);
        resized.fill(Qt::black);
        if (!picture_.isNull()) {
            QPainter p(&resized);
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
