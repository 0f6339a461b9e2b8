// Multiplexing an album's video and audio, and what follows the multiplexer's completion:
// the copy of an exported album, the next album, or the end of the album stage.

#include "production/albumstage.h"

#include "production/productionrun.h"

#include "model/project.h"
#include "production/tools/mplex.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QFile>

namespace vistrola {

bool AlbumStage::MuxAlbum(int n)
{
    const QString video = run_.workFolder() + MovieVideoName(n);
    const QString audio = run_.workFolder() + MovieAudioName(n);
    const QString stream = run_.workFolder() + MovieStreamName(n);
    QFile::remove(stream);

    run_.setStepBold(kStepCdAudio, false);
    run_.setStepBold(kStepMux, true);
    run_.display().setStatus(QCoreApplication::translate("Production", "正在生成当前相册的最终视频 ..."));
    run_.setCurrent(0, run_.currentMax());

    Tmplex mplex;
    mplex.OnInfo = [this](const QString &text) { run_.display().log(QStringLiteral("Mplex Info:") + text); };
    mplex.OnDebug = [this](const QString &text) { run_.display().log(QStringLiteral("Mplex Debug:") + text); };
    mplex.OnProgress = [this](qint64 position, qint64 total) { run_.setCurrent(position, total); };
    mplex.cancelRequested = [this] { return run_.Cancelled(); };
    mplex.ClearInputs();
    mplex.AddInput(video);
    mplex.AddInput(audio);
    mplex.Format = FormatOf(run_.settings().mode);
    const ToolResult muxed = mplex.StartMux(stream);
    if (muxed.isFailed() && mplex.FrameDataLate() && !tightFit_ && !IsStills(run_.settings().mode)) {
        // Frames of busy transitions would reach the decoder too late: the album's video is
        // encoded again, fitted into the decoder's buffer, and multiplexed again (once).
        run_.display().log(QStringLiteral("M2V Debug:album %1: frames would reach the decoder too late; "
                                    "encoding the album again with trellis quantisation").arg(n));
        tightFit_ = true;
        run_.setStepBold(kStepMux, false);
        run_.setStepBold(kStepPhotos, true);
        const bool encoded = EncodeAlbum(n);
        run_.setStepBold(kStepPhotos, false);
        if (!encoded || run_.Cancelled()) {
            run_.StopRun();
            return false;
        }
        // The album's music is ready from the first time.
        run_.setTotal(run_.totalBar().albumAudioDone(n));
        return MuxAlbum(n);
    }
    if (muxed.isFailed()) {
        // The message's reason also goes to the log, as "ERROR:" and the reason.
        if (muxed.started)
            run_.showMessage(JobMessage::Error, QCoreApplication::translate("Production", "多线程处理当前相册的视频和音频时发生错误。"), muxed.reason);
        else
            run_.showMessage(JobMessage::Error, QCoreApplication::translate("Production", "多元音频和视频失败。"), muxed.reason, QCoreApplication::translate("Production", "错误"));
    }
    if (!muxed.ok()) {
        run_.StopRun();
        return false;
    }
    return afterAlbumMuxed(n);
}

bool AlbumStage::afterAlbumMuxed(int n)
{
    run_.setStepBold(kStepMux, false);
    run_.setTotal(run_.totalBar().albumMuxed(n));
    if (run_.Cancelled()) {
        run_.StopRun();
        return false;
    }
    const bool exporting = run_.settings().operation == Operation::TransferMPEG;
    if (exporting) {
        const QString target = run_.settings().mpegFolder + ExportName(n);
        QString why;
        if (!run_.copyFile(run_.workFolder() + MovieStreamName(n), target, &why)) {
            if (!run_.Cancelled())
                run_.showMessage(JobMessage::Error, QCoreApplication::translate("Production", "无法将相册视频复制到输出文件夹。"), why);
            run_.StopRun();
            return false;
        }
        run_.display().log(QStringLiteral("→ ") + target);
    }
    if (n < run_.albumCount() - 1)
        return true;
    if (exporting) {
        run_.showMessage(JobMessage::Information, QCoreApplication::translate("Production", "所有的相册已经顺利转换为 MPEG 文件。"));
        run_.StopRun();
        run_.ResetSteps();
    }
    return true;
}

} // namespace vistrola
