#include "app/fontdialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrola {

namespace {

struct NamedColor {
    const char16_t *name;
    TColor color;
};

// The sixteen basic colours every font dialog offers, as 0x00BBGGRR values.
const NamedColor kBasicColors[] = {
    {u"黑色", MakeColor(0, 0, 0)},       {u"褐红色", MakeColor(128, 0, 0)},   {u"绿色", MakeColor(0, 128, 0)},
    {u"橄榄色", MakeColor(128, 128, 0)}, {u"深蓝色", MakeColor(0, 0, 128)},   {u"紫色", MakeColor(128, 0, 128)},
    {u"深青色", MakeColor(0, 128, 128)}, {u"灰色", MakeColor(128, 128, 128)}, {u"银色", MakeColor(192, 192, 192)},
    {u"红色", MakeColor(255, 0, 0)},     {u"酸橙色", MakeColor(0, 255, 0)},   {u"黄色", MakeColor(255, 255, 0)},
    {u"蓝色", MakeColor(0, 0, 255)},     {u"紫红色", MakeColor(255, 0, 255)}, {u"浅绿色", MakeColor(0, 255, 255)},
    {u"白色", MakeColor(255, 255, 255)},
};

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

TFontColorDialog::TFontColorDialog(const TFont &initial, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFont"));
    setWindowTitle(QStringLiteral("字体"));

    fontDialog_ = new QFontDialog(this);
    fontDialog_->setObjectName(QStringLiteral("fontDialog"));
    fontDialog_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fontDialog_->setWindowFlags(Qt::Widget);
    fontDialog_->setCurrentFont(ToQFont(initial));

    cmbColor_ = new QComboBox(this);
    cmbColor_->setObjectName(QStringLiteral("cmbColor"));
    for (const NamedColor &c : kBasicColors)
        cmbColor_->addItem(swatch(c.color), QString::fromUtf16(c.name), c.color);
    cmbColor_->addItem(QStringLiteral("自定义..."));
    auto *lblColor = new QLabel(QStringLiteral("颜色(&C):"), this);
    lblColor->setBuddy(cmbColor_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(lblColor);
    colorRow->addWidget(cmbColor_);
    colorRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fontDialog_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);

    setColor(initial.Color);
    connect(cmbColor_, &QComboBox::activated, this, &TFontColorDialog::colorChosen);
}

void TFontColorDialog::setColor(TColor color)
{
    color_ = color;
    int index = -1;
    for (int i = 0; i < int(std::size(kBasicColors)); ++i)
        if (kBasicColors[i].color == color)
            index = i;
    const int custom = cmbColor_->count() - 1;
    if (index < 0) {
        cmbColor_->setItemIcon(custom, swatch(color));
        index = custom;
    }
    cmbColor_->setCurrentIndex(index);
}

void TFontColorDialog::colorChosen(int index)
{
    if (index < int(std::size(kBasicColors))) {
        color_ = kBasicColors[index].color;
        return;
    }
    const QColor chosen = QColorDialog::getColor(ToQColor(color_), this, QStringLiteral("颜色"));
    if (chosen.isValid())
        color_ = FromQColor(chosen);
    setColor(color_);
}

TFont TFontColorDialog::selectedFont() const
{
    return FromQFont(fontDialog_->currentFont(), color_);
}

} // namespace vistrola
