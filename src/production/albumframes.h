#pragma once
// Where the frames of an album come from. The album video encoder plans the frames, drives the
// encoder, reports progress and handles cancel and failures; the pictures themselves — a photo
// composed into a TV frame with its caption, and the transition frames between two photos — come
// from an AlbumFrameProducer. One producer serves one album encode: it holds the frame picture,
// the "from" and "to" pictures and the transition, and is used from one thread (the default
// producer reads the next photo ahead on a thread of its own, see PreparePhoto).

#include "production/tools/frameview.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace vistrola {

struct TAlbum;
struct TPhoto;

// How the frames are shown: the screen shape photos are fitted for (a 4:3 television for disc
// frames, the frame's own shape for square-pixel video) and how much captions are enlarged.
struct FrameShape {
    QSize displayAspect{4, 3};
    double captionScale = 1.0;
};

class AlbumFrameProducer {
public:
    virtual ~AlbumFrameProducer() = default;

    // Album timing: frames a transition rendered with this step gives, and the still and
    // transition frames of a synchronised album (false, with the album's AutoSynchronize
    // cleared, when it has no music length).
    virtual int TransitionFrames(int speed) = 0;
    virtual bool AutoSyncFrames(TAlbum &album, bool ntsc, int &stillFrames, int &transitionFrames) = 0;

    // Makes the working pictures of width x height, shown as `shape` says.
    virtual void Begin(int width, int height, const FrameShape &shape) = 0;
    void Begin(int width, int height) { Begin(width, height, FrameShape{}); }
    // The transition settings for the next photo: its TransitionStyle, the step, and its
    // TileCount (ignored for the random choice, which draws the tile count itself).
    virtual void SetTransition(const QString &style, int step, int tileCount) = 0;
    // Composes the photo into the frame picture and draws its caption; `videoFrame` is false for
    // stills. False with the reason when the photo is missing or cannot be read.
    virtual bool ComposePhoto(const TAlbum &album, const TPhoto &photo, bool videoFrame, QString *error) = 0;
    // `photo` is the one the next ComposePhoto will get (at the album's start: the one after the
    // next, read while the first is): a producer may start reading it now, on a thread of its
    // own, as long as the frames come out the same as without this call.
    virtual void PreparePhoto(const TAlbum &album, const TPhoto &photo) { (void)album, (void)photo; }
    // The frame picture as it stands.
    virtual FrameView Frame() const = 0;
    // "from" / "to" become copies of the frame picture.
    virtual void SetFrom() = 0;
    virtual void SetTo() = 0;
    // Renders the transition from "from" to "to", handing every frame to `onFrame`, which
    // returns true to stop the transition after that frame.
    virtual void RenderTransition(const std::function<bool(const FrameView &frame)> &onFrame) = 0;
};

using FrameProducerFactory = std::function<std::unique_ptr<AlbumFrameProducer>()>;

// The producer built on the transition engine and the photo renderer; empty when this build
// has none.
FrameProducerFactory DefaultFrameProducerFactory();

} // namespace vistrola
