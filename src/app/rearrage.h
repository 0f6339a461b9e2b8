#pragma once
// The "rearrange albums" dialog: moves albums up and down in the project's album list.

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

namespace vistrola {

class Project;
struct TAlbum;

class TfrmRearrage : public QDialog {
    Q_OBJECT
public:
    // Lists the project's albums in order with the selected album highlighted. Up and Down move
    // the highlighted album in the project at once; Cancel puts the original order back.
    explicit TfrmRearrage(Project &project, QWidget *parent = nullptr);

    QListWidget *lsbAlbums = nullptr;
    QPushButton *btnUp = nullptr;
    QPushButton *btnDown = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    void btnUpClick();
    void btnDownClick();

    void reject() override;

private:
    void move(int by);

    Project &project_;
    std::vector<const TAlbum *> originalOrder_;
};

} // namespace vistrola
