#pragma once
// The splash window shown while the program starts: one picture and the version. It closes
// after three seconds or when the picture is clicked.

#include <QDialog>

class QLabel;
class QTimer;

namespace vistrola {

class TfrmProSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProSplash(QWidget *parent = nullptr);

    QLabel *imgSplash = nullptr;
    QLabel *lblVersion = nullptr;
    QTimer *timSplash = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vistrola
