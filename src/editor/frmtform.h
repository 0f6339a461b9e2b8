#pragma once
// The format conversion dialog "格式转换": one of the six image formats, with Floyd-Steinberg
// dithering and colour quantisation ("quality") to choose.

#include "editor/editimage.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace vistrola {

class TFormatConversionForm : public QDialog {
    Q_OBJECT
public:
    explicit TFormatConversionForm(QWidget *parent = nullptr);

    // The picture's current format cannot be chosen.
    void DisableFormat(PixelFormat format);
    // The first chosen button in format order; true colour when none is chosen.
    PixelFormat ChosenFormat() const;

    QRadioButton *BlackWhiteRB, *Gray16RB, *Gray256RB, *Color16RB, *Color256RB, *TrueColorRB;
    QCheckBox *DitherCB, *QuantizeCB;

private:
    QRadioButton *button(PixelFormat format) const;
};

} // namespace vistrola
