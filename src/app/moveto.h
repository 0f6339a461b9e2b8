#pragma once
// The "move to" dialog: picks the album the selected photos go to.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace vistrola {

class TfrmMoveTo : public QDialog {
    Q_OBJECT
public:
    // Lists `albums` (the album names in tree order, the shown album already left out). OK is
    // enabled while an entry is chosen (selected, not merely focused).
    explicit TfrmMoveTo(const QStringList &albums, QWidget *parent = nullptr);

    // The chosen album's name; empty when none is chosen.
    QString SelectedAlbum() const;

    QListWidget *lsbAlbums = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};

} // namespace vistrola
