#pragma once
// The print options dialog "打印选项": how the picture is sized on the page, and the width and
// height in inches for the modes that take them.

#include "editor/printlayout.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vistrola {

class TUpDown;

class TPrintOptionForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrintOptionForm(QWidget *parent = nullptr);

    // The width controls are usable exactly in the given-width modes, the height controls in the
    // given-height modes.
    void RBClick();
    // The first chosen button in the order of the dialog; whole page when none is.
    PrintMode ChosenMode() const;

    QRadioButton *FullPageRB, *OriginalSizeRB, *StetchToPageRB, *SpecificWidthRB, *SpecificHeightRB,
        *SpecificWidthAndHeightRB;
    QLabel *WidthLbl, *HeightLbl;
    QLineEdit *WidthFld, *HeightFld;
    TUpDown *WidthUpDown, *HeightUpDown;
};

} // namespace vistrola
