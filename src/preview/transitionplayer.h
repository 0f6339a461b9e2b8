#pragma once
// Plays one transition on screen, paced by a timer: each tick composes the frame whose
// percentage matches the time gone since the first frame (TkfxAnimation::FrameAt) and hands it
// out, then the next tick is set about one screen refresh later. Between ticks the event loop is
// free, so the window paints, clicks arrive and nothing waits inside the player. The transition
// lasts its Time whatever a frame costs: a slow machine shows fewer frames, a fast one more.
//
//   TTransitionPlayer player;
//   ChooseTransition(player.animation(), style, tiles);
//   player.animation().SetTime(ms);
//   player.animation().SetStartFrame(&from);   // both pictures must live until finished()
//   player.animation().SetEndFrame(&to);
//   connect(&player, &TTransitionPlayer::frameReady, ...);  // draw it
//   connect(&player, &TTransitionPlayer::finished, ...);
//   player.Play();
//
// The run always ends on "to": at the end of its time, after Abort, and at once when the effect
// cannot be composed (unknown name, no memory for the work picture).

#include "fx/fx_ani.h"
#include "preview/playerclock.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace vistrola {

class TTransitionPlayer : public QObject {
    Q_OBJECT
public:
    // Wait between two frames: about one refresh of a 60 Hz screen.
    static constexpr int kFrameIntervalMs = 16;

    explicit TTransitionPlayer(TPlayerClock &clock = SystemPlayerClock(), QObject *parent = nullptr);
    ~TTransitionPlayer() override;

    TkfxAnimation &animation() { return animation_; }

    // Starts the transition set up in animation(); a running one is cancelled first. The first
    // frame (at 0 %) comes from the event loop, never from inside this call.
    void Play();
    // Ends a running transition at its next tick, showing "to"; finished() follows.
    void Abort();
    // Ends a running transition at once: no more frames, no finished().
    void Cancel();
    bool IsPlaying() const { return playing_; }

    // Frames handed out by the last run, "to" at its end not counted.
    int FramesShown() const { return frames_; }

signals:
    // A frame to show: the composed frames, then "to". Valid only during the call.
    void frameReady(const TkfxBitmap &frame);
    // The run is over; "to" was the last frame shown (when there was a "to").
    void finished();

private:
    void tick();
    void finish(bool composed);

    TPlayerClock &clock_;
    std::unique_ptr<TPlayerTimer> timer_;
    TkfxAnimation animation_;
    std::uint64_t run_ = 0; // changes with every Play and Cancel: a handler may start another run
    bool playing_ = false;
    bool started_ = false;  // the first tick has come
    bool composing_ = false; // BeginFrames succeeded: frames will be composed
    bool abort_ = false;
    std::int64_t startMs_ = 0;
    int frames_ = 0;
};

} // namespace vistrola
