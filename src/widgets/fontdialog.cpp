/*
 * Builds the caption font dialog from an embedded QFontDialog with its own buttons hidden, a
 * colour box below it and an OK and Cancel row. The chosen font is read back from both widgets,
 * with the colour box supplying the TFont's colour.
 */
#include "widgets/fontdialog.h"

#include "widgets/colorbox.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrola {

TFontColorDialog::TFontColorDialog(const TFont &initial, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFont"));
    setWindowTitle(tr("字体"));

    fontDialog_ = new QFontDialog(this);
    fontDialog_->setObjectName(QStringLiteral("fontDialog"));
    // NoButtons hides the embedded dialog's own buttons, so the row below is the only OK and
    // Cancel. DontUseNativeDialog keeps Qt's widget-based dialog, which is the only kind that can
    // sit inside this layout.
    fontDialog_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // The Qt::Widget flag turns the dialog into a child widget that the layout below holds,
    // instead of a separate window.
    fontDialog_->setWindowFlags(Qt::Widget);
    fontDialog_->setCurrentFont(ToQFont(initial));

    cmbColor_ = new TColorBox(this);
    cmbColor_->setObjectName(QStringLiteral("cmbColor"));
    cmbColor_->setColor(initial.Color);
    auto *lblColor = new QLabel(tr("颜色(&C):"), this);
    // The buddy lets the label's mnemonic move focus to the colour box.
    lblColor->setBuddy(cmbColor_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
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
}

TColor TFontColorDialog::selectedColor() const
{
    return cmbColor_->color();
}

TFont TFontColorDialog::selectedFont() const
{
    return FromQFont(fontDialog_->currentFont(), cmbColor_->color());
}

} // namespace vistrola
