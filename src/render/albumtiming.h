#pragma once
// Frame counts of photos and transitions, an album's estimated video length, and the spreading
// of an album's music length over its photos (AutoSynchronize).

#include <cstdint>

namespace vistrola {

struct TAlbum;

// Frames the offline transition renderer makes for a TransitionSpeed used as Step:
// ceil(100 / speed) (speed 1 -> 100, 3 -> 34, 10 -> 10). Speeds below 1 count as 1.
int TransitionFrames(int speed);

// The album's estimated video length in whole seconds: the sum of the photos' PhotoDelay, plus
// (unless withoutTransitions) Round(sum of TransitionFrames(TransitionSpeed) / fps) with fps 30
// for NTSC and 25 for PAL. Every photo, the first included, counts a transition.
std::int64_t AlbumVideoLength(const TAlbum &album, bool ntsc, bool withoutTransitions);

struct AutoSyncResult {
    bool ok = false;
    int stillFrames = 0;      // S: frames each photo is held
    int transitionFrames = 0; // T: frames of each transition (10..100)
};

// Cuts the album's TotalAudioLength into n still periods and n - 1 transitions of equal length
// at 29.97 (ntsc) or 25 frames per second. An album without music length fails and has its
// AutoSynchronize cleared.
AutoSyncResult AutoSyncFrames(TAlbum &album, bool ntsc);

} // namespace vistrola
