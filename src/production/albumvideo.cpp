// The album video: frame plan, encoder set-up, and every photo and transition handed to the
// encoder frame by frame.

#include "production/productionrun.h"

#include "fx/fx_random.h"
#include "model/numeric.h"
#include "model/project.h"
#include "production/workfiles.h"

#include <QFile>
#include <QFileInfo>

namespace vistrola {

namespace {
const QString kAddFrameFailed = QStringLiteral("系统尝试往 MPEG 添加帧时发生错误。");

QString m1vFailure(const QString &reason)
{
    return QStringLiteral("系统尝试打开一个 M1V 文件进行写入时发生错误。错误信息是 [") + reason + QStringLiteral("].");
}
} // namespace

bool ProductionRun::AddFrames(const FrameView &picture, int count)
{
    for (int i = 0; i < count; ++i) {
        QString why;
        if (!encoder_.AddFrame(picture, &why)) {
            encoder_.AbortOutput();
            addFailed_ = true;
            showMessage(JobMessage::Error, kAddFrameFailed, why);
            return false;
        }
        advanceCurrent();
        // A second encode of the album (MuxAlbum) moves only the current bar.
        if (!tightFit_)
            setTotal(bar_.albumFrame(albumIndex_, current_, currentMax_));
        if (Cancelled())
            return true;
    }
    return true;
}

bool ProductionRun::EncodeAlbum(int n)
{
    TAlbum &album = *project_.Albums[size_t(n)];
    albumIndex_ = n;
    addFailed_ = false;
    const bool ntsc = settings_.tv == TvStandard::Ntsc;
    const bool stills = IsStills(settings_.mode);
    const int m = int(album.Photos.size());

    if (!producerFactory_) {
        showMessage(JobMessage::Error, m1vFailure(QStringLiteral("no frame renderer in this build")));
        return false;
    }
    std::unique_ptr<AlbumFrameProducer> producer = producerFactory_();
    if (!producer) {
        showMessage(JobMessage::Error, m1vFailure(QStringLiteral("no frame renderer in this build")));
        return false;
    }

    // 1. Frame plan.
    std::int64_t F = 0;
    int S = 0, T = 0;
    bool synchronised = false;
    if (stills) {
        album.AutoSynchronize = false;
        for (const auto &p : album.Photos)
            F += p->PhotoDelay;
        videoSeconds_ = F;
    } else if (album.AutoSynchronize && producer->AutoSyncFrames(album, ntsc, S, T)) {
        synchronised = true;
        F = std::int64_t(m) * S + std::int64_t(m - 1) * T;
        videoSeconds_ = album.TotalAudioLength;
    } else {
        album.AutoSynchronize = false;
        for (int i = 0; i < m; ++i) {
            const TPhoto &p = *album.Photos[size_t(i)];
            const std::int64_t transition = i > 0 ? producer->TransitionFrames(p.TransitionSpeed) : 0;
            const std::int64_t hold = ntsc ? Round(p.PhotoDelay * 29.97L) : std::int64_t(p.PhotoDelay) * 25;
            F += transition + hold;
        }
        videoSeconds_ = Round(static_cast<long double>(F) / PlanRate(settings_.tv));
    }

    // 2. Encoder set-up.
    if (tightFit_)
        FxSetRandSeed(albumSeed_);
    else
        albumSeed_ = FxRandSeed();
    ApplyEncoderOptions();
    encoder_.TightFit = tightFit_;
    encoder_.FrameCount = int(F);
    encoder_.FrameRateCode = FrameRateCodeOf(settings_.tv);
    encoder_.Format = FormatOf(settings_.mode);
    encoder_.Width = FrameWidth(settings_.mode);
    encoder_.Height = FrameHeight(settings_.mode, settings_.tv);

    // 3. Working pictures, read back from the encoder.
    const int W = encoder_.Width, H = encoder_.Height;
    producer->Begin(W, H);
    setCurrent(0, F);
    const int r = HoldRate(settings_.tv);

    // 4. Output.
    const QString path = workFolder_ + MovieVideoName(n);
    QFile::remove(path);
    QString why;
    if (!encoder_.OpenOutput(path, &why)) {
        showMessage(JobMessage::Error, m1vFailure(why));
        return false;
    }
    display_.log(QStringLiteral("M2V Debug:") + QStringLiteral("album %1: %2 frames planned, %3 s").arg(n).arg(F).arg(videoSeconds_));

    // 5. The photos.
    bool result = true;
    for (int i = 0; i < m; ++i) {
        const TPhoto &photo = *album.Photos[size_t(i)];
        const int step = synchronised ? 100 / T : photo.TransitionSpeed;
        producer->SetTransition(photo.TransitionStyle, step, photo.TileCount);
        display_.setStatus(QStringLiteral("正在预处理照片 <") + QFileInfo(photo.FileName).fileName() + QLatin1Char('>'));

        bool added = true;
        try {
            QString error;
            if (!producer->ComposePhoto(album, photo, !stills, &error)) {
                showMessage(JobMessage::Error, m1vFailure(error));
                result = false;
            } else {
                const int hold = synchronised ? S : photo.PhotoDelay * r;
                if (stills) {
                    added = AddFrames(producer->Frame(), photo.PhotoDelay);
                } else if (i == 0) {
                    producer->SetFrom();
                    added = AddFrames(producer->Frame(), hold);
                } else {
                    producer->SetTo();
                    producer->RenderTransition([this](const FrameView &frame) {
                        return !AddFrames(frame, 1) || Cancelled();
                    });
                    if (addFailed_) {
                        added = false;
                    } else if (!Cancelled()) {
                        producer->SetFrom();
                        added = AddFrames(producer->Frame(), hold);
                    }
                }
            }
        } catch (const std::exception &e) {
            // An error of the picture work (out of memory, a bad size) fails this photo.
            showMessage(JobMessage::Error, m1vFailure(QString::fromLocal8Bit(e.what())));
            result = false;
        }
        if (!added) {
            result = false;
            break;
        }
        if (Cancelled())
            break;
    }

    // 6. The end: a finished album is checked and named; anything else leaves no file.
    if (encoder_.isOpen()) {
        if (result && !Cancelled()) {
            if (!encoder_.CloseOutput(&why)) {
                showMessage(JobMessage::Error, m1vFailure(why));
                result = false;
            }
        } else {
            encoder_.AbortOutput();
        }
    }
    return result;
}

} // namespace vistrola
