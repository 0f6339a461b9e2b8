// Multiplexing an album's video and audio, and what follows the multiplexer's completion:
// the copy of an exported album, the next album, or the end of the album stage.

#include "production/productionrun.h"

#include "model/project.h"
#include "production/tools/mplex.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QFile>

namespace vistrola {

bool ProductionRun::MuxAlbum(int n)
{
    const QString video = workFolder_ + MovieVideoName(n);
    const QString audio = workFolder_ + MovieAudioName(n);
    const QString stream = workFolder_ + MovieStreamName(n);
    QFile::remove(stream);

    setStepBold(kStepCdAudio, false);
    setStepBold(kStepMux, true);
    display_.setStatus(QCoreApplication::translate("Production", "正在生成当前相册的最终视频 ..."));
    setCurrent(0, currentMax_);

    Tmplex mplex;
    mplex.OnInfo = [this](const QString &text) { display_.log(QStringLiteral("Mplex Info:") + text); };
    mplex.OnDebug = [this](const QString &text) { display_.log(QStringLiteral("Mplex Debug:") + text); };
    mplex.OnProgress = [this](qint64 position, qint64 total) { setCurrent(position, total); };
    mplex.cancelRequested = [this] { return Cancelled(); };
    mplex.ClearInputs();
    mplex.AddInput(video);
    mplex.AddInput(audio);
    mplex.Format = FormatOf(settings_.mode);
    const ToolResult muxed = mplex.StartMux(stream);
    if (muxed.isFailed() && mplex.FrameDataLate() && !tightFit_ && !IsStills(settings_.mode)) {
        // Frames of busy transitions would reach the decoder too late: the album's video is
        // encoded again, fitted into the decoder's buffer, and multiplexed again (once).
        display_.log(QStringLiteral("M2V Debug:album %1: frames would reach the decoder too late; "
                                    "encoding the album again with trellis quantisation").arg(n));
        tightFit_ = true;
        setStepBold(kStepMux, false);
        setStepBold(kStepPhotos, true);
        const bool encoded = EncodeAlbum(n);
        setStepBold(kStepPhotos, false);
        if (!encoded || Cancelled()) {
            StopRun();
            return false;
        }
        // The album's music is ready from the first time.
        setTotal(bar_.albumAudioDone(n));
        return MuxAlbum(n);
    }
    if (muxed.isFailed()) {
        // The message's reason also goes to the log, as "ERROR:" and the reason.
        if (muxed.started)
            showMessage(JobMessage::Error, QCoreApplication::translate("Production", "多线程处理当前相册的视频和音频时发生错误。"), muxed.reason);
        else
            showMessage(JobMessage::Error, QCoreApplication::translate("Production", "多元音频和视频失败。"), muxed.reason, QCoreApplication::translate("Production", "错误"));
    }
    if (!muxed.ok()) {
        StopRun();
        return false;
    }
    return afterAlbumMuxed(n);
}

bool ProductionRun::afterAlbumMuxed(int n)
{
    setStepBold(kStepMux, false);
    setTotal(bar_.albumMuxed(n));
    if (Cancelled()) {
        StopRun();
        return false;
    }
    const bool exporting = settings_.operation == Operation::TransferMPEG;
    if (exporting) {
        const QString target = settings_.mpegFolder + ExportName(n);
        QString why;
        if (!copyFile(workFolder_ + MovieStreamName(n), target, &why)) {
            if (!Cancelled())
                showMessage(JobMessage::Error, QCoreApplication::translate("Production", "无法将相册视频复制到输出文件夹。"), why);
            StopRun();
            return false;
        }
        display_.log(QStringLiteral("→ ") + target);
    }
    if (n < albumCount() - 1)
        return true;
    if (exporting) {
        showMessage(JobMessage::Information, QCoreApplication::translate("Production", "所有的相册已经顺利转换为 MPEG 文件。"));
        StopRun();
        ResetSteps();
    }
    return true;
}

} // namespace vistrola
