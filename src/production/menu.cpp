/*
 * Draws the pages of the disc menu. MenuIcons and MenuPageCount decide how many albums go on a
 * page and how many pages there are, and MenuLayoutFor places the thumbnails and arrows for that
 * icon count. RenderMenuPage fills the 768 x 576 canvas with the background, then draws an icon
 * for each album of the page from its first photo or MenuSamplePicture(). It then draws the two
 * arrows when there are several pages and scales the canvas to the caller's picture.
 */
#include "production/menu.h"

#include "imaging/imageio.h"
#include "model/project.h"
#include "render/photoframe.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace vistrola {

namespace {

// Fonts are measured at 96 dots per inch, as on the screens the sizes were chosen for.
constexpr int kDotsPerMeter96 = 3780;

// Canvas centre and the gaps the layouts keep around it.
constexpr int kCentreX = kMenuCanvasWidth / 2;
constexpr int kCentreY = kMenuCanvasHeight / 2;

} // namespace

int MenuIcons(const Project &project)
{
    const int k = project.DiscMenuPageIcons;
    // Values such as 0 or 3 become 4, so MenuPageCount never divides by zero.
    return k == 2 || k == 4 || k == 6 ? k : 4;
}

int MenuPageCount(const Project &project)
{
    const int n = int(project.Albums.size());
    const int k = MenuIcons(project);
    // Rounds up: 5 albums at 4 per page give 1 + 1 = 2 pages, and 0 albums give 0 pages.
    return n / k + (n % k != 0 ? 1 : 0);
}

MenuLayout MenuLayoutFor(int iconsPerPage)
{
    MenuLayout l;
    switch (iconsPerPage) {
    case 2:
        l.tw = 240;
        l.th = 180;
        // With the centre at (384, 288), the two icons sit on a diagonal at (124, 88) and (404,
        // 288).
        l.icons = {{kCentreX - l.tw - 20, kCentreY - l.th - 20}, {kCentreX + 20, kCentreY}};
        l.next = {606, 144};
        l.previous = {546, 144};
        break;
    case 6: {
        l.tw = 144;
        l.th = 108;
        const int left = kCentreX - l.tw - 40, right = kCentreX;
        // The rows are 44, 212 and 404. The outer loop runs over the columns, so icons 1 to 3 fill
        // the left column (x = 200) and icons 4 to 6 fill the right column (x = 384).
        const int rows[] = {192 - l.th - 40, 212, 404};
        for (int x : {left, right})
            for (int y : rows)
                l.icons.append({x, y});
        // Next arrow at (608, 246), previous arrow at (558, 246).
        l.next = {l.tw + 464, l.th / 2 + 192};
        l.previous = {l.tw + 414, l.th / 2 + 192};
        break;
    }
    default: {
        l.tw = 208;
        l.th = 156;
        const int left = kCentreX - l.tw - 20, right = kCentreX + 20;
        const int top = kCentreY - l.th - 60, bottom = kCentreY;
        // Corners (156, 72), (156, 288), (404, 72) and (404, 288): the numbering runs down the
        // left column, then down the right one.
        l.icons = {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
        // Next arrow at (414, 504), previous arrow at (354, 504).
        l.next = {414, l.th + 348};
        l.previous = {354, l.th + 348};
        break;
    }
    }
    return l;
}

QFont MenuLabelFont()
{
    QFont f(QStringLiteral("WenQuanYi Zen Hei"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(16);
    f.setBold(true);
    return f;
}

void DrawAlbumIcon(const QImage &thumbnail, QImage &canvas, int x, int y, int i, const QString &name,
                   TColor frameColor, TColor textColor)
{
    // The resolution is set before the font metrics are built from this canvas, so the 16-point
    // font measures about 21 pixels high.
    canvas.setDotsPerMeterX(kDotsPerMeter96);
    canvas.setDotsPerMeterY(kDotsPerMeter96);
    const int tw = thumbnail.width(), th = thumbnail.height();
    QPainter p(&canvas);
    // The frame is 10 pixels wider than the thumbnail on each side.
    p.fillRect(QRect(x, y, tw + 20, th + 20), ToQColor(frameColor));
    p.drawImage(QPoint(x + 10, y + 10), thumbnail);

    const QFont font = MenuLabelFont();
    p.setFont(font);
    const QFontMetrics fm(font, &canvas);
    // The label is measured with the same font and canvas it is drawn with, so its shortening
    // matches the drawn width.
    const QString label = MenuLabel(i, name, tw, [&fm](const QString &s) { return fm.horizontalAdvance(s); });
    p.setPen(ToQColor(textColor));
    // (x + 2, y + th + 20) is the top of the text line.
    p.drawText(QPoint(x + 2, y + th + 20 + fm.ascent()), label);
}

void DrawPageArrow(QImage &canvas, int x, int y, bool next, bool enabled)
{
    // For "next", d = -10 puts the chevrons left of the tip at (x, y), so the arrow points right.
    const int d = next ? -10 : 10;
    auto arrow = [d](int x, int y) {
        return QPolygon({QPoint(x, y), QPoint(x + d, y - 10), QPoint(x + d, y), QPoint(x + 2 * d, y - 10),
                         QPoint(x + 2 * d, y + 10), QPoint(x + d, y), QPoint(x + d, y + 10)});
    };
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QColor grey(0x80, 0x80, 0x80);
    p.setPen(grey);
    p.setBrush(grey);
    // The grey copy is drawn one pixel down and right before the coloured arrow covers most of it.
    p.drawPolygon(arrow(x + 1, y + 1));
    // The shadow of a "previous" arrow's bar stays on the arrow's own column.
    const int shadowBarX = next ? x + 1 : x;
    p.drawLine(shadowBarX, y - 9, shadowBarX, y + 11);

    const QColor fill = enabled ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0xC0, 0xC0);
    p.setPen(Qt::white);
    p.setBrush(fill);
    p.drawPolygon(arrow(x, y));
    p.drawLine(x, y - 10, x, y + 10);
}

QImage MenuSamplePicture()
{
    // A small landscape: sky, sun and two hills, in the 4:3 shape of the thumbnails.
    QImage img(320, 240, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor(0x6f, 0xa8, 0xdc));
    sky.setColorAt(1, QColor(0xd6, 0xea, 0xf8));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPoint(240, 70), 28, 28);
    p.setBrush(QColor(0x5b, 0x8c, 0x4a));
    p.drawPolygon(QPolygon({QPoint(-20, 240), QPoint(110, 110), QPoint(250, 240)}));
    p.setBrush(QColor(0x3e, 0x6b, 0x35));
    p.drawPolygon(QPolygon({QPoint(120, 240), QPoint(230, 140), QPoint(340, 240)}));
    return img;
}

namespace {

// The thumbnail of an album: its first photo fitted into tw x th, or the stand-in picture.
bool albumThumbnail(const TAlbum &album, int tw, int th, QImage &thumb, QString *error)
{
    const QString first = album.Photos.empty() ? QString() : album.Photos.front()->FileName;
    if (!first.isEmpty() && QFileInfo::exists(first)) {
        QString why;
        // A photo that exists but cannot be loaded fails the whole page instead of falling back to
        // the sample picture.
        if (LoadPhotoFrame(first, tw, th, thumb, false, &why))
            return true;
        if (error)
            *error = QStringLiteral("%1: %2").arg(first, why);
        return false;
    }
    const QImage sample = MenuSamplePicture();
    // The 320 x 240 sample is 4:3 and fills a 208 x 156 thumbnail exactly. For other shapes, the
    // black fill shows in the margins.
    const FitPlacement f = FitPhotoPlacement(sample.width(), sample.height(), tw, th);
    thumb = QImage(tw, th, QImage::Format_RGB32);
    thumb.fill(Qt::black);
    DrawResizedNearest(sample, thumb, f.x, f.y, f.width, f.height);
    return true;
}

} // namespace

bool RenderMenuPage(const Project &project, int a, QImage &picture, QString *error)
{
    const int albums = int(project.Albums.size());
    const int k = MenuIcons(project);
    const int pages = MenuPageCount(project);
    // Page 1 of a project without albums is a page without icons.
    if (a < 1 || (a > pages && a != 1)) {
        if (error)
            *error = QCoreApplication::translate("Production", "the menu has no page %1 (pages 1..%2)").arg(a).arg(pages);
        return false;
    }
    // For a = 2 and k = 4, drawing starts at album index 4. With 6 albums, n = clamp(2, 0, 4) = 2.
    const int first = (a - 1) * k;
    const int n = std::clamp(albums - first, 0, k);

    QImage canvas(kMenuCanvasWidth, kMenuCanvasHeight, QImage::Format_RGB32);
    const QString bg = project.DiscMenuBGImage;
    if (!bg.isEmpty() && QFileInfo::exists(bg)) {
        QString why;
        if (!LoadPhotoFrame(bg, kMenuCanvasWidth, kMenuCanvasHeight, canvas, true, &why)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(bg, why);
            return false;
        }
    } else {
        canvas.fill(ToQColor(project.DiscMenuBGColor));
    }

    const MenuLayout layout = MenuLayoutFor(k);
    for (int i = 1; i <= n; ++i) {
        const TAlbum &album = *project.Albums[std::size_t(first + i - 1)];
        QImage thumb;
        if (!albumThumbnail(album, layout.tw, layout.th, thumb, error))
            return false;
        const QPoint at = layout.icons[i - 1];
        DrawAlbumIcon(thumb, canvas, at.x(), at.y(), i, album.Name, project.DiscMenuFrameColor,
                      project.DiscMenuTextColor);
    }
    if (pages > 1) {
        // Next is greyed on the last page; previous is greyed on page 1.
        DrawPageArrow(canvas, layout.next.x(), layout.next.y(), true, a < pages);
        DrawPageArrow(canvas, layout.previous.x(), layout.previous.y(), false, a >= 2);
    }

    // The size the caller's picture already has is the target size.
    const int W = picture.isNull() ? kMenuCanvasWidth : picture.width();
    const int H = picture.isNull() ? kMenuCanvasHeight : picture.height();
    QImage result = W == kMenuCanvasWidth && H == kMenuCanvasHeight ? canvas : ResizeNearest(canvas, W, H);
    // The resolution is set again because the scaled copy is a new image.
    result.setDotsPerMeterX(kDotsPerMeter96);
    result.setDotsPerMeterY(kDotsPerMeter96);
    picture = result;
    return true;
}

} // namespace vistrola
