// The album video: frame plan, encoder set-up, and every photo and transition handed to the
// encoder frame by frame.

#include "production/productionrun.h"
#include "model/trtext.h"

#include "fx/fx_random.h"
#include "model/project.h"
#include "production/albumwalk.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace vistrola {

namespace {
const TrText kAddFrameFailed{"Production", QT_TRANSLATE_NOOP("Production", "系统尝试往 MPEG 添加帧时发生错误。")};

QString m1vFailure(const QString &reason)
{
    return QCoreApplication::translate("Production", "系统尝试打开一个 M1V 文件进行写入时发生错误。错误信息是 [") + reason + QStringLiteral("].");
}
} // namespace

bool ProductionRun::AddFrames(const FrameView &picture, int count)
{
    for (int i = 0; i < count; ++i) {
        QString why;
        // A photo's hold and still frames repeat one picture.
        const bool added = i == 0 ? encoder_.AddFrame(picture, &why) : encoder_.RepeatFrame(&why);
        if (!added) {
            encoder_.AbortOutput();
            showMessage(JobMessage::Error, kAddFrameFailed, why);
            return false;
        }
        advanceCurrent();
        // A second encode of the album (MuxAlbum) runs through the album's video share of the
        // bar again, so the bar and the time left count the extra work.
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
    const AlbumFramePlan plan = PlanAlbumFrames(album, *producer, settings_.mode, settings_.tv);
    videoSeconds_ = plan.videoSeconds;
    const std::int64_t F = plan.frames;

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
    producer->Begin(encoder_.Width, encoder_.Height);
    setCurrent(0, F);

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
    AlbumFrameWalk walk;
    walk.addFrames = [this](const FrameView &picture, int count) { return AddFrames(picture, count); };
    walk.photoStarted = [this](int, const TPhoto &photo) {
        display_.setStatus(QCoreApplication::translate("Production", "正在预处理照片 <") + QFileInfo(photo.FileName).fileName() + QLatin1Char('>'));
    };
    walk.photoFailed = [this, &result](const QString &reason) {
        showMessage(JobMessage::Error, m1vFailure(reason));
        result = false;
    };
    walk.cancelled = [this] { return Cancelled(); };
    if (!walk.run(album, plan, *producer, settings_.mode, settings_.tv))
        result = false;

    // The encoded video's own length: NTSC holds are planned at 29.97 frames a second but
    // encoded at 30, and a synchronised album's transitions may run longer than planned.
    videoLength_ = IsStills(settings_.mode) ? videoSeconds_ : encoder_.framesAdded() / PlayRate(settings_.tv);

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
