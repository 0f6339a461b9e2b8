#pragma once
// The main window.

#include <QMainWindow>

namespace vistrola {

class TfrmProMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmProMain(QWidget *parent = nullptr);
};

} // namespace vistrola
