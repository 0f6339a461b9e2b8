#pragma once
// The about box: the program's title, its version and a short notice.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vistrola {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QPlainTextEdit *txtNotice = nullptr;
    QPushButton *btnOK = nullptr;
};

} // namespace vistrola
