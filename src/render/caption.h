#pragma once
// Drawing a photo's caption onto its composed frame.

#include <QImage>
#include <QString>

namespace vistrola {

struct TAlbum;
struct TPhoto;

// Draws the caption the album's PhotoTextType picks for `photo` onto `picture`, in the photo's
// font (size doubled when `videoFrame` is false, i.e. for the high-resolution stills) and colour,
// at its PhotoText_Position with a margin of 20 pixels (40 for stills). Text wider than the
// picture less 10 pixels is shortened (1, then 2 more, then 3 more ... characters) and ends in
// "...". Characters, not bytes, are counted, so a Chinese caption is never cut inside a character.
// Blank captions draw nothing. The picture is set to 96 dpi, at which point sizes are measured.
// `scale` enlarges the font and the margin for pictures larger than the disc frame the sizes are
// meant for (a video frame 1080 lines high takes 1080 / 288), so the caption covers the same
// part of the picture.
void DrawPhotoCaption(bool videoFrame, const TAlbum &album, QImage &picture, const TPhoto &photo, double scale = 1.0);

// The pieces of the above, for callers and tests that need them.
// Removes leading and trailing blanks and control characters.
QString TrimCaption(const QString &text);
// The text as shortened for a picture `pictureWidth` wide, given a width measure.
template <typename Measure>
QString ShortenCaption(const QString &text, int pictureWidth, Measure textWidth);
// Top-left corner of a w x h text on a W x H picture for a PhotoText_Position and margin.
void CaptionPosition(int position, int W, int H, int w, int h, int margin, int &x, int &y);

template <typename Measure>
QString ShortenCaption(const QString &text, int pictureWidth, Measure textWidth)
{
    if (textWidth(text) + 10 <= pictureWidth)
        return text;
    QList<uint> chars = text.toUcs4();
    const qsizetype fullLength = chars.size();
    auto current = [&chars] { return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size()); };
    QString shortened = text;
    qsizetype i = 1;
    while (textWidth(shortened) + 10 > pictureWidth) {
        chars.resize(chars.size() > i ? chars.size() - i : 0);
        shortened = current();
        ++i;
        // The second test ends the loop for pictures narrower than 10 pixels.
        if (i == fullLength || chars.isEmpty())
            break;
    }
    return shortened + QStringLiteral("...");
}

} // namespace vistrola
