#include "savework.h"

#include "model/projectfile.h"

#include <QBuffer>
#include <QPainter>

namespace vistrola::killtest {

void FillProject(Project &project, int photos)
{
    project.ClearProject();
    TAlbum *album = project.AddAlbum(QStringLiteral("相册 1"));
    for (int i = 0; i < photos; ++i) {
        auto photo = std::make_unique<TPhoto>();
        photo->FileName = QStringLiteral("/photos/holiday/p%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        photo->PhotoText = QStringLiteral("第 %1 张照片").arg(i + 1);
        photo->PhotoDelay = 1 + i % 60;
        album->AddPhoto(std::move(photo));
    }
}

void MakeProject(Project &project, int version)
{
    FillProject(project, version == 0 ? 300 : 3000);
}

QByteArray ProjectBytes(int version)
{
    Project project;
    MakeProject(project, version);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    (void)WriteProjectTo(project, buffer);
    return bytes;
}

EditImage EditorPicture(int version)
{
    const int w = version == 0 ? 160 : 800, h = version == 0 ? 120 : 600;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 255) / w, (y * 255) / h, ((x ^ y) * 7) & 0xFF);
    }
    return EditImage::fromPicture(image);
}

} // namespace vistrola::killtest
