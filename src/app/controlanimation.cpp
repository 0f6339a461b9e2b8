#include "app/controlanimation.h"

#include "app/imageviewer.h"

#include <QPixmap>

namespace vistrola {

namespace {

// A picture of `rect` of `widget` as the widget (with its visible children) paints it.
std::unique_ptr<TkfxBitmap> capture(QWidget &widget, const QRect &rect)
{
    QImage image = widget.grab(rect).toImage();
    if (image.size() != rect.size())
        image = image.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto bitmap = std::make_unique<TkfxBitmap>();
    bitmap->Assign(image);
    return bitmap;
}

} // namespace

TkfxControlAnimation::TkfxControlAnimation(TPlayerClock &clock, QObject *parent)
    : QObject(parent), player_(clock)
{
    connect(&player_, &TTransitionPlayer::frameReady, this, &TkfxControlAnimation::showFrame);
    connect(&player_, &TTransitionPlayer::finished, this, &TkfxControlAnimation::playerFinished);
}

TkfxControlAnimation::~TkfxControlAnimation()
{
    ReleaseControl();
}

void TkfxControlAnimation::AttachToControl(QWidget *control, const QRect &rect, const QImage *picture)
{
    if (IsAttached() || !control)
        return;
    const QRect area = rect.intersected(QRect(QPoint(0, 0), control->size()));
    if (area.isEmpty())
        return;
    TkfxAnimation &ani = animation();
    if (picture && !picture->isNull()) {
        auto from = std::make_unique<TkfxBitmap>();
        from->Assign(picture->size() == area.size() ? *picture : picture->scaled(area.size()));
        ani.AdoptStartFrame(std::move(from));
    } else {
        ani.AdoptStartFrame(capture(*control, area));
    }
    target_ = control;
    rect_ = area;
    overlay_ = new TPaintSurface(control);
    overlay_->setObjectName(QStringLiteral("pnlTransitionOverlay"));
    overlay_->setGeometry(area);
    overlay_->raise();
    overlay_->show(); // sizes the overlay's picture
    if (ani.StartFrame())
        ani.StartFrame()->Draw(overlay_->picture(), 0, 0);
    overlay_->update();
    ani.OnCaptureEndFrame = [this](TkfxAnimation &) { captureEndFrame(); };
}

void TkfxControlAnimation::AttachToViewer(TImageViewer *viewer, const QRect &rect, const QImage *picture)
{
    if (!viewer)
        return;
    // From the picture area's coordinates into the widget's: shifted by the frame.
    const QRect client = viewer->contentsRect();
    AttachToControl(viewer, rect.translated(client.topLeft()).intersected(client), picture);
}

void TkfxControlAnimation::captureEndFrame()
{
    if (!target_ || !overlay_)
        return;
    // The overlay stays out of the picture; hiding it only for the capture shows nothing on
    // screen, which is painted later.
    overlay_->hide();
    animation().AdoptEndFrame(capture(*target_, rect_));
    overlay_->show();
}

void TkfxControlAnimation::PlayOnControl()
{
    if (IsAttached())
        player_.Play();
}

void TkfxControlAnimation::showFrame(const TkfxBitmap &frame)
{
    if (!overlay_)
        return;
    frame.Draw(overlay_->picture(), 0, 0);
    overlay_->update();
}

void TkfxControlAnimation::playerFinished()
{
    ReleaseControl();
    emit finished();
}

void TkfxControlAnimation::ReleaseControl()
{
    player_.Cancel();
    TkfxAnimation &ani = animation();
    ani.OnCaptureEndFrame = nullptr;
    if (overlay_) {
        delete overlay_.data();
        overlay_ = nullptr;
    }
    if (target_)
        target_->update();
    target_ = nullptr;
    ani.ReleaseFrames();
}

} // namespace vistrola
