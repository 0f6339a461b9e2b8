/*
 * Fills a combo box with the basic colours and a final custom entry, and keeps the current colour
 * in color_ rather than reading it from the selected item. setColor maps a colour to its basic
 * entry or repaints the custom entry. chosen handles the user's pick, opening the colour dialog
 * for the custom entry and emitting colorChanged only when that dialog gives a different colour.
 */
#include "widgets/colorbox.h"

#include <QColorDialog>
#include <QPainter>
#include <QCoreApplication>
#include <QPixmap>

#include <iterator>

namespace vistrola {

namespace {

struct NamedColor {
    const char *name; // translated in context "Widgets" when shown
    TColor color;
};

// The sixteen basic colours, as 0x00BBGGRR values.
const NamedColor kBasicColors[] = {
    {QT_TRANSLATE_NOOP("Widgets", "黑色"), MakeColor(0, 0, 0)},       {QT_TRANSLATE_NOOP("Widgets", "褐红色"), MakeColor(128, 0, 0)},   {QT_TRANSLATE_NOOP("Widgets", "绿色"), MakeColor(0, 128, 0)},
    {QT_TRANSLATE_NOOP("Widgets", "橄榄色"), MakeColor(128, 128, 0)}, {QT_TRANSLATE_NOOP("Widgets", "深蓝色"), MakeColor(0, 0, 128)},   {QT_TRANSLATE_NOOP("Widgets", "紫色"), MakeColor(128, 0, 128)},
    {QT_TRANSLATE_NOOP("Widgets", "深青色"), MakeColor(0, 128, 128)}, {QT_TRANSLATE_NOOP("Widgets", "灰色"), MakeColor(128, 128, 128)}, {QT_TRANSLATE_NOOP("Widgets", "银色"), MakeColor(192, 192, 192)},
    {QT_TRANSLATE_NOOP("Widgets", "红色"), MakeColor(255, 0, 0)},     {QT_TRANSLATE_NOOP("Widgets", "酸橙色"), MakeColor(0, 255, 0)},   {QT_TRANSLATE_NOOP("Widgets", "黄色"), MakeColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP("Widgets", "蓝色"), MakeColor(0, 0, 255)},     {QT_TRANSLATE_NOOP("Widgets", "紫红色"), MakeColor(255, 0, 255)}, {QT_TRANSLATE_NOOP("Widgets", "浅绿色"), MakeColor(0, 255, 255)},
    {QT_TRANSLATE_NOOP("Widgets", "白色"), MakeColor(255, 255, 255)},
};
// Item indices below kBasicCount are basic colours; the custom entry is the item after them.
constexpr int kBasicCount = int(std::size(kBasicColors));

QIcon swatch(TColor c)
{
    QPixmap pm(16, 16);
    // The dark grey frame drawn on the 16 by 16 fill keeps light colours such as white
    // distinguishable in the list.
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
        addItem(swatch(c.color), QCoreApplication::translate("Widgets", c.name), c.color);
    addItem(tr("自定义..."));
    // Starts on colour 0, the default of color_, so the box and color() agree from construction.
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
    // An unlisted colour moves into the custom entry: its icon and data change, while its text
    // stays.
    if (index < 0) {
        setItemIcon(custom, swatch(color));
        setItemData(custom, color);
        index = custom;
    }
    setCurrentIndex(index);
}

void TColorBox::chosen(int index)
{
    // A basic entry emits colorChanged whenever it is activated, even if it equals the current
    // colour.
    if (index < kBasicCount) {
        color_ = kBasicColors[index].color;
        emit colorChanged(color_);
        return;
    }
    const QColor picked = QColorDialog::getColor(ToQColor(color_), this, tr("颜色"));
    // Cancelling the dialog gives an invalid colour; the box is then set back to the previous
    // colour, since activating the custom item had already selected it, and no signal is sent.
    const bool changed = picked.isValid() && FromQColor(picked) != color_;
    setColor(picked.isValid() ? FromQColor(picked) : color_);
    if (changed)
        emit colorChanged(color_);
}

} // namespace vistrola
