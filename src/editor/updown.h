#pragma once
// A pair of small arrow buttons that step a number in an associated text box, as spin buttons
// beside an edit field do: a click reads the box (its position when the text is not a number),
// steps by one within the range and writes the result back into the box.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vistrola {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(int minimum, int maximum, int position, QWidget *parent = nullptr);

    void setAssociate(QLineEdit *edit) { associate_ = edit; }
    int position() const { return position_; }
    void setPosition(int position);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    void stepUp() { step(1); }
    void stepDown() { step(-1); }

signals:
    void changed(int position);

protected:
    void changeEvent(QEvent *event) override;

private:
    void step(int by);

    int minimum_;
    int maximum_;
    int position_;
    QLineEdit *associate_ = nullptr;
    QToolButton *up_;
    QToolButton *down_;
};

} // namespace vistrola
