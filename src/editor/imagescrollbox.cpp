#include "editor/imagescrollbox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace vistrola {

namespace {

constexpr double kMinZoom = 1;
constexpr double kMaxZoom = 999;
constexpr double kMinTypedZoom = 5;

} // namespace

TImageScrollBox::TImageScrollBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ImageScrollBox"));
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    animation_.setSingleShot(true);
    connect(&animation_, &QTimer::timeout, this, &TImageScrollBox::nextFrame);
    setMouseMode(MouseMode::Drag);
}

void TImageScrollBox::setImage(const QImage &image)
{
    image_ = image;
    cache_ = QImage();
    selection_ = selection_.intersected(image_.rect());
    updateZoom();
    viewport()->update();
    emit redrawn();
}

void TImageScrollBox::setZoomMode(ZoomMode mode)
{
    zoomMode_ = mode;
    updateZoom();
}

void TImageScrollBox::setZoom(double percent)
{
    zoomMode_ = ZoomMode::Percent;
    zoom_ = std::clamp(percent, kMinTypedZoom, kMaxZoom);
    cache_ = QImage();
    updateScrollBars();
    viewport()->update();
    emit zoomChanged(zoom_);
}

void TImageScrollBox::setAntiAliased(bool on)
{
    antiAliased_ = on;
    cache_ = QImage();
    viewport()->update();
}

void TImageScrollBox::setCentred(bool on)
{
    centred_ = on;
    viewport()->update();
}

void TImageScrollBox::setMouseMode(MouseMode mode)
{
    mouseMode_ = mode;
    pressed_ = false;
    if (mode != MouseMode::Select)
        clearSelection();
    viewport()->setCursor(mode == MouseMode::Drag ? Qt::OpenHandCursor : Qt::CrossCursor);
}

void TImageScrollBox::setSelection(const QRect &rect)
{
    const QRect r = rect.normalized().intersected(image_.rect());
    if (r == selection_)
        return;
    selection_ = r;
    viewport()->update();
    emit rubberbandChanged(selection_);
}

void TImageScrollBox::clearSelection()
{
    setSelection(QRect());
}

void TImageScrollBox::setFrames(const std::vector<QImage> &frames, const std::vector<int> &delaysMs)
{
    frames_ = frames;
    delays_ = delaysMs;
    frame_ = 0;
    if (frames_.size() < 2)
        setAnimated(false);
}

void TImageScrollBox::setAnimated(bool on)
{
    animated_ = on && frames_.size() > 1;
    frame_ = 0;
    animation_.stop();
    if (animated_)
        animation_.start(delays_.empty() ? 100 : std::max(20, delays_.front()));
    cache_ = QImage();
    viewport()->update();
}

void TImageScrollBox::nextFrame()
{
    if (!animated_ || frames_.empty())
        return;
    frame_ = (frame_ + 1) % frames_.size();
    cache_ = QImage();
    viewport()->update();
    animation_.start(frame_ < delays_.size() ? std::max(20, delays_[frame_]) : 100);
}

const QImage &TImageScrollBox::shown() const
{
    if (animated_ && frame_ < frames_.size())
        return frames_[frame_];
    return image_;
}

void TImageScrollBox::updateZoom()
{
    const QImage &img = shown();
    if (zoomMode_ != ZoomMode::Percent && !img.isNull()) {
        const QSize v = viewport()->size();
        const double fitW = 100.0 * v.width() / img.width();
        const double fitH = 100.0 * v.height() / img.height();
        double z = 100;
        switch (zoomMode_) {
        case ZoomMode::ActualSize: z = 100; break;
        case ZoomMode::FullPage: z = std::min(100.0, std::min(fitW, fitH)); break;
        case ZoomMode::FitWidth: z = fitW; break;
        case ZoomMode::FitHeight: z = fitH; break;
        case ZoomMode::FitToPage: z = std::min(fitW, fitH); break;
        case ZoomMode::Percent: break;
        }
        z = std::clamp(z, kMinZoom, kMaxZoom);
        if (z != zoom_) {
            zoom_ = z;
            cache_ = QImage();
        }
    }
    updateScrollBars();
    viewport()->update();
    emit zoomChanged(zoom_);
}

QSizeF TImageScrollBox::scaledSize() const
{
    const QImage &img = shown();
    return QSizeF(img.width() * zoom_ / 100.0, img.height() * zoom_ / 100.0);
}

void TImageScrollBox::updateScrollBars()
{
    const QSizeF s = scaledSize();
    const QSize v = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(s.width())) - v.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(s.height())) - v.height()));
    horizontalScrollBar()->setPageStep(v.width());
    verticalScrollBar()->setPageStep(v.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

QPointF TImageScrollBox::origin() const
{
    const QSizeF s = scaledSize();
    const QSize v = viewport()->size();
    const double x = s.width() < v.width() ? (centred_ ? (v.width() - s.width()) / 2 : 0) : -horizontalScrollBar()->value();
    const double y = s.height() < v.height() ? (centred_ ? (v.height() - s.height()) / 2 : 0) : -verticalScrollBar()->value();
    return {std::floor(x), std::floor(y)};
}

QPointF TImageScrollBox::toImage(QPoint viewportPoint) const
{
    const QPointF o = origin();
    return {(viewportPoint.x() - o.x()) * 100.0 / zoom_, (viewportPoint.y() - o.y()) * 100.0 / zoom_};
}

void TImageScrollBox::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
    const QImage &img = shown();
    if (img.isNull())
        return;
    const QPointF o = origin();
    const QSizeF s = scaledSize();
    const QRectF target(o, s);
    const QRectF visible = target.intersected(QRectF(viewport()->rect()));
    if (!visible.isEmpty()) {
        if (antiAliased_ && zoom_ < 100) {
            // Smooth downscaling of a large photo is slow: done once per zoom, then copied.
            const QSize want(std::max(1, int(std::lround(s.width()))), std::max(1, int(std::lround(s.height()))));
            if (cache_.size() != want)
                cache_ = img.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(o, cache_);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform, antiAliased_);
            const double k = 100.0 / zoom_;
            const QRectF source((visible.left() - o.x()) * k, (visible.top() - o.y()) * k, visible.width() * k,
                                visible.height() * k);
            p.drawImage(visible, img, source);
        }
    }
    if (!selection_.isEmpty()) {
        const double z = zoom_ / 100.0;
        const QRectF r(o.x() + selection_.left() * z, o.y() + selection_.top() * z, selection_.width() * z,
                       selection_.height() * z);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TImageScrollBox::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateZoom();
}

void TImageScrollBox::scrollContentsBy(int, int)
{
    viewport()->update();
}

QRect TImageScrollBox::dragRect(QPoint from, QPoint to) const
{
    const QPointF a = toImage(from), b = toImage(to);
    const int left = int(std::floor(std::min(a.x(), b.x()))), top = int(std::floor(std::min(a.y(), b.y())));
    const int right = int(std::ceil(std::max(a.x(), b.x()))), bottom = int(std::ceil(std::max(a.y(), b.y())));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
}

void TImageScrollBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || image_.isNull())
        return QAbstractScrollArea::mousePressEvent(event);
    pressed_ = true;
    dragged_ = false;
    pressAt_ = event->position().toPoint();
    scrollAtPress_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (mouseMode_ == MouseMode::Drag)
        viewport()->setCursor(Qt::ClosedHandCursor);
    else
        clearSelection();
}

void TImageScrollBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed_)
        return QAbstractScrollArea::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    if (mouseMode_ == MouseMode::Drag) {
        horizontalScrollBar()->setValue(scrollAtPress_.x() - (at.x() - pressAt_.x()));
        verticalScrollBar()->setValue(scrollAtPress_.y() - (at.y() - pressAt_.y()));
        return;
    }
    if (!dragged_ && (at - pressAt_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
    dragged_ = true;
    setSelection(dragRect(pressAt_, at));
}

void TImageScrollBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    pressed_ = false;
    if (mouseMode_ == MouseMode::Drag) {
        viewport()->setCursor(Qt::OpenHandCursor);
        return;
    }
    // A click without a drag leaves no selection (the press cleared the old one).
    if (!dragged_)
        return;
    setSelection(dragRect(pressAt_, event->position().toPoint()));
    if (mouseMode_ == MouseMode::QuickSelect) {
        const QRect picked = selection_;
        clearSelection();
        if (!picked.isEmpty())
            emit quickSelected(picked);
    }
}

} // namespace vistrola
