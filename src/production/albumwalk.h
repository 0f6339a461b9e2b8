#pragma once
// An album's frames in order: the frame plan (how many frames, how long the video is) and the
// walk over the photos that composes each one, renders the transition from the previous photo
// and hands every frame on. The album video encoder and `vistrola-make frames` both walk an
// album this way, so the frames written to a file are exactly the frames the encoder receives.

#include "production/albumframes.h"
#include "production/discformat.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace vistrola {

struct TAlbum;
struct TPhoto;

struct AlbumFramePlan {
    std::int64_t frames = 0;       // frames planned (the progress range)
    std::int64_t videoSeconds = 0; // the video's length in whole seconds, for the music
    bool synchronised = false;     // the album is fitted to its music
    int stillFrames = 0;           // hold and transition frames of a synchronised album
    int transitionFrames = 0;
};

// Plans the album's frames. Stills discs and albums that cannot be synchronised get their
// AutoSynchronize cleared, as the encoder does.
AlbumFramePlan PlanAlbumFrames(TAlbum &album, AlbumFrameProducer &producer, DiscMode mode, TvStandard tv);

// The frames the walk hands on for a moving-video album when every photo composes: the plan's
// count is an estimate (NTSC holds are planned at 29.97 frames a second, a synchronised album's
// transitions are whole steps), this is what the walk makes.
std::int64_t AlbumWalkFrames(const TAlbum &album, const AlbumFramePlan &plan, AlbumFrameProducer &producer, TvStandard tv);

// The seed of the transition generator for an album's walk when the run was given one
// (`runSeed`, vistrola-make --seed): a hash of it, the album's name and its photos' file names
// (without their folders) and transitions, so that with the same run seed the same album gives
// the same random transitions, and so the same video, in every run and on every machine, and each
// album of a project its own.
std::uint32_t AlbumRandomSeed(const TAlbum &album, std::uint32_t runSeed);

class AlbumFrameWalk {
public:
    // The transition generator is set to this seed when the walk starts, so that the album's random
    // transitions follow from it alone; unset, the walk draws on from where the generator stands
    // (seeded from the clock, and moved on by earlier draws).
    std::optional<std::uint32_t> seed;
    // A picture and how many frames show it: a photo's hold or still frames in one call, each
    // transition frame on its own. False stops the walk (a failure, already reported).
    std::function<bool(const FrameView &picture, int count)> addFrames;
    // Photo `index` is about to be composed.
    std::function<void(int index, const TPhoto &photo)> photoStarted;
    // The photo could not be composed (missing, unreadable, or the picture work failed); the
    // walk goes on with the next photo.
    std::function<void(const QString &reason)> photoFailed;
    std::function<bool()> cancelled;

    // Walks every photo of the album in order (the producer's Begin has been called). False when
    // addFrames stopped it; true when every photo was handed on, some failed, or it was cancelled.
    bool run(const TAlbum &album, const AlbumFramePlan &plan, AlbumFrameProducer &producer, DiscMode mode,
             TvStandard tv);

private:
    bool isCancelled() const { return cancelled && cancelled(); }
};

} // namespace vistrola
