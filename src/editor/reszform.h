#pragma once
// The resize dialog "调整大小": new width and height, and when interpolating, the filter and the
// target image format.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vistrola {

class TResizeForm : public QDialog {
    Q_OBJECT
public:
    explicit TResizeForm(QWidget *parent = nullptr);

    // The filter list and the target format list are usable exactly while interpolating.
    void InterpolatedCBClick();

    QLabel *WidthLbl, *HeightLbl, *FilterLbl, *DestFormatLbl;
    QLineEdit *WidthFld, *HeightFld;
    QCheckBox *InterpolatedCB;
    QComboBox *FilterCB, *DestFormatCB;
};

} // namespace vistrola
