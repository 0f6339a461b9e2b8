#include "render/albumtiming.h"

#include "model/numeric.h"
#include "model/project.h"

namespace vistrola {

int TransitionFrames(int speed)
{
    if (speed < 1)
        speed = 1;
    return 100 / speed + (100 % speed != 0 ? 1 : 0);
}

std::int64_t AlbumVideoLength(const TAlbum &album, bool ntsc, bool withoutTransitions)
{
    std::int64_t seconds = 0;
    std::int64_t frames = 0;
    for (const auto &photo : album.Photos) {
        seconds += photo->PhotoDelay;
        frames += TransitionFrames(photo->TransitionSpeed);
    }
    if (withoutTransitions)
        return seconds;
    return seconds + Round(static_cast<long double>(frames) / (ntsc ? 30 : 25));
}

AutoSyncResult AutoSyncFrames(TAlbum &album, bool ntsc)
{
    AutoSyncResult r;
    const std::int64_t n = std::int64_t(album.Photos.size());
    const std::int64_t a = album.TotalAudioLength;
    if (a <= 0) {
        album.AutoSynchronize = false;
        return r;
    }
    const long double c = static_cast<long double>(a) / static_cast<long double>(2 * n - 1);
    const std::int64_t d = Round(c * (ntsc ? 29.97L : 25.0L));
    std::int64_t s = 0, t = 0;
    if (d < 10) {
        t = 10;
        s = 2 * d - 10;
        if (s <= 0)
            s = 1;
    } else if (d > 100) {
        t = 100;
        s = 2 * d - 100;
    } else {
        t = s = d;
    }
    r.ok = true;
    r.stillFrames = int(s);
    r.transitionFrames = int(t);
    return r;
}

} // namespace vistrola
