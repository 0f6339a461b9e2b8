#pragma once
// The HD video export's picture sizes and frame rates: square-pixel 16:9 frames from 480 to
// 2160 lines, and the shape the album frames are composed in for them.

#include "production/albumframes.h"

#include <QString>

#include <cstdint>

namespace vistrola {

enum class VideoSize { P2160, P1080, P720, P480 };

// "2160p", "1080p", "720p", "480p" (any case); false for anything else.
bool ParseVideoSize(const QString &text, VideoSize *size);
QString VideoSizeName(VideoSize size);
int VideoWidth(VideoSize size);  // 3840, 1920, 1280, 854
int VideoHeight(VideoSize size); // 2160, 1080, 720, 480

// The frame rates the export offers.
bool IsVideoFrameRate(int fps); // 25 or 30

// The frame lines captions are sized for: a PAL VCD frame. A video frame enlarges them by its
// height over this, so a caption covers the same part of the picture as on the disc.
inline constexpr int kCaptionReferenceLines = 288;

// Square pixels (photos fitted to the frame's own shape) and captions scaled with the frame.
FrameShape VideoFrameShape(int width, int height);

// Bytes per second of video the disk-room check counts on for a size (low on purpose: a
// refusal means the file could not be written).
std::int64_t VideoBytesPerSecond(VideoSize size);

} // namespace vistrola
