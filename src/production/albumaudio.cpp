// The album's background audio: music files to WAV, then as many of them as cover the video
// joined into one MP2 file (or the silent file for albums without music and stills discs).

#include "production/albumstage.h"
#include "model/trtext.h"

#include "production/productionrun.h"

#include "model/project.h"
#include "production/runchecks.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace vistrola {

namespace {
const TrText kAudioFailed{"Production", QT_TRANSLATE_NOOP("Production", "预处理 VCD 音乐文件发生错误。")};
constexpr std::int64_t kFadeOutSeconds = 1;
} // namespace

bool AlbumStage::PreprocessAudio(int n)
{
    if (IsStills(run_.settings().mode))
        return true;
    const TAlbum &album = *run_.project().Albums[size_t(n)];
    const int K = int(album.Musics.size());
    bool result = true;
    for (int m = 0; m < K && !run_.Cancelled(); ++m) {
        const QString music = album.Musics[m];
        run_.display().setStatus(QCoreApplication::translate("Production", "正在预处理音乐 <%1>").arg(QFileInfo(music).fileName()));
        run_.setCurrent(0, 100);
        const QString target = run_.workFolder() + MovieWavName(n, m);
        QFile::remove(target);
        const QString ext = QFileInfo(music).suffix().toLower();

        QString error;
        bool decode = false;
        // A file that is gone gives the music message whatever its kind; one of another kind
        // than MP3 or WAV makes no WAV.
        if (const QString problem = FileReadProblem(music); !problem.isEmpty()) {
            error = music + QLatin1Char(' ') + problem;
        } else if (ext != QLatin1String("wav") && ext != QLatin1String("mp3")) {
            run_.display().log(QStringLiteral("All2MPEG Debug:") + music + QStringLiteral(" is neither MP3 nor WAV and is left out"));
        } else if (ext == QLatin1String("wav") && ReadWavFormat(music).isCdAudio()) {
            // Already CD audio: a plain copy.
            if (!run_.copyFile(music, target, &error) && run_.Cancelled())
                return result;
        } else {
            // MP3, and WAV files of another rate, channel count or sample format.
            decode = true;
        }
        if (decode) {
            TMp3util mp3;
            mp3.OnDebug = [this](const QString &msg, int) { run_.display().log(QStringLiteral("All2MPEG Debug:") + msg); };
            mp3.cancelRequested = [this] { return run_.Cancelled(); };
            if (mp3.OpenMp3(music, &error)) {
                const std::int64_t length = mp3.Mp3Length();
                run_.setCurrent(0, length);
                mp3.OnProgress = [this, length](std::int64_t progress) { run_.setCurrent(progress, length); };
                const OpResult r = mp3.DecodeToWav(target, 1, length);
                mp3.CloseMp3();
                if (r.isCancelled())
                    return result;
                if (r.isFailed())
                    error = r.message;
            }
        }
        if (!error.isEmpty()) {
            run_.showMessage(JobMessage::Error, kMusicFileFailed, error);
            result = false;
        }
        run_.setCurrent(100, 100);
        if (!forVideoExport_)
            run_.setTotal(run_.totalBar().musicFile(n, m + 1, K));
    }
    return result;
}

bool AlbumStage::PrepareCdAudio(int n)
{
    const TAlbum &album = *run_.project().Albums[size_t(n)];
    const QString target = run_.workFolder() + MovieAudioName(n);
    QFile::remove(target);

    if (IsStills(run_.settings().mode) || album.Musics.isEmpty()) {
        QString error;
        if (!run_.copyFile(SilentAudioPath(), target, &error)) {
            if (run_.Cancelled())
                return true;
            run_.showMessage(JobMessage::Error, kAudioFailed, error);
            return false;
        }
        muxRequested_ = true;
        return true;
    }

    TMPEGUtil util;
    util.OnDebug = [this](const QString &msg, int) { run_.display().log(QStringLiteral("All2MPEG Debug:") + msg); };
    util.OnProgress = [this, &util, n](int progress) {
        run_.setCurrent(progress, 100);
        if (run_.Cancelled())
            util.AbortMp2();
        run_.setTotal(run_.totalBar().audioProgress(n, progress));
        if (progress == 100)
            muxRequested_ = true;
    };

    // The music covers the video and ends with it: cut at the video's last frame, with a short
    // fade-out (a whole last song would otherwise play on over the last photo).
    const std::int64_t needed = std::llround(videoLength_ * kCdRate);
    const std::int64_t fade = std::min<std::int64_t>(kFadeOutSeconds * kCdRate, needed / 4);
    util.SetLength(needed, fade);

    // Files are listed, the list repeating, until they cover the video's exact length (whole
    // seconds, rounded, could leave the music a fraction of a second short of the video).
    bool result = true;
    std::int64_t coveredSamples = 0;
    const auto enough = [&] { return coveredSamples >= needed; };
    while (true) {
        const std::int64_t before = coveredSamples;
        for (int m = 0; m < album.Musics.size(); ++m) {
            const QString wav = run_.workFolder() + MovieWavName(n, m);
            util.AddWav(wav);
            const WavFormat w = ReadWavFormat(wav);
            if (w.isCdAudio())
                coveredSamples += w.dataSize / 4;
            if (enough())
                break;
            if (run_.Cancelled())
                return true;
        }
        if (enough()) {
            run_.display().setStatus(QCoreApplication::translate("Production", "正在为 VCD 准备音频 ...."));
            const OpResult r = util.EncodeMp2(target);
            if (r.isFailed()) {
                run_.showMessage(JobMessage::Error, kAudioFailed, r.message);
                result = false;
            }
            break;
        }
        // A pass that adds nothing would repeat for ever.
        if (coveredSamples == before) {
            run_.showMessage(JobMessage::Error, kAudioFailed,
                        QCoreApplication::translate("Production", "the album's music files hold no audio (0 seconds) to cover %1 s of video")
                            .arg(videoSeconds_));
            result = false;
            break;
        }
    }
    return result;
}

} // namespace vistrola
