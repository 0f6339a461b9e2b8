#include "widgets/colorbox.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

#include <iterator>

namespace vistrola {

namespace {

struct NamedColor {
    const char16_t *name;
    TColor color;
};

// The sixteen basic colours, as 0x00BBGGRR values.
const NamedColor kBasicColors[] = {
    {u"黑色", MakeColor(0, 0, 0)},       {u"褐红色", MakeColor(128, 0, 0)},   {u"绿色", MakeColor(0, 128, 0)},
    {u"橄榄色", MakeColor(128, 128, 0)}, {u"深蓝色", MakeColor(0, 0, 128)},   {u"紫色", MakeColor(128, 0, 128)},
    {u"深青色", MakeColor(0, 128, 128)}, {u"灰色", MakeColor(128, 128, 128)}, {u"银色", MakeColor(192, 192, 192)},
    {u"红色", MakeColor(255, 0, 0)},     {u"酸橙色", MakeColor(0, 255, 0)},   {u"黄色", MakeColor(255, 255, 0)},
    {u"蓝色", MakeColor(0, 0, 255)},     {u"紫红色", MakeColor(255, 0, 255)}, {u"浅绿色", MakeColor(0, 255, 255)},
    {u"白色", MakeColor(255, 255, 255)},
};
constexpr int kBasicCount = int(std::size(kBasicColors));

QIcon swatch(TColor c)
{
    QPixmap pm(16, 16);
    pm.fill(ToQColor(c));
    QPainter p(&pm);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, 15, 15);
    return QIcon(pm);
}

} // namespace

TColorBox::TColorBox(QWidget *parent) : QComboBox(parent)
{
    for (const NamedColor &c : kBasicColors)
        addItem(swatch(c.color), QString::fromUtf16(c.name), c.color);
    addItem(tr("自定义..."));
    setColor(0);
    connect(this, &QComboBox::activated, this, &TColorBox::chosen);
}

void TColorBox::setColor(TColor color)
{
    color_ = color;
    int index = -1;
    for (int i = 0; i < kBasicCount; ++i)
        if (kBasicColors[i].color == color)
            index = i;
    const int custom = count() - 1;
    if (index < 0) {
        setItemIcon(custom, swatch(color));
        setItemData(custom, color);
        index = custom;
    }
    setCurrentIndex(index);
}

void TColorBox::chosen(int index)
{
    if (index < kBasicCount) {
        color_ = kBasicColors[index].color;
        emit colorChanged(color_);
        return;
    }
    const QColor picked = QColorDialog::getColor(ToQColor(color_), this, tr("颜色"));
    const bool changed = picked.isValid() && FromQColor(picked) != color_;
    setColor(picked.isValid() ? FromQColor(picked) : color_);
    if (changed)
        emit colorChanged(color_);
}

} // namespace vistrola
