/*
 * A file dialog that shows a preview of the file under the cursor, plus the column sizing shared
 * by the program's file dialogs. Each currentChanged signal reaches showPreviewOf, which hands the
 * file to a worker thread through QtConcurrent::run and a QFutureWatcher. When the worker
 * finishes, previewReady shows the result. While a worker runs, wanted_ names its file and
 * pendingPath_ holds the newest path asked for in the meantime; previewReady then starts that
 * path, so only one read runs at a time. FitFileDialog can only widen the columns when the dialog
 * is Qt's own widget dialog, which has a detail tree view.
 */
#include "widgets/photoopendialog.h"

#include "imaging/imageio.h"
#include "imaging/photofilter.h"
#include "model/appinfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vistrola {

namespace {

// The thumbnail is read to fit this size. The preview label is 4 px larger each way, which leaves
// room for its frame.
const QSize kPreviewSize(200, 150);

} // namespace

TPhotoOpenDialog::TPhotoOpenDialog(QWidget *parent, const QString &caption, const QString &dir)
    : QFileDialog(parent, caption, dir)
{
    setObjectName(QStringLiteral("dlgOpenPhotos"));
    // Qt's own dialog, so the preview can sit beside the file list.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::HideNameFilterDetails, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilters(PhotoFileDialogFilters());

    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(6, 0, 0, 0);
    preview_ = new QLabel(box);
    preview_->setObjectName(QStringLiteral("imgPreview"));
    preview_->setFixedSize(kPreviewSize + QSize(4, 4));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setFrameShadow(QFrame::Sunken);
    preview_->setAutoFillBackground(true);
    QPalette p = preview_->palette();
    p.setColor(QPalette::Window, Qt::white);
    preview_->setPalette(p);
    previewInfo_ = new QLabel(box);
    previewInfo_->setObjectName(QStringLiteral("lblPreviewInfo"));
    previewInfo_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    previewInfo_->setWordWrap(true);
    previewInfo_->setFixedWidth(preview_->width());
    column->addWidget(preview_);
    column->addWidget(previewInfo_);
    column->addStretch(1);
    // The preview column is added only when the dialog's layout is a grid. It becomes a new last
    // column spanning every existing row; with any other layout no preview is shown.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(box, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &TPhotoOpenDialog::showPreviewOf);
    connect(&watcher_, &QFutureWatcher<Preview>::finished, this, &TPhotoOpenDialog::previewReady);
    // Room for the list's four columns beside the preview, on screens down to 1024 x 768.
    FitFileDialog(*this, QSize(1000, 600));
}

void FitFileDialog(QFileDialog &dialog, QSize size)
{
    dialog.resize(size);
    // The detail view is found by its object name. Without it, as in a native dialog, only the
    // resize happens.
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return;
    // Wide enough for the longest texts the columns show (sizes and dates as the file list
    // writes them, the type names of photos, folders and projects); the name takes the rest.
    const QFontMetrics fm(details->font());
    const QLocale system = QLocale::system();
    // Each column gets its widest text plus both header margins and 16 more pixels.
    const int pad = 2 * details->style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
    auto widest = [&fm](std::initializer_list<QString> texts) {
        int w = 0;
        for (const QString &t : texts)
            w = std::max(w, fm.horizontalAdvance(t));
        return w;
    };
    QHeaderView *header = details->header();
    // With the last section fixed, the date column keeps the width computed below and column 0
    // takes up the free space instead.
    header->setStretchLastSection(false);
    // Column 1 fits the wider of its header label and a formatted large byte count.
    header->resizeSection(1, widest({system.formattedDataSize(999'990'000), header->model()->headerData(1, Qt::Horizontal).toString()}) + pad);
    header->resizeSection(2, widest({kProjectTypeName, QCoreApplication::translate("Widgets", "JPEG 图像"), QCoreApplication::translate("Widgets", "文件夹")}) + pad);
    header->resizeSection(3, widest({system.toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat)}) + pad);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

TPhotoOpenDialog::~TPhotoOpenDialog() = default;

void TPhotoOpenDialog::previewReady()
{
    // Reading the result here, on the dialog's thread, is the only point where a worker's output
    // reaches the labels.
    const Preview made = watcher_.result();
    if (made.image.isNull()) {
        preview_->clear();
        previewInfo_->clear();
    } else {
        preview_->setPixmap(QPixmap::fromImage(made.image));
        if (made.fullSize.isValid())
            previewInfo_->setText(QStringLiteral("%1 × %2").arg(made.fullSize.width()).arg(made.fullSize.height()));
        else
            previewInfo_->clear();
    }
    // The cursor moved on while this one was made.
    const QString now = wanted_;
    wanted_.clear();
    if (!pendingPath_.isEmpty() && pendingPath_ != now)
        showPreviewOf(pendingPath_);
}

void TPhotoOpenDialog::showPreviewOf(const QString &path)
{
    // Every call first records the newest path, even when it only has to wait.
    pendingPath_ = path;
    if (!wanted_.isEmpty())
        return; // one preview at a time; the newest path follows when it is done
    // For a folder or a file that is not a photo, the preview is cleared and the pending path
    // dropped, so a later previewReady starts nothing.
    if (!QFileInfo(path).isFile() || !HasPhotoFileExtension(path)) {
        preview_->clear();
        previewInfo_->clear();
        pendingPath_.clear();
        return;
    }
    wanted_ = path;
    pendingPath_.clear();
    // The lambda captures path by value, so the worker touches only its own copy and its own
    // Preview.
    watcher_.setFuture(QtConcurrent::run([path] {
        Preview made;
        made.image = ReadThumbnail(path, kPreviewSize);
        // The full size is read only when a thumbnail was made. If that read fails, fullSize is
        // reset to invalid, so previewReady shows no dimensions.
        if (!made.image.isNull() && !ReadImageSize(path, made.fullSize))
            made.fullSize = QSize();
        return made;
    }));
}

} // namespace vistrola
