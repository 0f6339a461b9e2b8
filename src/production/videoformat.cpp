#include "production/videoformat.h"

namespace vistrola {

bool ParseVideoSize(const QString &text, VideoSize *size)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("2160p"))
        *size = VideoSize::P2160;
    else if (t == QLatin1String("1080p"))
        *size = VideoSize::P1080;
    else if (t == QLatin1String("720p"))
        *size = VideoSize::P720;
    else if (t == QLatin1String("480p"))
        *size = VideoSize::P480;
    else
        return false;
    return true;
}

QString VideoSizeName(VideoSize size)
{
    return QString::number(VideoHeight(size)) + QLatin1Char('p');
}

int VideoWidth(VideoSize size)
{
    switch (size) {
    case VideoSize::P2160: return 3840;
    case VideoSize::P1080: return 1920;
    case VideoSize::P720: return 1280;
    case VideoSize::P480: return 854;
    }
    return 1920;
}

int VideoHeight(VideoSize size)
{
    switch (size) {
    case VideoSize::P2160: return 2160;
    case VideoSize::P1080: return 1080;
    case VideoSize::P720: return 720;
    case VideoSize::P480: return 480;
    }
    return 1080;
}

bool IsVideoFrameRate(int fps)
{
    return fps == 25 || fps == 30;
}

FrameShape VideoFrameShape(int width, int height)
{
    FrameShape shape;
    shape.displayAspect = QSize(width, height);
    shape.captionScale = double(height) / kCaptionReferenceLines;
    return shape;
}

std::int64_t VideoBytesPerSecond(VideoSize size)
{
    // A slideshow is mostly held photos, which cost next to nothing after their first picture;
    // these are the low side of what the reference album measured.
    switch (size) {
    case VideoSize::P2160: return 1'000'000;
    case VideoSize::P1080: return 300'000;
    case VideoSize::P720: return 150'000;
    case VideoSize::P480: return 75'000;
    }
    return 300'000;
}

} // namespace vistrola
