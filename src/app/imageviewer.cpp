#include "app/imageviewer.h"

#include "imaging/imageio.h"

#include <QPainter>

namespace vistrola {

TImageViewer::TImageViewer(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

bool TImageViewer::LoadFromFile(const QString &path, QString *error)
{
    // Large photos are decoded at a reduced scale that still covers the viewer (screen pixels).
    const QSize area = contentsRect().size() * devicePixelRatioF();
    ImageReadOptions options;
    options.atLeastFor = [area](QSize full) {
        return full.scaled(area.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).boundedTo(full);
    };
    ImageReadResult r = ReadImageFile(path, options);
    if (!r.ok()) {
        if (error)
            *error = r.error;
        clear();
        return false;
    }
    setImage(r.image);
    return true;
}

void TImageViewer::setImage(const QImage &image)
{
    image_ = image;
    update();
}

void TImageViewer::clear()
{
    image_ = QImage();
    update();
}

void TImageViewer::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (image_.isNull())
        return;
    const QRect area = contentsRect();
    const QSize s = image_.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.left() + (area.width() - s.width()) / 2, area.top() + (area.height() - s.height()) / 2, s.width(),
                       s.height());
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image_);
}

} // namespace vistrola
