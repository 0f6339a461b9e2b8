#include "production/albumwalk.h"

#include "fx/fx_random.h"
#include "model/numeric.h"
#include "model/project.h"

#include <QFileInfo>

namespace vistrola {

AlbumFramePlan PlanAlbumFrames(TAlbum &album, AlbumFrameProducer &producer, DiscMode mode, TvStandard tv)
{
    AlbumFramePlan plan;
    const bool ntsc = tv == TvStandard::Ntsc;
    const int m = int(album.Photos.size());
    if (IsStills(mode)) {
        album.AutoSynchronize = false;
        for (const auto &p : album.Photos)
            plan.frames += p->PhotoDelay;
        plan.videoSeconds = plan.frames;
    } else if (album.AutoSynchronize && producer.AutoSyncFrames(album, ntsc, plan.stillFrames, plan.transitionFrames)) {
        plan.synchronised = true;
        plan.frames = std::int64_t(m) * plan.stillFrames + std::int64_t(m - 1) * plan.transitionFrames;
        plan.videoSeconds = album.TotalAudioLength;
    } else {
        album.AutoSynchronize = false;
        for (int i = 0; i < m; ++i) {
            const TPhoto &p = *album.Photos[size_t(i)];
            const std::int64_t transition = i > 0 ? producer.TransitionFrames(p.TransitionSpeed) : 0;
            const std::int64_t hold = ntsc ? Round(p.PhotoDelay * 29.97L) : std::int64_t(p.PhotoDelay) * 25;
            plan.frames += transition + hold;
        }
        plan.videoSeconds = Round(static_cast<long double>(plan.frames) / PlanRate(tv));
    }
    return plan;
}

std::uint32_t AlbumRandomSeed(const TAlbum &album, std::uint32_t runSeed)
{
    // FNV-1a over the UTF-8 text: a fixed function (qHash is seeded per process).
    std::uint32_t h = 2166136261u;
    auto add = [&h](const QString &text) {
        const QByteArray bytes = text.toUtf8();
        for (const char c : bytes) {
            h ^= std::uint8_t(c);
            h *= 16777619u;
        }
        h ^= 0xFFu; // the end of a text, so that "ab", "c" and "a", "bc" differ
        h *= 16777619u;
    };
    add(QString::number(runSeed));
    add(album.Name);
    for (const auto &photo : album.Photos) {
        add(QFileInfo(photo->FileName).fileName());
        add(photo->TransitionStyle);
    }
    return h;
}

std::int64_t AlbumWalkFrames(const TAlbum &album, const AlbumFramePlan &plan, AlbumFrameProducer &producer, TvStandard tv)
{
    std::int64_t frames = 0;
    const int m = int(album.Photos.size());
    for (int i = 0; i < m; ++i) {
        const TPhoto &photo = *album.Photos[size_t(i)];
        const int step = plan.synchronised ? 100 / plan.transitionFrames : photo.TransitionSpeed;
        if (i > 0)
            frames += producer.TransitionFrames(step);
        frames += plan.synchronised ? plan.stillFrames : std::int64_t(photo.PhotoDelay) * HoldRate(tv);
    }
    return frames;
}

bool AlbumFrameWalk::run(const TAlbum &album, const AlbumFramePlan &plan, AlbumFrameProducer &producer,
                         DiscMode mode, TvStandard tv)
{
    const bool stills = IsStills(mode);
    const int r = HoldRate(tv);
    const int m = int(album.Photos.size());
    bool stopped = false;
    if (seed)
        FxSetRandSeed(*seed);
    // Nothing can be handed on before the first photo is read; the second one is read beside it.
    if (m > 1)
        producer.PreparePhoto(album, *album.Photos[1]);
    for (int i = 0; i < m && !stopped; ++i) {
        const TPhoto &photo = *album.Photos[size_t(i)];
        const int step = plan.synchronised ? 100 / plan.transitionFrames : photo.TransitionSpeed;
        producer.SetTransition(photo.TransitionStyle, step, photo.TileCount);
        if (photoStarted)
            photoStarted(i, photo);
        try {
            QString error;
            const bool composed = producer.ComposePhoto(album, photo, !stills, &error);
            // The next photo is read while this one's transition and hold are handed on.
            if (i + 1 < m)
                producer.PreparePhoto(album, *album.Photos[size_t(i + 1)]);
            if (!composed) {
                if (photoFailed)
                    photoFailed(error);
            } else {
                const int hold = plan.synchronised ? plan.stillFrames : photo.PhotoDelay * r;
                if (stills) {
                    stopped = !addFrames(producer.Frame(), photo.PhotoDelay);
                } else {
                    if (i > 0) {
                        producer.SetTo();
                        producer.RenderTransition([this, &stopped](const FrameView &frame) {
                            stopped = !addFrames(frame, 1);
                            return stopped || isCancelled();
                        });
                    }
                    if (!stopped && !isCancelled()) {
                        producer.SetFrom();
                        stopped = !addFrames(producer.Frame(), hold);
                    }
                }
            }
        } catch (const std::exception &e) {
            // An error of the picture work (out of memory, a bad size) fails this photo.
            if (photoFailed)
                photoFailed(QString::fromLocal8Bit(e.what()));
        }
        if (isCancelled())
            break;
    }
    return !stopped;
}

} // namespace vistrola
