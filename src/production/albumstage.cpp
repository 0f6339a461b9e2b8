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
    run_.setStepText(kStepAlbum, QCoreApplication::translate("Production", "制作相册视频 [%1]").arg(album.Name));
    // Each step shows bold while it runs; the total bar stands at its end once it is done.
    struct Step {
        int shown;
        bool (AlbumStage::*work)(int);
        int (TotalBar::*doneAt)(int) const;
    };
    static constexpr Step steps[] = {{kStepPhotos, &AlbumStage::EncodeAlbum, &TotalBar::albumVideoDone},
                                     {kStepAudio, &AlbumStage::PreprocessAudio, &TotalBar::albumMusicDone},
                                     {kStepCdAudio, &AlbumStage::PrepareCdAudio, &TotalBar::albumAudioDone}};
    for (const Step &step : steps) {
        run_.setStepBold(step.shown, true);
        if (!(this->*step.work)(n) || run_.Cancelled()) {
            run_.StopRun();
            return false;
        }
        run_.setStepBold(step.shown, false);
        run_.setTotal((run_.totalBar().*step.doneAt)(n));
    }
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
