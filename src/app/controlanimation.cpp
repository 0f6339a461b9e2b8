#include "app/controlanimation.h"

#include "app/imageviewer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

void PlayOnSurface(TkfxAnimation &animation, TPaintSurface &surface, const bool *abort)
{
    QImage &picture = surface.picture();
    QElapsedTimer sinceShown;
    sinceShown.start();
    const TkfxBitmap *latest = nullptr;
    auto previous = std::move(animation.OnAfterNewFrame);
    animation.OnAfterNewFrame = [&](TkfxBitmap &, bool &stop) {
        if (latest && sinceShown.elapsed() >= 15) {
            latest->Draw(picture, 0, 0);
            surface.update();
            QCoreApplication::processEvents();
            sinceShown.restart();
        }
        stop = abort && *abort;
    };
    try {
        animation.Animate([&](const TkfxBitmap &frame) { latest = &frame; });
    } catch (...) {
        animation.OnAfterNewFrame = std::move(previous);
        throw;
    }
    animation.OnAfterNewFrame = std::move(previous);
    // The run ends on "to"; it is still held by the animation here.
    if (latest && latest == animation.EndFrame() && !latest->IsEmpty()) {
        latest->Draw(picture, 0, 0);
        surface.update();
    }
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
    if (picture && !picture->isNull()) {
        auto from = std::make_unique<TkfxBitmap>();
        from->Assign(picture->size() == area.size() ? *picture : picture->scaled(area.size()));
        AdoptStartFrame(std::move(from));
    } else {
        AdoptStartFrame(capture(*control, area));
    }
    target_ = control;
    rect_ = area;
    overlay_ = new TPaintSurface(control);
    overlay_->setObjectName(QStringLiteral("pnlTransitionOverlay"));
    overlay_->setGeometry(area);
    overlay_->raise();
    overlay_->show(); // sizes the overlay's picture
    if (StartFrame())
        StartFrame()->Draw(overlay_->picture(), 0, 0);
    overlay_->update();
    OnCaptureEndFrame = [this](TkfxAnimation &) { captureEndFrame(); };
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
    AdoptEndFrame(capture(*target_, rect_));
    overlay_->show();
}

void TkfxControlAnimation::PlayOnControl(const bool *abort)
{
    if (!IsAttached())
        return;
    PlayOnSurface(*this, *overlay_, abort);
}

void TkfxControlAnimation::ReleaseControl()
{
    OnCaptureEndFrame = nullptr;
    if (overlay_) {
        delete overlay_.data();
        overlay_ = nullptr;
    }
    if (target_)
        target_->update();
    target_ = nullptr;
    ReleaseFrames();
}

} // namespace vistrola
