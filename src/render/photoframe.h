#pragma once
// Turning a photo file into a picture of an exact size: stretched to the whole target, or fitted
// on black keeping the proportions it will have on the screen the frame is shown on (a 4:3
// television for disc frames, the frame's own shape for square-pixel video frames).

#include <QImage>
#include <QSize>
#include <QString>

namespace vistrola {

// Reads `fileName` and makes `picture` exactly W x H (Format_RGB32, 96 dpi):
// - stretch: the photo resampled (nearest neighbour) to the whole W x H;
// - fit: black, with the photo resampled to W x h' at (0, Round((H - h') / 2)) when it is relatively
//   wider than the target, h' = Round(ih * (W / iw) * (4H / 3W)) at most H; otherwise to w' x H at
//   (Round((W - w') / 2), 0), w' = Round(iw * (H / ih) * (3W / 4H)) at most W.
// Transparent parts of a photo show black.
//
// Returns false with `picture` untouched when the file does not exist or W or H is not positive
// (`*error` then empty), and when the file cannot be decoded (`*error` says why).
//
// A JPEG is decoded at the smallest DCT scale (1/8 ... 8/8) that still covers the resampled size;
// all sizes and offsets are computed from the full size.
bool LoadPhotoFrame(const QString &fileName, int W, int H, QImage &picture, bool stretch, QString *error = nullptr);
// The same for a frame shown at `displayAspect` (width : height of the screen picture): the 4 / 3
// above becomes displayAspect.width() / displayAspect.height(). A frame of square pixels passes
// its own size (W x H).
bool LoadPhotoFrame(const QString &fileName, int W, int H, QImage &picture, bool stretch, QString *error,
                    QSize displayAspect);

// The same for a picture in memory: `photo` may be a reduced decode of a photo of `fullSize` (the
// geometry comes from the full size); an invalid `fullSize` means photo.size(). False with
// `picture` untouched when `photo` is null, W or H is not positive, or there is no memory.
bool ComposePhotoFrame(const QImage &photo, int W, int H, QImage &picture, bool stretch, QSize fullSize = QSize(),
                       QSize displayAspect = QSize(4, 3));

// Where the photo goes inside a W x H frame when fitted: the rectangle its resampled picture covers.
// Exposed for the tests and for callers that need the geometry without a file.
struct FitPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// `displayAspect` as for LoadPhotoFrame.
FitPlacement FitPhotoPlacement(int iw, int ih, int W, int H, QSize displayAspect = QSize(4, 3));

} // namespace vistrola
