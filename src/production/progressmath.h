#pragma once
// Positions of the 1000-point total bar of a production run and the remaining-time estimate.
// Every formula is evaluated as written, in extended precision, then rounded halves to even.

#include <cstdint>

namespace vistrola {

// Points of the total bar given to the menu, the album videos, the image and the burn.
struct RunShares {
    int M = 0, V = 0, I = 0, B = 0;
};

// n: album (from 0) of N albums.
struct TotalBar {
    RunShares s;
    int N = 1;

    // Album frame c of C handed to the encoder.
    int albumFrame(int n, std::int64_t c, std::int64_t C) const;
    // RunAlbum's fixed points: after the video (0.5), after the music files (0.75), after the audio (1).
    int albumVideoDone(int n) const;
    int albumMusicDone(int n) const;
    int albumAudioDone(int n) const;
    // Music file k of K pre-processed.
    int musicFile(int n, int k, int K) const;
    // Audio utility progress P (0..100).
    int audioProgress(int n, int P) const;
    // Album n multiplexed.
    int albumMuxed(int n) const;
    // Image builder "write" progress c of C.
    int imageWrite(std::int64_t c, std::int64_t C) const;
    // Burning, c of C.
    int burn(std::int64_t c, std::int64_t C) const;
};

// Remaining seconds at total-bar position p (1..1000) after e elapsed seconds:
// Round((1000 - p) / p * e).
std::int64_t RemainingSeconds(int p, std::int64_t e);

} // namespace vistrola
