#include "preview/previewslide.h"

#include "model/project.h"
#include "production/menu.h"
#include "render/caption.h"
#include "render/photoframe.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vistrola {

namespace {

QImage placeholder(const QString &fileName, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&picture);
    QFont font = MenuLabelFont();
    font.setBold(false);
    font.setPixelSize(std::max(height / 18, 8));
    p.setFont(font);
    p.setPen(QColor(0xc0, 0xc0, 0xc0));
    const QString name = QFileInfo(fileName).fileName();
    const QString text = QFontMetrics(font).elidedText(name, Qt::ElideMiddle, width - 20);
    p.drawText(QRect(10, 0, width - 20, height), Qt::AlignCenter, text);
    return picture;
}

} // namespace

QImage ComposePreviewSlide(const TPhoto &photo, int photoTextType, bool stretch, int width, int height)
{
    QImage picture;
    if (!LoadPhotoFrame(photo.FileName, width, height, picture, stretch))
        picture = placeholder(photo.FileName, width, height);
    TAlbum captions;
    captions.PhotoTextType = photoTextType;
    DrawPhotoCaption(true, captions, picture, photo);
    return picture;
}

} // namespace vistrola
