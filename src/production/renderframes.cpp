// The frame producer of the album video encoder, built on the photo renderer (frame composition
// and captions), the album timing and the transition engine.

#include "production/albumframes.h"

#include "fx/fx_ani.h"
#include "fx/fx_bitmap.h"
#include "fx/fx_choice.h"
#include "model/project.h"
#include "render/albumtiming.h"
#include "render/caption.h"
#include "render/photoframe.h"
#include "render/photoframeahead.h"

#include <QCoreApplication>

namespace vistrola {

namespace {

// Points at the bitmap's own pixels without copying them, with four bytes per pixel and a stride
// of exactly width × 4.
FrameView viewOf(const TkfxBitmap &b)
{
    return {reinterpret_cast<const uchar *>(b.Bits()), b.Width(), b.Height(), qsizetype(b.Width()) * 4};
}

// Keeps one working frame. ComposePhoto draws a photo and its caption into it, and SetFrom and
// SetTo hand it to the transition's start and end bitmaps. RenderTransition then plays the chosen
// transition between those two bitmaps.
class RenderFrameProducer final : public AlbumFrameProducer {
public:
    int TransitionFrames(int speed) override { return vistrola::TransitionFrames(speed); }

    bool AutoSyncFrames(TAlbum &album, bool ntsc, int &stillFrames, int &transitionFrames) override
    {
        const AutoSyncResult r = vistrola::AutoSyncFrames(album, ntsc);
        stillFrames = r.stillFrames;
        transitionFrames = r.transitionFrames;
        return r.ok;
    }

    using AlbumFrameProducer::Begin;
    void Begin(int width, int height, const FrameShape &shape) override
    {
        shape_ = shape;
        frame_ = QImage(width, height, QImage::Format_RGB32);
        // The frame stays black until the first photo is composed.
        frame_.fill(Qt::black);
    }

    void SetTransition(const QString &style, int step, int tileCount) override
    {
        animation_.SetStep(step);
        ChooseTransition(animation_, style, tileCount, TkfxTileRule::RandomForRandomChoice);
    }

    bool ComposePhoto(const TAlbum &album, const TPhoto &photo, bool videoFrame, QString *error) override
    {
        QString why;
        // The photo comes from the read-ahead, which PreparePhoto may have started earlier for the
        // same request. An empty reason from take is reported as a missing file.
        if (!ahead_.take(requestFor(album, photo), frame_, &why)) {
            *error = why.isEmpty() ? QCoreApplication::translate("Production", "%1 does not exist").arg(photo.FileName)
                                   : QStringLiteral("%1: %2").arg(photo.FileName, why);
            return false;
        }
        DrawPhotoCaption(videoFrame, album, frame_, photo, shape_.captionScale);
        return true;
    }

    void PreparePhoto(const TAlbum &album, const TPhoto &photo) override { ahead_.start(requestFor(album, photo)); }

    FrameView Frame() const override { return FrameView::of(frame_); }
    void SetFrom() override { from_.Assign(frame_); }
    void SetTo() override { to_.Assign(frame_); }

    void RenderTransition(const std::function<bool(const FrameView &)> &onFrame) override
    {
        animation_.SetStartFrame(&from_);
        animation_.SetEndFrame(&to_);
        // A true return from onFrame aborts the animation. The lambda holds onFrame by reference,
        // so it is cleared right after RenderFrames, before onFrame can go out of scope.
        animation_.OnAfterNewFrame = [&onFrame](TkfxBitmap &frame, bool &abort) { abort = onFrame(viewOf(frame)); };
        animation_.RenderFrames();
        animation_.OnAfterNewFrame = nullptr;
    }

private:
    PhotoFrameRequest requestFor(const TAlbum &album, const TPhoto &photo) const
    {
        return {photo.FileName, frame_.width(), frame_.height(), album.StretchScreen, shape_.displayAspect};
    }

    FrameShape shape_;
    QImage frame_;
    TkfxBitmap from_, to_;
    TkfxAnimation animation_;
    PhotoFrameAhead ahead_; // the next photo's frame, read ahead
};

} // namespace

FrameProducerFactory DefaultFrameProducerFactory()
{
    // Each call makes a fresh producer with its own frame, transition and read-ahead.
    return [] { return std::make_unique<RenderFrameProducer>(); };
}

} // namespace vistrola
