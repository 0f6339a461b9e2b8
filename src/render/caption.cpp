#include "render/caption.h"

#include "model/font.h"
#include "model/numeric.h"
#include "model/project.h"

#include <QFontMetrics>
#include <QPainter>

namespace vistrola {

namespace {

constexpr int kDotsPerMeter96Dpi = 3780;

bool isBlankOrControl(char32_t c) { return c <= 0x20 || c == 0x7F; }

} // namespace

QString TrimCaption(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlankOrControl(text.at(begin).unicode()))
        ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1).unicode()))
        --end;
    return text.mid(begin, end - begin);
}

void CaptionPosition(int position, int W, int H, int w, int h, int margin, int &x, int &y)
{
    const int centred = int(Round(static_cast<long double>(W) / 2 - static_cast<long double>(w) / 2));
    switch (position) {
    case 0: x = margin; y = margin; break;
    case 1: x = centred; y = margin; break;
    case 2: x = W - w - margin; y = margin; break;
    case 3: x = margin; y = H - h - margin; break;
    case 4: x = centred; y = H - h - margin; break;
    case 5: x = W - w - margin; y = H - h - margin; break;
    default: x = 20; y = 20; break;
    }
}

void DrawPhotoCaption(bool videoFrame, const TAlbum &album, QImage &picture, const TPhoto &photo, double scale)
{
    if (picture.isNull())
        return;
    QString text = TrimCaption(PhotoCaptionText(photo, album.PhotoTextType));
    if (text.isEmpty())
        return;

    TFont font = photo.PhotoText_Font;
    if (!videoFrame)
        font.Size *= 2;
    picture.setDotsPerMeterX(kDotsPerMeter96Dpi);
    picture.setDotsPerMeterY(kDotsPerMeter96Dpi);

    QPainter painter(&picture);
    QFont qfont = ToQFont(font);
    if (scale > 0 && scale != 1.0)
        qfont.setPointSizeF(qfont.pointSizeF() * scale);
    painter.setFont(qfont);
    const QFontMetrics metrics = painter.fontMetrics();
    text = ShortenCaption(text, picture.width(), [&metrics](const QString &t) { return metrics.horizontalAdvance(t); });

    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    int x = 0, y = 0;
    const int margin = videoFrame ? 20 : 40;
    CaptionPosition(photo.PhotoText_Position, picture.width(), picture.height(), w, h,
                    scale > 0 && scale != 1.0 ? int(Round(margin * static_cast<long double>(scale))) : margin, x, y);
    painter.setPen(ToQColor(font.Color));
    painter.drawText(x, y + metrics.ascent(), text);
}

} // namespace vistrola
