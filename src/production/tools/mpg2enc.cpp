#include "production/tools/mpg2enc.h"

#include "production/tools/streamcheck.h"
#include "production/tools/videobackend.h"

#include <QCoreApplication>

namespace vistrola {

TMpg2enc::TMpg2enc() = default;

TMpg2enc::~TMpg2enc()
{
    AbortOutput();
}

bool TMpg2enc::OpenOutput(const QString &path, QString *error)
{
    AbortOutput();
    const bool stills = Format == kFormatVcdStills || Format == kFormatSvcdStills;
    if (Format != kFormatVcd && Format != kFormatSvcd && !stills) {
        *error = QCoreApplication::translate("Tools", "unknown video format %1").arg(Format);
        return false;
    }
    if (FrameRateCode != kFrameRate25 && FrameRateCode != kFrameRate2997) {
        *error = QCoreApplication::translate("Tools", "unknown frame rate code %1").arg(FrameRateCode);
        return false;
    }
    if (Width <= 0 || Height <= 0 || Width % 2 || Height % 2 || Width > 720 || Height > 576) {
        *error = QCoreApplication::translate("Tools", "frame size %1x%2 is not usable for MPEG video").arg(Width).arg(Height);
        return false;
    }
    VideoSettings s;
    s.format = Format;
    s.frameRateCode = FrameRateCode;
    s.width = Width;
    s.height = Height;
    s.options = options_;
    s.tightFit = TightFit;
    s.debug = OnDebug;
    s.cancelRequested = cancelRequested;
    auto output = std::make_unique<AsideFile>(path);
    auto backend = stills ? MakeStillsBackend(s) : MakeLavcBackend(s);
    if (!backend->open(output->path(), error)) {
        backend->abort();
        return false;
    }
    backend_ = std::move(backend);
    output_ = std::move(output);
    framesAdded_ = 0;
    return true;
}

bool TMpg2enc::AddFrame(const FrameView &frame, QString *error)
{
    if (!backend_) {
        *error = QCoreApplication::translate("Tools", "no output is open");
        return false;
    }
    if (frame.isNull() || frame.width != Width || frame.height != Height) {
        *error = QCoreApplication::translate("Tools", "frame of %1x%2 given to an encoder of %3x%4")
                     .arg(frame.width).arg(frame.height).arg(Width).arg(Height);
        return false;
    }
    if (!backend_->add(frame, error))
        return false;
    ++framesAdded_;
    return true;
}

bool TMpg2enc::RepeatFrame(QString *error)
{
    if (!backend_ || framesAdded_ == 0) {
        *error = QCoreApplication::translate("Tools", "no frame to repeat");
        return false;
    }
    if (!backend_->repeat(error))
        return false;
    ++framesAdded_;
    return true;
}

bool TMpg2enc::CloseOutput(QString *error)
{
    if (!backend_) {
        *error = QCoreApplication::translate("Tools", "no output is open");
        return false;
    }
    std::unique_ptr<VideoBackend> backend = std::move(backend_);
    const std::unique_ptr<AsideFile> output = std::move(output_);
    bool ok = backend->close(error);
    backend.reset();
    if (ok) {
        // The tools can end "successfully" without a usable stream: read it back.
        const VideoStreamInfo info = ScanVideoStream(output->path());
        const bool mpeg2Wanted = Format == kFormatSvcd || Format == kFormatSvcdStills;
        if (!info.valid) {
            *error = QCoreApplication::translate("Tools", "the encoder wrote no MPEG video");
            ok = false;
        } else if (info.pictures != framesAdded_) {
            *error = QCoreApplication::translate("Tools", "the encoder wrote %1 of %2 frames").arg(info.pictures).arg(framesAdded_);
            ok = false;
        } else if (info.width != Width || info.height != Height || info.mpeg2 != mpeg2Wanted) {
            *error = QCoreApplication::translate("Tools", "the encoder wrote %1x%2 %3 instead of %4x%5")
                         .arg(info.width).arg(info.height)
                         .arg(info.mpeg2 ? QStringLiteral("MPEG-2") : QStringLiteral("MPEG-1"))
                         .arg(Width).arg(Height);
            ok = false;
        }
    }
    // Not committed, the stream is removed with `output`.
    return ok && output->commit(error);
}

void TMpg2enc::AbortOutput()
{
    if (!backend_)
        return;
    backend_->abort();
    backend_.reset();
    output_.reset();
}

} // namespace vistrola
