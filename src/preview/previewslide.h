#pragma once
// One slide of the preview as the disc shows it: the photo composed at the view's size (stretched
// or fitted, as the album says) with its caption drawn as on moving video.

#include <QImage>

namespace vistrola {

struct TPhoto;

// The slide of `photo` at width x height, captioned by the album's caption kind. A photo that
// cannot be read (gone, or no picture the program reads) becomes a dark picture that names the
// file, with the caption over it, so the preview can go on.
QImage ComposePreviewSlide(const TPhoto &photo, int photoTextType, bool stretch, int width, int height);

} // namespace vistrola
