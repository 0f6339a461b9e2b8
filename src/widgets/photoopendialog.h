#pragma once
// The photo open dialog: the file dialog with the photo formats' filter entries and a preview of
// the file under the cursor (read and made on a worker thread, so large files never hold the
// dialog up, nor its closing); and the sizing all the program's file dialogs share.

#include <QFileDialog>
#include <QFutureWatcher>
#include <QImage>

class QLabel;

namespace vistrola {

// Gives Qt's own file dialog `size` and makes the size, type and date columns of its detail list
// as wide as their texts (the name takes the rest), which its defaults cut off.
void FitFileDialog(QFileDialog &dialog, QSize size);

class TPhotoOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    TPhotoOpenDialog(QWidget *parent, const QString &caption, const QString &dir);
    ~TPhotoOpenDialog() override;

    // What the worker makes of a file: its preview and its full size.
    struct Preview {
        QImage image;
        QSize fullSize;
    };

private:
    void showPreviewOf(const QString &path);
    void previewReady();

    QLabel *preview_ = nullptr;
    QLabel *previewInfo_ = nullptr;
    QString wanted_;      // the file whose preview is being made
    QString pendingPath_; // the file to show next
    // Dropped with the dialog; a preview still being made then goes nowhere.
    QFutureWatcher<Preview> watcher_;
};

} // namespace vistrola
