// The HD video export: the albums (or one album) as one MP4 file. Each album's music is made CD
// audio in the work folder first; then the album's frames, composed at the video's size, go to
// the H.264 encoder while its music, cut and faded at the album's end as on a disc, goes along
// to the AAC encoder in step with them. Every album is a chapter named after it. The file is
// written aside and named when complete.

#include "production/videoexport.h"
#include "model/trtext.h"

#include "production/productionrun.h"

#include "model/project.h"
#include "production/albumwalk.h"
#include "production/tools/asidefile.h"
#include "production/tools/mp4writer.h"
#include "production/runchecks.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace vistrola {

namespace {
const TrText kVideoFailed{"Production", QT_TRANSLATE_NOOP("Production", "制作 MP4 视频时发生错误。")};
constexpr std::int64_t kFadeOutSeconds = 1;
// The share of an album's part of the bar its music takes before its frames.
constexpr long double kMusicShare = 0.1L;
} // namespace

std::vector<int> VideoExportStage::chosenAlbums() const
{
    const int chosen = run_.settings().videoAlbum;
    std::vector<int> albums;
    if (chosen >= 0) {
        if (chosen < run_.albumCount())
            albums.push_back(chosen);
    } else {
        for (int n = 0; n < run_.albumCount(); ++n)
            albums.push_back(n);
    }
    return albums;
}

bool VideoExportStage::Run()
{
    const ProductionSettings &settings = run_.settings();
    const FrameProducerFactory &makeProducer = run_.frameProducerFactory();
    Project &project = run_.project();
    RunDisplay &display = run_.display();
    const std::vector<int> albums = chosenAlbums();
    if (albums.empty()) {
        run_.showMessage(JobMessage::Error, kVideoFailed,
                    QCoreApplication::translate("Production", "the project has no album %1").arg(settings.videoAlbum + 1));
        return false;
    }
    if (!makeProducer || !makeProducer()) {
        run_.showMessage(JobMessage::Error, kVideoFailed, QCoreApplication::translate("Production", "no frame renderer in this build"));
        return false;
    }
    const int fps = settings.videoFps == 30 ? 30 : 25;
    // The frame plan of a moving-video disc at that rate: holds of PhotoDelay x fps frames.
    const TvStandard tv = fps == 30 ? TvStandard::Ntsc : TvStandard::Pal;
    const int width = VideoWidth(settings.videoSize), height = VideoHeight(settings.videoSize);

    // Every album's frames, known before the first is written: the bar, the chapters and the
    // music's end.
    std::vector<std::int64_t> frames;
    std::vector<AlbumFramePlan> plans;
    std::int64_t allFrames = 0;
    std::vector<Mp4Chapter> chapters;
    {
        std::unique_ptr<AlbumFrameProducer> planner = makeProducer();
        for (int n : albums) {
            TAlbum &album = *project.Albums[size_t(n)];
            plans.push_back(PlanAlbumFrames(album, *planner, DiscMode::Vcd, tv));
            frames.push_back(AlbumWalkFrames(album, plans.back(), *planner, tv));
            chapters.push_back({album.Name, allFrames, allFrames + frames.back()});
            allFrames += frames.back();
        }
    }

    AsideFile output(settings.videoFile);
    Mp4Settings ms;
    ms.width = width;
    ms.height = height;
    ms.fps = fps;
    ms.audioRate = kCdRate;
    ms.log = [&display](const QString &line) { display.log(QStringLiteral("MP4 Debug:") + line); };
    Mp4Writer writer(ms);
    QString why;
    if (!writer.open(output.path(), chapters, &why)) {
        run_.showMessage(JobMessage::Error, kVideoFailed, why);
        return false;
    }
    display.log(QStringLiteral("MP4 Debug:%1 x %2 at %3 frames/s, %4 frames in %5 album(s)")
                     .arg(width)
                     .arg(height)
                     .arg(fps)
                     .arg(allFrames)
                     .arg(albums.size()));

    std::int64_t framesBefore = 0; // frames of the albums already written
    auto barAt = [&](std::int64_t albumFrames, long double musicDone, std::int64_t albumTotal) {
        const long double all = std::max<std::int64_t>(allFrames, 1);
        const long double share = albumTotal / all;
        const long double start = framesBefore / all;
        const long double inAlbum = albumTotal > 0 ? (long double)(albumFrames) / albumTotal : 1;
        return int(1000 * (start + share * (kMusicShare * musicDone + (1 - kMusicShare) * inAlbum)));
    };

    std::vector<std::int16_t> pcm;
    for (size_t k = 0; k < albums.size(); ++k) {
        const int n = albums[k];
        TAlbum &album = *project.Albums[size_t(n)];
        run_.setStepText(kStepAlbum, QCoreApplication::translate("Production", "制作相册视频 [%1]").arg(album.Name));

        // 1. The music, as CD audio in the work folder.
        run_.setStepBold(kStepAudio, true);
        const bool musicDone = albums_.PrepareExportMusic(n);
        run_.setStepBold(kStepAudio, false);
        if (!musicDone || run_.Cancelled())
            return false;
        run_.setTotal(barAt(0, 1, frames[k]));

        const std::int64_t albumSamples = frames[k] * kCdRate / fps;
        QStringList wavs;
        for (int m = 0; m < album.Musics.size(); ++m)
            if (QFileInfo::exists(run_.workFolder() + MovieWavName(n, m)))
                wavs << run_.workFolder() + MovieWavName(n, m);
        WavJoin music;
        if (!music.open(wavs, albumSamples, std::min<std::int64_t>(kFadeOutSeconds * kCdRate, albumSamples / 4), &why)) {
            run_.showMessage(JobMessage::Error, kMusicFileFailed, why);
            return false;
        }

        // 2. The frames, with the music handed along up to each frame's end.
        run_.setStepBold(kStepPhotos, true);
        std::unique_ptr<AlbumFrameProducer> producer = makeProducer();
        producer->Begin(width, height, VideoFrameShape(width, height));
        const std::int64_t first = writer.framesAdded();
        run_.setCurrent(0, frames[k]);
        bool failed = false;
        auto fail = [&](const QString &text, const QString &reason) {
            run_.showMessage(JobMessage::Error, text, reason);
            failed = true;
            return false;
        };
        auto pumpAudio = [&](std::int64_t albumFrames) {
            const std::int64_t until = albumFrames * kCdRate / fps;
            while (music.position() < until) {
                const int want = int(std::min<std::int64_t>(until - music.position(), 4096));
                pcm.resize(size_t(want) * 2);
                const int got = music.read(pcm.data(), want, &why);
                if (got < 0)
                    return fail(kMusicFileFailed, why);
                if (got == 0)
                    break;
                if (!writer.addAudio(pcm.data(), got, &why))
                    return fail(kVideoFailed, why);
            }
            return true;
        };
        AlbumFrameWalk walk;
        if (const auto &runSeed = run_.settings().randomSeed)
            walk.seed = AlbumRandomSeed(album, *runSeed);
        walk.addFrames = [&](const FrameView &picture, int count) {
            for (int i = 0; i < count; ++i) {
                if (!(i == 0 ? writer.addFrame(picture, &why) : writer.repeatFrame(&why)))
                    return fail(kVideoFailed, why);
                run_.advanceCurrent();
                if (!pumpAudio(writer.framesAdded() - first))
                    return false;
                run_.setTotal(barAt(writer.framesAdded() - first, 1, frames[k]));
                if (run_.Cancelled())
                    return true;
            }
            return true;
        };
        walk.photoStarted = [&display](int, const TPhoto &photo) {
            display.setStatus(QCoreApplication::translate("Production", "正在预处理照片 <%1>").arg(QFileInfo(photo.FileName).fileName()));
        };
        walk.photoFailed = [&](const QString &reason) { fail(kPhotoFilesMissing, reason); };
        walk.cancelled = [this] { return run_.Cancelled(); };
        walk.run(album, plans[k], *producer, DiscMode::Vcd, tv);
        run_.setStepBold(kStepPhotos, false);
        if (failed || run_.Cancelled())
            return false;
        const std::int64_t made = writer.framesAdded() - first;
        if (made != frames[k])
            display.log(QStringLiteral("MP4 Debug:album %1 made %2 frames, %3 planned").arg(n).arg(made).arg(frames[k]));
        // The music ends with the album's last frame (silence where the music list is shorter).
        if (!pumpAudio(made))
            return false;
        const std::int64_t missing = made * kCdRate / fps - music.position();
        if (missing > 0) {
            pcm.assign(size_t(missing) * 2, 0);
            if (!writer.addAudio(pcm.data(), int(missing), &why)) {
                run_.showMessage(JobMessage::Error, kVideoFailed, why);
                return false;
            }
        }
        writer.setChapter(int(k), first, first + made);
        framesBefore += frames[k];
        run_.setTotal(barAt(0, 0, 0));
        display.log(QStringLiteral("MP4 Debug:album %1: %2 frames, %3 s").arg(n).arg(made).arg(double(made) / fps, 0, 'f', 2));
    }

    display.setStatus(QCoreApplication::translate("Production", "正在完成 MP4 视频 ..."));
    if (!writer.close(&why) || !output.commit(&why)) {
        run_.showMessage(JobMessage::Error, kVideoFailed, why);
        return false;
    }
    run_.setTotal(1000);
    run_.setStepIcon(kStepAlbum, StepIcon::Yes);
    display.log(QStringLiteral("MP4 Debug:%1 written").arg(settings.videoFile));
    run_.showMessage(JobMessage::Information, QCoreApplication::translate("Production", "MP4 视频已经顺利生成。"));
    return true;
}

} // namespace vistrola
