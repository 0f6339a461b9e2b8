#pragma once
// Transitions played on screen.
//
// PlayOnSurface runs a timed transition on a paint surface the way the window shows every
// transition: the engine composes as many frames as its time allows, and the surface shows the
// newest one about every 15 ms while the window handles its events, so nothing stalls and the
// transition lasts about its time whatever the cost of drawing.
//
// TkfxControlAnimation changes what a widget shows with a transition:
//   anim.AttachToViewer(viewer, viewer->contentsRect());  // "from" = the viewer as it looks now,
//                                                          // shown on an overlay over the area
//   viewer->LoadFromFile(...);                             // hidden under the overlay
//   anim.PlayOnControl();                                  // "to" = the viewer's new look
//   anim.ReleaseControl();                                 // overlay gone, pictures freed

#include "fx/fx_ani.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "app/paintsurface.h"

namespace vistrola {

class TImageViewer;

// Plays `animation` (its pictures set) on `surface`; `abort`, when given, is read after every
// frame and ends the run when it turns true.
void PlayOnSurface(TkfxAnimation &animation, TPaintSurface &surface, const bool *abort = nullptr);

class TkfxControlAnimation : public TkfxAnimation {
public:
    TkfxControlAnimation() = default;
    ~TkfxControlAnimation() override;

    // Attaches to `control`: `rect` (the control's coordinates) is clipped to the control; "from"
    // is `picture` when given, else a capture of that area; an overlay showing "from" then covers
    // the area. Nothing when already attached or the area is empty.
    void AttachToControl(QWidget *control, const QRect &rect, const QImage *picture = nullptr);
    // The same for the viewer, with `rect` in the coordinates of its picture area (inside its
    // frame), clipped to that area.
    void AttachToViewer(TImageViewer *viewer, const QRect &rect, const QImage *picture = nullptr);
    // Plays the transition from "from" to the control's new look on the overlay.
    void PlayOnControl(const bool *abort = nullptr);
    // Removes the overlay, forgets the control and frees both pictures.
    void ReleaseControl();

    bool IsAttached() const { return overlay_ != nullptr; }
    // The overlay while attached (for tests).
    TPaintSurface *Overlay() const { return overlay_.data(); }

private:
    void captureEndFrame();

    QPointer<QWidget> target_;
    QRect rect_;
    QPointer<TPaintSurface> overlay_; // a child of the target: gone with it
};

} // namespace vistrola
