#include "production/albumstage.h"

#include "model/project.h"
#include "production/productionrun.h"

#include <QCoreApplication>

namespace vistrola {

bool AlbumStage::Run()
{
    for (int n = 0; n < int(run_.project().Albums.size()); ++n) {
        albumIndex_ = n;
        muxRequested_ = false;
        tightFit_ = false;
        if (!RunAlbum(n))
            return false;
        // The audio utility's completion started the multiplexing.
        if (!muxRequested_) {
            run_.StopRun();
            return false;
        }
        if (!MuxAlbum(n))
            return false;
    }
    return true;
}

bool AlbumStage::RunAlbum(int n)
{
    TAlbum &album = *run_.project().Albums[size_t(n)];
    run_.setStepText(kStepAlbum, QCoreApplication::translate("Production", "制作相册视频 [") + album.Name + QLatin1Char(']'));
    run_.setStepBold(kStepPhotos, true);
    if (!EncodeAlbum(n) || run_.Cancelled()) {
        run_.StopRun();
        return false;
    }
    run_.setStepBold(kStepPhotos, false);
    run_.setTotal(run_.totalBar().albumVideoDone(n));
    run_.setStepBold(kStepAudio, true);
    if (!PreprocessAudio(n) || run_.Cancelled()) {
        run_.StopRun();
        return false;
    }
    run_.setStepBold(kStepAudio, false);
    run_.setTotal(run_.totalBar().albumMusicDone(n));
    run_.setStepBold(kStepCdAudio, true);
    if (!PrepareCdAudio(n) || run_.Cancelled()) {
        run_.StopRun();
        return false;
    }
    run_.setStepBold(kStepCdAudio, false);
    run_.setTotal(run_.totalBar().albumAudioDone(n));
    return true;
}

bool AlbumStage::PrepareExportMusic(int n)
{
    forVideoExport_ = true;
    const bool done = PreprocessAudio(n);
    forVideoExport_ = false;
    return done;
}

} // namespace vistrola
