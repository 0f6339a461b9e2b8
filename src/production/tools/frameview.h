#pragma once
// A picture as the video encoder takes it: 32-bit pixels laid out as the words 0xAARRGGBB
// (bytes B, G, R, A in memory), rows top-down. Both the transition engine's bitmaps and
// QImage::Format_RGB32/ARGB32 pictures have this layout; alpha is ignored.

#include <QImage>

namespace vistrola {

struct FrameView {
    const uchar *bits = nullptr;
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;

    bool isNull() const { return !bits || width <= 0 || height <= 0; }

    // The image must stay alive and unchanged while the view is used; it must be one of the
    // 32-bit formats (RGB32, ARGB32, ARGB32_Premultiplied), otherwise the view is null.
    static FrameView of(const QImage &image)
    {
        const auto f = image.format();
        if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
            return {};
        return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
    }
};

} // namespace vistrola
