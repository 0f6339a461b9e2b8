#include "benchphoto.h"

#include <QLinearGradient>
#include <QPainter>

namespace vistrola::bench {

QImage DrawBenchPhoto(int width, int height, const QColor &from)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, from);
    g.setColorAt(1, Qt::yellow);
    p.fillRect(img.rect(), g);
    for (int i = 0; i < width / 10; ++i)
        p.drawLine(i * 10, 0, width - i * 10, height);
    return img;
}

} // namespace vistrola::bench
