#pragma once
// The crop dialog "裁剪": the edges of the rectangle to keep, in pixels.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vistrola {

class TCropForm : public QDialog {
    Q_OBJECT
public:
    explicit TCropForm(QWidget *parent = nullptr);

    QLabel *LeftLbl, *TopLbl, *RightLbl, *BottomLbl;
    QLineEdit *LeftFld, *TopFld, *RightFld, *BottomFld;
};

} // namespace vistrola
