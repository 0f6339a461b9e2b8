#pragma once
// The two ways TMpg2enc writes a stream (internal to the encoder).

#include "production/discformat.h"
#include "production/tools/frameview.h"

#include <QString>

#include <functional>
#include <memory>

namespace vistrola {

struct VideoSettings {
    int format = kFormatVcd;
    int frameRateCode = kFrameRate25;
    int width = 0;
    int height = 0;
    EncoderOptions options;
    // Fit every frame into the decoder's buffer whatever it costs (see TMpg2enc::TightFit).
    bool tightFit = false;
    std::function<void(const QString &msg, int code)> debug;
    std::function<bool()> cancelRequested;
};

class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    virtual bool open(const QString &partPath, QString *error) = 0;
    virtual bool add(const FrameView &frame, QString *error) = 0;
    // The last frame added, once more.
    virtual bool repeat(QString *error) = 0;
    // Flushes and closes the file; the caller checks it afterwards.
    virtual bool close(QString *error) = 0;
    virtual void abort() = 0;
};

std::unique_ptr<VideoBackend> MakeLavcBackend(const VideoSettings &settings);
std::unique_ptr<VideoBackend> MakeStillsBackend(const VideoSettings &settings);

// The colour matrix of a conversion: BT.601 for the discs, BT.709 for HD video.
enum class YuvMatrix { Bt601, Bt709 };

// BGRA (FrameView) to planar YUV 4:2:0, limited range (Y 16..235), chroma from the mean of each
// 2 x 2 block. Width and height must be even.
void ConvertToYuv420(const FrameView &frame, uint8_t *const planes[3], const int strides[3],
                     YuvMatrix matrix = YuvMatrix::Bt601);

} // namespace vistrola
