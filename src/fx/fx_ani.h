#pragma once
// The transition driver: turns a "from" and a "to" picture of equal size and a named effect into
// the frames of a transition.
//
//   TkfxAnimation ani;
//   ani.SetEffect(name);           // one of TransitionNames(); see ChooseTransition (fx_choice.h)
//   ani.SetTileCount(n);
//   ani.SetStartFrame(&from);      // pictures stay the caller's; their alpha is set to 255
//   ani.SetEndFrame(&to);
//   offline (video):  ani.SetStep(s); ani.OnAfterNewFrame = [](TkfxBitmap &frame, bool &abort) {...};
//                     ani.RenderFrames();   // ceil(100 / s) frames at s, 2s, ..., 100
//   timed (screen):   ani.SetTime(ms); ani.Animate(image, x, y);  // or a QPainter, or a draw function
//
// Every frame: the work picture becomes a copy of "from"; the effect draws its mask (one byte per
// mask point) for the frame's percentage; the mask is stretched and tiled into the alpha bytes of
// "to"; key-coloured pixels of "to" (kfxKeyColor) get alpha 0; "to" is blended over the work
// picture. The run writes the alpha bytes of the caller's "to" picture; its last pass, at 100 %,
// leaves them 255 again (0 on key-coloured pixels).
//
// One animation renders one run at a time and is not shared between threads while it runs;
// separate animations may run on separate threads.

#include "fx/fx_bitmap.h"
#include "fx/fx_effect.h"
#include "model/project.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace vistrola {

enum TkfxRotation { krNone, krRotate90, krRotate180, krRotate270 };

// Mask size and tiling for a picture: the mask is mw x mh points, one per Resolution x Resolution
// pixels of a tile; tile (i, j), i and j in 0 .. TileCount - 1, covers the rectangle of
// mw * Resolution x mh * Resolution pixels at (i * mw * Resolution, j * mh * Resolution).
// The tiles cover the whole picture; what reaches past the right and bottom edges is cut off.
struct TkfxMaskGeometry {
    int MaskWidth = 0;
    int MaskHeight = 0;
    int TileWidth = 0;  // MaskWidth * Resolution
    int TileHeight = 0; // MaskHeight * Resolution
    int TileCount = 1;
};
TkfxMaskGeometry MaskGeometryFor(int width, int height, int tileCount, int resolution = 1);

// High-resolution stopwatch (steady clock). Creation measures the cost of one clock read, which
// every reading then subtracts.
class TkfxTimer {
public:
    TkfxTimer();
    void Start();
    // Seconds since Start, less the cost of a read.
    float Seconds();

private:
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::duration m_cost{};
};

// The settings of a transition, with the limits their setters enforce.
class TkfxAnimationRec {
public:
    TkfxAnimationRec() = default;
    virtual ~TkfxAnimationRec() = default;

    // Effect name as given; default kRandomTransition ("随机选择").
    QString Effect() const { return m_effect; }
    void SetEffect(const QString &name) { m_effect = name; }
    // Milliseconds of a timed run, 50..9000 (default 400).
    int Time() const { return m_time; }
    void SetTime(int ms);
    // Percent per frame of an offline run (default 0: callers set it to 1 or more).
    int Step() const { return m_step; }
    void SetStep(int step) { m_step = step; }
    // Tiles per side, 1..20 (default 1).
    int TileCount() const { return m_tileCount; }
    void SetTileCount(int count);
    // Pixels per mask point, 1..10 (default 1).
    int Resolution() const { return m_resolution; }
    void SetResolution(int resolution);
    TkfxRotation Rotation() const { return m_rotation; }
    void SetRotation(TkfxRotation rotation) { m_rotation = rotation; }
    // Level picture of the bitmap animation ("位图动画"): its blue byte, stretched to the mask,
    // is each point's start level. Empty by default (an even cross-fade). Copied on assignment.
    const QImage &Bitmap() const { return m_bitmap; }
    void SetBitmap(const QImage &picture) { m_bitmap = picture; }

    // Called after each composed frame with the frame; setting `abort` ends the run after it.
    std::function<void(TkfxBitmap &frame, bool &abort)> OnAfterNewFrame;

    // Copies Bitmap, Time, Resolution, TileCount, Effect and Rotation (not Step, not the events).
    virtual void Assign(const TkfxAnimationRec &source);

protected:
    // Fires OnAfterNewFrame; returns the abort flag.
    virtual bool DoAfterNewFrame(TkfxBitmap &frame);

private:
    QString m_effect = kRandomTransition;
    int m_time = 400;
    int m_step = 0;
    int m_tileCount = 1;
    int m_resolution = 1;
    TkfxRotation m_rotation = krNone;
    QImage m_bitmap;
};

class TkfxAnimation : public TkfxAnimationRec {
public:
    TkfxAnimation();
    ~TkfxAnimation() override;
    TkfxAnimation(const TkfxAnimation &) = delete;
    TkfxAnimation &operator=(const TkfxAnimation &) = delete;

    // "from" / "to": kept, not copied and not owned; a non-null picture gets alpha 255.
    void SetStartFrame(TkfxBitmap *picture);
    void SetEndFrame(TkfxBitmap *picture);
    TkfxBitmap *StartFrame() const { return m_start; }
    TkfxBitmap *EndFrame() const { return m_end; }

    // Called before the first frame and after the last (not when a run returns at once because a
    // picture is missing).
    std::function<void(TkfxAnimation &)> OnStart;
    std::function<void(TkfxAnimation &)> OnFinish;

    // Offline run: frames at Step, 2 Step, ..., 100 (ceil(100 / Step) of them), each handed to
    // OnAfterNewFrame, then one more pass at 100 that restores the alpha of "to". A Step below 1
    // is taken as 1. Nothing happens, and no event fires, when a picture is missing or empty or
    // the two differ in size. With an effect name that is neither special nor registered, OnStart
    // and OnFinish fire and no frame is composed. Errors raised while setting up (EkfxError of
    // the work picture) reach the caller without OnFinish.
    void RenderFrames();
    // Like RenderFrames, at the given percentages (each clamped to 0..100) in the given order,
    // then the final pass at 100. For diagnostics and tests.
    void RenderPercents(const std::vector<int> &percents);

    // Draws one composed picture onto the caller's surface.
    using DrawFn = std::function<void(const TkfxBitmap &picture)>;
    // Timed run: frames follow the composition time spent so far (only composition is timed),
    // the first at 0 %; each is drawn, then OnAfterNewFrame is called (a widget repaints there).
    // Ends by drawing "to", also when the effect is not found.
    void Animate(const DrawFn &draw);
    void Animate(QPainter &surface, int x, int y);
    void Animate(QImage &surface, int x, int y);

    // Stepped run, for players that show one frame per timer tick and pace it themselves:
    //   if (ani.BeginFrames()) { ... show(ani.FrameAt(p)) on each tick ...; ani.EndFrames(); }
    // BeginFrames starts a run like Animate (same checks, same choice of effect, OnStart) and
    // returns true when frames will follow. It returns false when there is nothing to compose: a
    // picture missing, empty or of another size (no events), or no effect of that name (OnStart
    // and OnFinish have fired); the caller then shows "to" as the run's result. Errors of the work
    // picture (EkfxError) propagate with nothing held.
    bool BeginFrames();
    // The frame at `percent` (clamped to 0..100) of the run BeginFrames started; valid until the
    // next call.
    const TkfxBitmap &FrameAt(int percent);
    // Ends the run: the closing pass at 100 % (the alpha of "to" back to 255), buffers freed,
    // OnFinish. Nothing when no stepped run is going on.
    void EndFrames();
    bool IsStepping() const { return m_stepRun != nullptr; }

    // Name of the effect the last run used (the one picked for "随机选择"); empty when it found
    // none.
    QString LastEffectName() const { return m_lastEffect; }
    // Percentages of the frames the last Animate composed, in order (for diagnostics and tests).
    const std::vector<int> &LastAnimatePercents() const { return m_animatePercents; }

    // On-screen mode support for a widget front end. When OnCaptureEndFrame is set, each run
    // calls it right after checking "from" and before checking "to": the handler lets pending
    // events run, captures the target's new look and hands it over with AdoptEndFrame.
    std::function<void(TkfxAnimation &)> OnCaptureEndFrame;
    // Makes `picture` the "from" / "to" picture, owned by the animation (alpha set to 255).
    void AdoptStartFrame(std::unique_ptr<TkfxBitmap> picture);
    void AdoptEndFrame(std::unique_ptr<TkfxBitmap> picture);
    // Frees both owned pictures and forgets "from" and "to".
    void ReleaseFrames();

private:
    struct Run;
    bool BeginRun(Run &run);
    void EndRun(Run &run);
    void Compose(Run &run, int percent);
    void RenderList(const std::vector<int> &percents);

    TkfxBitmap *m_start = nullptr;
    TkfxBitmap *m_end = nullptr;
    std::unique_ptr<TkfxBitmap> m_ownedStart;
    std::unique_ptr<TkfxBitmap> m_ownedEnd;
    QString m_lastEffect;
    std::vector<int> m_animatePercents;
    std::unique_ptr<Run> m_stepRun; // the stepped run going on
};

} // namespace vistrola
