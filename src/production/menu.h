#pragma once
// The disc menu: pages of album thumbnails with numbered names and arrows to the neighbouring
// pages, drawn on a 768 x 576 canvas and stretched to the caller's picture.

#include "model/font.h"

#include "model/trtext.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace vistrola {

class Project;

inline constexpr int kMenuCanvasWidth = 768;
inline constexpr int kMenuCanvasHeight = 576;

// Albums per menu page (DiscMenuPageIcons: 2, 4 or 6); a value outside those counts as 4.
int MenuIcons(const Project &project);

// Number of menu pages: albums div icons per page, plus one for a remainder.
int MenuPageCount(const Project &project);

// Where things go on the canvas for K icons per page: the thumbnail size and the top-left corner
// of each icon's frame, and the points of the two arrows.
struct MenuLayout {
    int tw = 0, th = 0;
    QList<QPoint> icons;
    QPoint next, previous;
};
MenuLayout MenuLayoutFor(int iconsPerPage);

// The face of the menu labels: a sans-serif face with Chinese characters.
QFont MenuLabelFont();

// The label of icon i as drawn under a thumbnail tw wide: "i." + name, trimmed, and when wider than
// tw shortened by 1, then 2 more, then 3 more ... characters until it is at most tw + 4 wide, then
// followed by "...". Characters, not bytes, are counted.
template <typename Measure>
QString MenuLabel(int i, const QString &name, int tw, Measure width);

// The frame (20 pixels wider and higher than the thumbnail, in frameColor), the thumbnail inside it
// and the label below it, in textColor on a transparent background.
void DrawAlbumIcon(const QImage &thumbnail, QImage &canvas, int x, int y, int i, const QString &name,
                   TColor frameColor, TColor textColor);

// A 20 x 20 double chevron with a bar, its point at (x, y): "next" points right, "previous" left;
// green when enabled, silver when not, outlined in white over a grey shadow.
void DrawPageArrow(QImage &canvas, int x, int y, bool next, bool enabled);

// The picture that stands in for an album without a usable first photo.
QImage MenuSamplePicture();

// The message of a failed RenderMenuPage.
inline const TrText kMenuPictureError{"Production", QT_TRANSLATE_NOOP("Production", "创建菜单图片时发生错误。")};

// Draws menu page a (1-based) of the project: background picture (stretched) or colour, the page's
// album icons, and the arrows when there is more than one page; the 768 x 576 canvas is then
// stretched (nearest neighbour) to `picture`, which keeps its size (a null picture becomes
// 768 x 576) and becomes an opaque 32-bit picture. An album without photos, or whose first photo
// file does not exist, shows MenuSamplePicture(). Returns false, with the reason in `*error` and
// `picture` untouched, for a page the project does not have or a picture that cannot be read.
bool RenderMenuPage(const Project &project, int a, QImage &picture, QString *error = nullptr);

template <typename Measure>
QString MenuLabel(int i, const QString &name, int tw, Measure width)
{
    const QString full = (QString::number(i) + QLatin1Char('.') + name).trimmed();
    if (width(full) <= tw)
        return full;
    QList<uint> chars = full.toUcs4();
    const qsizetype fullLength = chars.size();
    auto text = [&chars] { return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()), chars.size()); };
    QString label = full;
    for (qsizetype k = 1; width(label) - 4 > tw;) {
        chars.resize(chars.size() > k ? chars.size() - k : 0);
        label = text();
        if (++k == fullLength)
            break;
    }
    return label + QStringLiteral("...");
}

} // namespace vistrola
