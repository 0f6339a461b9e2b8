#pragma once
// The video encoder: takes frames one by one and writes an MPEG video elementary stream.
//
// Moving video (Format 1 VCD, 4 SVCD) is encoded in-process with libavcodec on a thread of its
// own, so composing the next frame and encoding the previous ones overlap; the stream's bytes do
// not depend on that overlap. The stills formats (6 VCD stills, 7 SVCD stills) go to mpeg2enc,
// fed YUV4MPEG on its standard input. The stream is written under a temporary name and takes its
// final name only when CloseOutput has checked it, so a failed or cancelled encode never leaves
// a file that looks finished.

#include "production/discformat.h"
#include "production/tools/asidefile.h"
#include "production/tools/frameview.h"

#include <QString>

#include <functional>
#include <memory>

namespace vistrola {

class VideoBackend;

class TMpg2enc {
public:
    TMpg2enc();
    ~TMpg2enc();
    TMpg2enc(const TMpg2enc &) = delete;
    TMpg2enc &operator=(const TMpg2enc &) = delete;

    // Settings, given before OpenOutput.
    int EncoderMode = 2;
    void SetEncoderOptions(const EncoderOptions &options) { options_ = options; }
    const EncoderOptions &encoderOptions() const { return options_; }
    int FrameCount = 0; // frames planned; informational (the plan may differ from what arrives)
    int FrameRateCode = kFrameRate25;
    int Format = kFormatVcd;
    int Width = 0;
    int Height = 0;
    // Moving video: shrink frames that do not fit the decoder's buffer even at the coarsest
    // quantiser (trellis quantisation with a high Lagrange limit). Such frames come only from
    // pixel dissolves between very different photos; ordinary albums do not need it, and it
    // makes encoding markedly slower, so the run asks for it only when the multiplexer found
    // frames arriving too late.
    bool TightFit = false;

    // Starts a stream at `path` (an existing file of that name is replaced only on success).
    bool OpenOutput(const QString &path, QString *error);
    // Adds one frame of Width x Height. False with the reason when the encoder failed.
    bool AddFrame(const FrameView &frame, QString *error);
    // The frame added last, once more (a photo's hold): nothing is converted or compared again.
    bool RepeatFrame(QString *error);
    // Finishes the stream, checks it and gives it its name. False with the reason otherwise
    // (the temporary file is then removed).
    bool CloseOutput(QString *error);
    // Ends an open stream without a result: the temporary file is removed.
    void AbortOutput();
    bool isOpen() const { return backend_ != nullptr; }
    int framesAdded() const { return framesAdded_; }

    // Encoder messages for the log ("M2V Debug:"): the settings used, warnings of libavcodec and
    // mpeg2enc's own lines. Called on whichever thread produced them.
    std::function<void(const QString &msg, int code)> OnDebug;
    // Polled while waiting on mpeg2enc.
    std::function<bool()> cancelRequested;

private:
    EncoderOptions options_ = EncoderOptions::make(AdvancedOptions{}, TvStandard::Pal);
    std::unique_ptr<VideoBackend> backend_;
    std::unique_ptr<AsideFile> output_;
    int framesAdded_ = 0;
};

} // namespace vistrola
