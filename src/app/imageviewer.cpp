#include "app/imageviewer.h"

#include "imaging/imageio.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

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

void TImageViewer::LoadFromFile(const QString &path)
{
    // Large photos are decoded at a reduced scale that still covers the viewer (screen pixels).
    const QSize area = contentsRect().size() * devicePixelRatioF();
    ImageReadOptions options;
    options.atLeastFor = [area](QSize full) {
        return full.scaled(area.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).boundedTo(full);
    };
    const std::uint64_t load = ++load_;
    loading_ = true;
    // The watcher belongs to the viewer: gone with it, the decode's result goes nowhere.
    auto *watcher = new QFutureWatcher<ImageReadResult>(this);
    connect(watcher, &QFutureWatcher<ImageReadResult>::finished, this, [this, watcher, load] {
        watcher->deleteLater();
        if (load != load_)
            return; // replaced meanwhile
        loading_ = false;
        const ImageReadResult r = watcher->result();
        if (r.ok())
            setImage(r.image);
        else
            clear();
        emit loaded(r.ok(), r.error);
    });
    watcher->setFuture(QtConcurrent::run([path, options] { return ReadImageFile(path, options); }));
}

void TImageViewer::setImage(const QImage &image)
{
    ++load_;
    loading_ = false;
    image_ = image;
    update();
}

void TImageViewer::clear()
{
    setImage(QImage());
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
