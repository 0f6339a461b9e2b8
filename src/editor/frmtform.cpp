#include "editor/frmtform.h"
#include "editor/dialogstyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vistrola {

TFormatConversionForm::TFormatConversionForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormatConversionForm"));
    BeginEditorDialog(*this, tr("格式转换"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QButtonGroup(this);
    const auto radio = [&](const char *name, const QString &caption) {
        return AddDialogRadio(*this, *group, *layout, name, caption);
    };
    BlackWhiteRB = radio("BlackWhiteRB", tr("黑白(&B)"));
    Gray16RB = radio("Gray16RB", tr("16 灰度(&S)"));
    Gray256RB = radio("Gray256RB", tr("256 灰度(&H)"));
    Color16RB = radio("Color16RB", tr("16 色(&C)"));
    Color256RB = radio("Color256RB", tr("256 色(&O)"));
    TrueColorRB = radio("TrueColorRB", tr("真彩色(&T)"));
    layout->addSpacing(8);
    DitherCB = new QCheckBox(tr("Floyd Steinberg 抖动(D)"), this);
    DitherCB->setObjectName(QStringLiteral("DitherCB"));
    QuantizeCB = new QCheckBox(tr("质量(&Q):"), this);
    QuantizeCB->setObjectName(QStringLiteral("QuantizeCB"));
    layout->addWidget(DitherCB);
    layout->addWidget(QuantizeCB);
    layout->addStretch();
    layout->addWidget(EditorDialogButtons(*this));
    EndEditorDialog(*this, QSize(253, 269));
}

QRadioButton *TFormatConversionForm::button(PixelFormat format) const
{
    switch (format) {
    case PixelFormat::BlackWhite: return BlackWhiteRB;
    case PixelFormat::Grey16: return Gray16RB;
    case PixelFormat::Grey256: return Gray256RB;
    case PixelFormat::Colour16: return Color16RB;
    case PixelFormat::Colour256: return Color256RB;
    case PixelFormat::TrueColour: break;
    }
    return TrueColorRB;
}

void TFormatConversionForm::DisableFormat(PixelFormat format)
{
    button(format)->setEnabled(false);
}

PixelFormat TFormatConversionForm::ChosenFormat() const
{
    for (int i = 0; i < kPixelFormatCount; ++i) {
        if (button(PixelFormat(i))->isChecked())
            return PixelFormat(i);
    }
    return PixelFormat::TrueColour;
}

} // namespace vistrola
