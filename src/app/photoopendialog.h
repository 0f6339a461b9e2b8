#pragma once
// The photo open dialog: the file dialog with the photo formats' filter entries and a preview of
// the file under the cursor (made on a worker thread, so large files never hold the dialog up).

#include <QFileDialog>
#include <QFutureWatcher>
#include <QImage>

class QLabel;

namespace vistrola {

class TPhotoOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    TPhotoOpenDialog(QWidget *parent, const QString &caption, const QString &dir);
    ~TPhotoOpenDialog() override;

private:
    void showPreviewOf(const QString &path);
    // The detail list's size, type and date columns fit their texts.
    void fitColumns();

    QLabel *preview_ = nullptr;
    QLabel *previewInfo_ = nullptr;
    QString wanted_;      // the file whose preview is being made
    QString pendingPath_; // the file to show next
    QFutureWatcher<QImage> watcher_;
};

} // namespace vistrola
