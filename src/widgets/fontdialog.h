#pragma once
// The caption font dialog: face, style, size, underline and strike-out, and the text colour.

#include "model/font.h"

#include <QDialog>

class QFontDialog;

namespace vistrola {

class TColorBox;

class TFontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFontColorDialog(const TFont &initial, QWidget *parent = nullptr);

    TFont selectedFont() const;
    TColor selectedColor() const;

private:
    QFontDialog *fontDialog_ = nullptr;
    TColorBox *cmbColor_ = nullptr;
};

} // namespace vistrola
