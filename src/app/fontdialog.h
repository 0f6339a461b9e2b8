#pragma once
// The caption font dialog: face, style, size, underline and strike-out, and the text colour.

#include "model/font.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

namespace vistrola {

class TFontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFontColorDialog(const TFont &initial, QWidget *parent = nullptr);

    TFont selectedFont() const;
    TColor selectedColor() const { return color_; }

private:
    void setColor(TColor color);
    void colorChosen(int index);

    QFontDialog *fontDialog_ = nullptr;
    QComboBox *cmbColor_ = nullptr;
    TColor color_ = 0;
};

} // namespace vistrola
