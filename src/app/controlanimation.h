#pragma once
// Changing what a widget shows with a transition (the photo viewer under the album tree):
//
//   anim.animation().SetTime(ms);                          // and its effect (ChooseTransition)
//   anim.AttachToViewer(viewer, viewer->contentsRect());  // "from" = the viewer as it looks now,
//                                                          // shown on an overlay over the area
//   viewer->LoadFromFile(...);                             // hidden under the overlay
//   ... the viewer's loaded():
//   anim.PlayOnControl();                                  // "to" = the viewer's new look
//   ... finished(): the overlay is gone, the pictures freed
//
// The transition plays on the overlay from timer ticks (TTransitionPlayer): PlayOnControl returns
// at once and the window goes on handling its events while it plays.

#include "preview/transitionplayer.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "widgets/paintsurface.h"

namespace vistrola {

class TImageViewer;

class TkfxControlAnimation : public QObject {
    Q_OBJECT
public:
    explicit TkfxControlAnimation(TPlayerClock &clock = SystemPlayerClock(), QObject *parent = nullptr);
    ~TkfxControlAnimation() override;

    TkfxAnimation &animation() { return player_.animation(); }

    // Attaches to `control`: `rect` (the control's coordinates) is clipped to the control; "from"
    // is `picture` when given, else a capture of that area; an overlay showing "from" then covers
    // the area. Nothing when already attached or the area is empty.
    void AttachToControl(QWidget *control, const QRect &rect, const QImage *picture = nullptr);
    // The same for the viewer, with `rect` in the coordinates of its picture area (inside its
    // frame), clipped to that area.
    void AttachToViewer(TImageViewer *viewer, const QRect &rect, const QImage *picture = nullptr);
    // Starts the transition from "from" to the control's new look (captured at the first frame)
    // on the overlay; at its end the overlay goes and finished() follows. Without an attachment
    // nothing happens.
    void PlayOnControl();
    // Ends a playing transition at once, removes the overlay (the control shows its new look),
    // forgets the control and frees both pictures. finished() does not follow.
    void ReleaseControl();

    bool IsAttached() const { return overlay_ != nullptr; }
    bool IsPlaying() const { return player_.IsPlaying(); }

signals:
    // A transition played to its end (the effect used: animation().LastEffectName()).
    void finished();

private:
    void captureEndFrame();
    void showFrame(const TkfxBitmap &frame);
    void playerFinished();

    TTransitionPlayer player_;
    QPointer<QWidget> target_;
    QRect rect_;
    QPointer<TPaintSurface> overlay_; // a child of the target: gone with it
};

} // namespace vistrola
