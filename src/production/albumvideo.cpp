// The album video: frame plan, encoder set-up, and every photo and transition handed to the
// encoder frame by frame.

#include "production/albumstage.h"
#include "model/trtext.h"

#include "production/productionrun.h"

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
    return QCoreApplication::translate("Production", "系统尝试打开一个 M1V 文件进行写入时发生错误。错误信息是 [%1].").arg(reason);
}
} // namespace

bool AlbumStage::AddFrames(const FrameView &picture, int count)
{
    for (int i = 0; i < count; ++i) {
        QString why;
        // A photo's hold and still frames repeat one picture.
        const bool added = i == 0 ? run_.encoder().AddFrame(picture, &why) : run_.encoder().RepeatFrame(&why);
        if (!added) {
            run_.encoder().AbortOutput();
            run_.showMessage(JobMessage::Error, kAddFrameFailed, why);
            return false;
        }
        run_.advanceCurrent();
        // A second encode of the album (MuxAlbum) runs through the album's video share of the
        // bar again, so the bar and the time left count the extra work.
        run_.setTotal(run_.totalBar().albumFrame(albumIndex_, run_.current(), run_.currentMax()));
        if (run_.Cancelled())
            return true;
    }
    return true;
}

bool AlbumStage::EncodeAlbum(int n)
{
    TAlbum &album = *run_.project().Albums[size_t(n)];
    albumIndex_ = n;

    if (!run_.frameProducerFactory()) {
        run_.showMessage(JobMessage::Error, m1vFailure(QCoreApplication::translate("Production", "no frame renderer in this build")));
        return false;
    }
    std::unique_ptr<AlbumFrameProducer> producer = run_.frameProducerFactory()();
    if (!producer) {
        run_.showMessage(JobMessage::Error, m1vFailure(QCoreApplication::translate("Production", "no frame renderer in this build")));
        return false;
    }

    // 1. Frame plan.
    const AlbumFramePlan plan = PlanAlbumFrames(album, *producer, run_.settings().mode, run_.settings().tv);
    videoSeconds_ = plan.videoSeconds;
    const std::int64_t F = plan.frames;

    // 2. Encoder set-up. The first encode takes the transitions' seed (the run's own for this
    // album, else where the generator stands); an encode again starts from the same one.
    if (!tightFit_) {
        const auto &runSeed = run_.settings().randomSeed;
        albumSeed_ = runSeed ? AlbumRandomSeed(album, *runSeed) : FxRandSeed();
    }
    run_.ApplyEncoderOptions();
    run_.encoder().TightFit = tightFit_;
    run_.encoder().FrameCount = int(F);
    run_.encoder().FrameRateCode = FrameRateCodeOf(run_.settings().tv);
    run_.encoder().Format = FormatOf(run_.settings().mode);
    run_.encoder().Width = FrameWidth(run_.settings().mode);
    run_.encoder().Height = FrameHeight(run_.settings().mode, run_.settings().tv);

    // 3. Working pictures, read back from the encoder.
    producer->Begin(run_.encoder().Width, run_.encoder().Height);
    run_.setCurrent(0, F);

    // 4. Output.
    const QString path = run_.workFolder() + MovieVideoName(n);
    QFile::remove(path);
    QString why;
    if (!run_.encoder().OpenOutput(path, &why)) {
        run_.showMessage(JobMessage::Error, m1vFailure(why));
        return false;
    }
    run_.display().log(QStringLiteral("M2V Debug:") + QStringLiteral("album %1: %2 frames planned, %3 s").arg(n).arg(F).arg(videoSeconds_));

    // 5. The photos.
    bool result = true;
    AlbumFrameWalk walk;
    walk.seed = albumSeed_;
    walk.addFrames = [this](const FrameView &picture, int count) { return AddFrames(picture, count); };
    walk.photoStarted = [this](int, const TPhoto &photo) {
        run_.display().setStatus(QCoreApplication::translate("Production", "正在预处理照片 <%1>").arg(QFileInfo(photo.FileName).fileName()));
    };
    walk.photoFailed = [this, &result](const QString &reason) {
        run_.showMessage(JobMessage::Error, m1vFailure(reason));
        result = false;
    };
    walk.cancelled = [this] { return run_.Cancelled(); };
    if (!walk.run(album, plan, *producer, run_.settings().mode, run_.settings().tv))
        result = false;

    // The encoded video's own length: NTSC holds are planned at 29.97 frames a second but
    // encoded at 30, and a synchronised album's transitions may run longer than planned.
    videoLength_ = IsStills(run_.settings().mode) ? videoSeconds_ : run_.encoder().framesAdded() / PlayRate(run_.settings().tv);

    // 6. The end: a finished album is checked and named; anything else leaves no file.
    if (run_.encoder().isOpen()) {
        if (result && !run_.Cancelled()) {
            if (!run_.encoder().CloseOutput(&why)) {
                run_.showMessage(JobMessage::Error, m1vFailure(why));
                result = false;
            }
        } else {
            run_.encoder().AbortOutput();
        }
    }
    return result;
}

} // namespace vistrola
