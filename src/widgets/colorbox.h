#pragma once
// A colour list: the sixteen basic colours by name, each with its swatch, and "自定义..." for any
// other colour through the desktop's colour dialog. Used by the font dialog and the disc-menu
// dialog.

#include "model/font.h"

#include <QComboBox>

namespace vistrola {

class TColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorBox(QWidget *parent = nullptr);

    TColor color() const { return color_; }
    // Shows `color`: its basic entry, or the custom entry with its swatch. Sends no signal.
    void setColor(TColor color);

signals:
    // The user chose a colour (a basic one, or one from the colour dialog).
    void colorChanged(vistrola::TColor color);

private:
    void chosen(int index);

    TColor color_ = 0;
};

} // namespace vistrola
