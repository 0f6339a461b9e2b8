// Page 0, the photos: adding, removing, ordering and moving photos, the per-photo panel, and the
// viewer under the album tree with its transition.

#include "app/controlanimation.h"
#include "app/imageviewer.h"
#include "app/listviews.h"
#include "app/moveto.h"
#include "app/photolistmodel.h"
#include "app/promain.h"
#include "app/thumbnailloader.h"
#include "app/uiservices.h"
#include "fx/fx_choice.h"
#include "model/numeric.h"
#include "model/settings.h"
#include "model/xmltext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace vistrola {

namespace {

QString folderOf(const QString &file)
{
    QString dir = QFileInfo(file).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace

// ---- hourglass ------------------------------------------------------------------------------------

TfrmProMain::Hourglass::Hourglass(TfrmProMain &window) : window_(window)
{
    ++window_.hourglass_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TfrmProMain::Hourglass::~Hourglass()
{
    QApplication::restoreOverrideCursor();
    if (--window_.hourglass_ == 0 && window_.resyncWanted_) {
        window_.resyncWanted_ = false;
        QTimer::singleShot(0, &window_, &TfrmProMain::resyncPhotoPanel);
    }
}

// ---- wiring -------------------------------------------------------------------------------------

void TfrmProMain::connectPhotoPage()
{
    thumbnailLoader_ = new ThumbnailLoader(QSize(80, 60), 0, this);
    photoModel_->setThumbnailLoader(thumbnailLoader_);

    connect(btnAddPhoto, &QToolButton::clicked, this, &TfrmProMain::btnAddPhotoClick);
    connect(btnRemovePhoto, &QToolButton::clicked, this, &TfrmProMain::btnRemovePhotoClick);
    connect(btnClearPhotos, &QToolButton::clicked, this, &TfrmProMain::btnClearPhotosClick);
    connect(btnEditPhoto, &QToolButton::clicked, this, &TfrmProMain::btnEditPhotoClick);
    connect(btnMoveTo, &QToolButton::clicked, this, &TfrmProMain::btnMoveToClick);
    connect(btnPhotoUp, &QToolButton::clicked, this, &TfrmProMain::btnPhotoUpClick);
    connect(btnPhotoDown, &QToolButton::clicked, this, &TfrmProMain::btnPhotoDownClick);
    connect(btnMySetFont, &QPushButton::clicked, this, &TfrmProMain::btnMySetFontClick);
    connect(chkShowThumbnail, &QCheckBox::clicked, this, &TfrmProMain::chkShowThumbnailClick);
    connect(actDelete, &QAction::triggered, this, &TfrmProMain::deleteKeyPressed);

    connect(lsvMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmProMain::photoCurrentRowChanged);
    connect(lsvMain->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmProMain::updatePhotoPanelEnabled);
    connect(photoModel_, &QAbstractItemModel::modelReset, this, &TfrmProMain::updatePhotoPanelEnabled);
    connect(photoModel_, &QAbstractItemModel::rowsRemoved, this, &TfrmProMain::updatePhotoPanelEnabled);
    connect(lsvMain, &TRowTableView::rowsDropped, this, &TfrmProMain::MovePhotoRows);
    connect(ievMain, &TThumbnailView::rowsDropped, this, &TfrmProMain::MovePhotoRows);
    // The thumbnails on screen are made first.
    connect(ievMain, &TThumbnailView::visibleRowsChanged, this, [this](int first, int last) {
        if (thumbnailMode())
            photoModel_->prioritizeThumbnails(first, last);
    });
    connect(lsvMain, &QAbstractItemView::doubleClicked, this, &TfrmProMain::btnEditPhotoClick);
    connect(ievMain, &QAbstractItemView::doubleClicked, this, &TfrmProMain::btnEditPhotoClick);
    connect(lsvMain->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmProMain::SortPhotos);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(lsvMain), static_cast<QAbstractItemView *>(ievMain)})
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { pmnPhotos->popup(view->viewport()->mapToGlobal(pos)); });
    // Switching views keeps the current photo in sight.
    connect(pclPhotos, &QStackedWidget::currentChanged, this, [this] {
        if (thumbnailMode()) {
            const auto [first, last] = ievMain->visibleRows();
            photoModel_->prioritizeThumbnails(first, last);
        }
        const QModelIndex current = lsvMain->currentIndex();
        if (current.isValid()) {
            lsvMain->scrollTo(current);
            ievMain->scrollTo(photoModel_->index(current.row(), 0));
        }
    });

    // The per-photo panel writes back when one of its controls changes.
    connect(cmbTransitionStyle, &QComboBox::currentIndexChanged, this, &TfrmProMain::StorePhotoPanel);
    for (QSpinBox *spin : {rseMyTransitionSpeed, rseMyPhotoDelay, rseMyTileCount})
        connect(spin, &QSpinBox::valueChanged, this, &TfrmProMain::StorePhotoPanel);
    connect(cmbMyTextPosition, &QComboBox::currentIndexChanged, this, &TfrmProMain::StorePhotoPanel);
    connect(txtMyPhotoText, &QLineEdit::editingFinished, this, &TfrmProMain::StorePhotoPanel);

    // Photos can be dragged onto an album of the tree.
    tvwMain->setAcceptDrops(true);
    tvwMain->viewport()->setAcceptDrops(true);
    tvwMain->viewport()->installEventFilter(this);
    setMySampleFont(TFont());
    updatePhotoPanelEnabled();
}

bool TfrmProMain::thumbnailMode() const
{
    return pclPhotos->currentWidget() == ievMain;
}

void TfrmProMain::deleteKeyPressed()
{
    if (pclMain->currentIndex() == 0)
        btnRemovePhotoClick();
    else if (pclMain->currentIndex() == 1)
        btnRemoveMusicClick();
}

int TfrmProMain::selectedPhotoRow() const
{
    // The current row when it is selected, else the first selected one.
    const QModelIndex current = lsvMain->currentIndex();
    if (current.isValid() && IsRowSelected(*lsvMain, current.row()))
        return current.row();
    const std::vector<int> rows = SelectedRows(*lsvMain);
    return rows.empty() ? -1 : rows.front();
}

void TfrmProMain::hidePhotoSortArrows()
{
    lsvMain->horizontalHeader()->setSortIndicatorShown(false);
    photoSortColumn_ = -1;
}

// ---- selecting a photo --------------------------------------------------------------------------

void TfrmProMain::photoCurrentRowChanged(const QModelIndex &current)
{
    // Runs once the click or key that moved the current row has also updated the selection.
    if (current.isValid())
        QTimer::singleShot(0, this, &TfrmProMain::resyncPhotoPanel);
}

void TfrmProMain::resyncPhotoPanel()
{
    if (hourglass_ > 0 || isBusy()) {
        // Caught up once the hourglass goes, so the panel never edits another row than it shows.
        resyncWanted_ = true;
        return;
    }
    const QModelIndex current = lsvMain->currentIndex();
    if (!current.isValid() || !IsRowSelected(*lsvMain, current.row()))
        return;
    if (panelRow_.isValid() && panelRow_.row() == current.row())
        return;
    selectPhotoRow(current.row());
}

void TfrmProMain::updatePhotoPanelEnabled()
{
    // The panel edits one photo: without it selected there is nothing to edit.
    grpPhotoOptions->setEnabled(panelRow_.isValid() && IsRowSelected(*lsvMain, panelRow_.row()));
}

void TfrmProMain::selectPhotoRow(int row)
{
    if (row < 0 || row >= photoModel_->rowCount())
        return;
    const TPhoto photo = photoModel_->row(row).photo;
    Hourglass hourglass(*this);
    panelRow_ = QPersistentModelIndex(photoModel_->index(row, 0));
    LoadPhotoPanel(photo);
    updatePhotoPanelEnabled();
    // A thumbnail only loads the panel; the viewer stays as it is.
    if (!thumbnailMode())
        showInViewer(photo);
}

void TfrmProMain::showInViewer(const TPhoto &photo)
{
    if (chkShowEffect->isChecked()) {
        if (!chkShowThumbnail->isChecked())
            ievViewer->LoadFromFile(photo.FileName);
        return;
    }
    QString style = photo.TransitionStyle;
    if (style.isEmpty())
        style = CurrentPhotoDefaults().TransitionStyle;
    TkfxControlAnimation animation;
    ChooseTransition(animation, style, photo.TileCount, TkfxTileRule::PhotoTileCount);
    animation.SetTime(int(Round(4.0L / std::max(photo.TransitionSpeed, 1) * 1000)));
    viewerAbort_ = false;
    ievViewer->clear();
    // The viewer may stay blank when something goes wrong; the user simply sees no picture.
    try {
        animation.AttachToViewer(ievViewer, QRect(QPoint(0, 0), ievViewer->contentsRect().size()));
        ievViewer->LoadFromFile(photo.FileName);
        animation.PlayOnControl(&viewerAbort_);
    } catch (...) {
    }
    animation.ReleaseControl();
    emit viewerTransitionPlayed(animation.LastEffectName());
}

void TfrmProMain::chkShowThumbnailClick()
{
    if (chkShowThumbnail->isChecked()) {
        chkShowEffect->setChecked(true);
        chkShowEffect->setEnabled(false);
        ievViewer->clear();
    } else {
        chkShowEffect->setChecked(false);
        chkShowEffect->setEnabled(true);
    }
}

// ---- per-photo panel ----------------------------------------------------------------------------

void TfrmProMain::setMySampleFont(const TFont &font)
{
    mySampleFont_ = font;
    lblMySample->setFont(ToQFont(font));
    QPalette p = lblMySample->palette();
    const QColor color = ToQColor(font.Color);
    p.setColor(QPalette::WindowText, color);
    // Light caption colours are shown on grey so the sample stays readable.
    p.setColor(QPalette::Window, color.lightness() > 200 ? QColor(96, 96, 96) : QColor(Qt::white));
    lblMySample->setPalette(p);
}

void TfrmProMain::setPhotoPanelCaption(const TPhoto &photo)
{
    const int kind = checkedPhotoTextType();
    const bool text = kind == ptkText || kind <= 0;
    txtMyPhotoText->setEnabled(text);
    txtMyPhotoText->setReadOnly(!text);
    setInputBackground(txtMyPhotoText, text);
    if (text)
        txtMyPhotoText->setText(photo.PhotoText.isEmpty() ? txtPhotoText->text() : photo.PhotoText);
    else
        txtMyPhotoText->setText(PhotoCaptionText(photo, kind));
}

void TfrmProMain::LoadPhotoPanel(const TPhoto &photo)
{
    ++loadingPanel_;
    cmbTransitionStyle->setCurrentIndex(cmbTransitionStyle->findText(photo.TransitionStyle, Qt::MatchFixedString));
    rseMyTransitionSpeed->setValue(photo.TransitionSpeed);
    rseMyTileCount->setValue(photo.TileCount);
    rseMyPhotoDelay->setValue(photo.PhotoDelay);
    setPhotoPanelCaption(photo);
    const bool positionKnown = photo.PhotoText_Position >= 0 && photo.PhotoText_Position < cmbMyTextPosition->count();
    cmbMyTextPosition->setCurrentIndex(positionKnown ? photo.PhotoText_Position : -1);
    setMySampleFont(photo.PhotoText_Font);
    --loadingPanel_;
}

void TfrmProMain::StorePhotoPanel()
{
    if (hourglass_ > 0 || loadingPanel_ > 0)
        return;
    // Only the photo the panel shows is written, and only while its row is selected.
    if (!panelRow_.isValid() || !IsRowSelected(*lsvMain, panelRow_.row()))
        return;
    const int row = panelRow_.row();
    TPhoto p = photoModel_->row(row).photo;
    // Entries the boxes do not show (a file from elsewhere) stay as they were.
    if (cmbTransitionStyle->currentIndex() >= 0)
        p.TransitionStyle = cmbTransitionStyle->currentText();
    p.TransitionSpeed = rseMyTransitionSpeed->value();
    p.TileCount = rseMyTileCount->value();
    p.PhotoDelay = rseMyPhotoDelay->value();
    if (checkedPhotoTextType() == ptkText)
        p.PhotoText = txtMyPhotoText->text().trimmed();
    if (cmbMyTextPosition->currentIndex() >= 0)
        p.PhotoText_Position = cmbMyTextPosition->currentIndex();
    p.PhotoText_Font = mySampleFont_;
    if (!(p == photoModel_->row(row).photo))
        photoModel_->setPhoto(row, p);
}

void TfrmProMain::btnMySetFontClick()
{
    if (const std::optional<TFont> font = services_->chooseFont(this, mySampleFont_)) {
        setMySampleFont(*font);
        StorePhotoPanel();
    }
}

// ---- commands -----------------------------------------------------------------------------------

void TfrmProMain::btnAddPhotoClick()
{
    if (isBusy() || hourglass_ > 0 || !project_->SelectedAlbum)
        return;
    const QString setting = QStringLiteral("LastPhotosPath_") + QString::number(project_->FindAlbum(project_->SelectedAlbum->Name));
    QStringList files = services_->openPhotoFiles(this, QStringLiteral("添加照片"), ReadSetting(setting));
    // A file name the project file cannot hold would make the project unsaveable.
    if (const QStringList refused = TakeXmlUnsafePaths(files); !refused.isEmpty())
        services_->error(this, UnsafePhotoPathsMessage(refused));
    if (files.isEmpty())
        return;
    FillList(files, true, true);
    WriteSetting(setting, folderOf(files.constFirst()));
}

void TfrmProMain::btnRemovePhotoClick()
{
    if (isBusy() || hourglass_ > 0)
        return;
    StoreSelectedAlbum();
    const std::vector<int> rows = SelectedRows(*lsvMain);
    {
        Hourglass hourglass(*this);
        const std::vector<PhotoRow> removed = photoModel_->takeRows(rows);
        if (TAlbum *album = project_->SelectedAlbum)
            for (const PhotoRow &r : removed)
                album->TotalSize -= r.fileSize;
    }
    ievViewer->clear();
    UpdateStatusCounts();
}

void TfrmProMain::btnClearPhotosClick()
{
    if (isBusy() || hourglass_ > 0)
        return;
    if (!services_->askYesNo(this, QStringLiteral("你确认想要清创造所有下列照片吗？"), QStringLiteral("确认")))
        return;
    {
        Hourglass hourglass(*this);
        photoModel_->clear();
    }
    if (TAlbum *album = project_->SelectedAlbum)
        album->TotalSize = 0;
    ievViewer->clear();
    UpdateStatusCounts();
}

void TfrmProMain::btnPhotoUpClick() { stepPhotos(true); }
void TfrmProMain::btnPhotoDownClick() { stepPhotos(false); }

void TfrmProMain::stepPhotos(bool up)
{
    if (hourglass_ > 0 || isBusy())
        return;
    const RowOrder order = OrderStepping(photoModel_->rowCount(), SelectedRows(*lsvMain), up);
    if (order.empty())
        return;
    photoModel_->applyOrder(order);
    hidePhotoSortArrows();
    lsvMain->scrollTo(lsvMain->currentIndex());
    ievMain->scrollTo(photoModel_->index(lsvMain->currentIndex().row(), 0));
}

void TfrmProMain::MovePhotoRows(const std::vector<int> &rows, int destination)
{
    if (hourglass_ > 0 || isBusy())
        return;
    const RowOrder order = OrderMovingRows(photoModel_->rowCount(), rows, destination);
    if (order.empty())
        return;
    photoModel_->applyOrder(order);
    hidePhotoSortArrows();
    // The moved rows are the selection, wherever they went.
    const std::vector<int> newRowOf = InverseOrder(order);
    QItemSelection selection;
    for (int r : rows)
        if (r >= 0 && size_t(r) < newRowOf.size())
            selection.select(photoModel_->index(newRowOf[size_t(r)], 0),
                             photoModel_->index(newRowOf[size_t(r)], PhotoListModel::ColumnCount - 1));
    lsvMain->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    UpdateStatusCounts();
}

void TfrmProMain::SortPhotos(int column)
{
    if (hourglass_ > 0 || isBusy() || column < 0 || column >= PhotoListModel::ColumnCount)
        return;
    photoSortOrder_ = column == photoSortColumn_ && photoSortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    photoSortColumn_ = column;
    {
        // The thumbnails travel with their rows: nothing is read again.
        Hourglass hourglass(*this);
        photoModel_->sort(column, photoSortOrder_);
    }
    lsvMain->horizontalHeader()->setSortIndicator(column, photoSortOrder_);
    lsvMain->horizontalHeader()->setSortIndicatorShown(true);
}

void TfrmProMain::btnEditPhotoClick()
{
    if (hourglass_ > 0 || isBusy())
        return;
    const int row = selectedPhotoRow();
    if (row < 0) {
        services_->error(this, QStringLiteral("请先选择你想要编辑的照片。"));
        return;
    }
    const QString file = photoModel_->row(row).photo.FileName;
    if (!QFileInfo(file).isFile())
        return;
    // The photo editor arrives with later work.
    notAvailableYet(QStringLiteral("编辑照片"));
}

void TfrmProMain::btnMoveToClick()
{
    if (hourglass_ > 0 || isBusy())
        return;
    if (SelectedRows(*lsvMain).empty()) {
        services_->error(this, QStringLiteral("请选选择你想要移动到其它相册的照片"));
        return;
    }
    QStringList albums;
    const QTreeWidgetItem *root = tvwMain->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) {
        const QString name = root->child(i)->text(0);
        if (!project_->SelectedAlbum || name != project_->SelectedAlbum->Name)
            albums << name;
    }
    TfrmMoveTo dialog(albums, this);
    if (services_->exec(dialog) != QDialog::Accepted)
        return;
    const QString target = dialog.SelectedAlbum();
    if (!target.isEmpty())
        MovePhotos(target);
}

void TfrmProMain::MovePhotos(const QString &targetAlbum)
{
    const int index = project_->FindAlbum(targetAlbum);
    TAlbum *source = project_->SelectedAlbum;
    if (index < 0 || !source || isBusy() || hourglass_ > 0)
        return;
    TAlbum *target = project_->Albums[size_t(index)].get();
    if (target == source)
        return;
    StoreSelectedAlbum();
    const std::vector<int> rows = SelectedRows(*lsvMain);
    if (rows.empty())
        return;
    {
        Hourglass hourglass(*this);
        // Exactly the selected rows leave, in list order, and go after the target's photos.
        std::vector<PhotoRow> moved = photoModel_->takeRows(rows);
        for (PhotoRow &r : moved) {
            source->TotalSize -= r.fileSize;
            target->TotalSize += r.fileSize;
            target->Photos.push_back(std::make_unique<TPhoto>(std::move(r.photo)));
        }
    }
    // The shown album's stored list follows at once, so nothing reads a moved photo twice.
    StoreSelectedAlbum();
    UpdateStatusCounts();
}

// ---- dropping photos on the album tree ---------------------------------------------------------------

void TfrmProMain::setTreeDropHighlight(QTreeWidgetItem *node)
{
    if (node == treeDropNode_)
        return;
    if (treeDropNode_)
        treeDropNode_->setData(0, Qt::BackgroundRole, QVariant());
    treeDropNode_ = node;
    if (treeDropNode_) {
        QColor c = tvwMain->palette().color(QPalette::Highlight);
        c.setAlpha(80);
        treeDropNode_->setData(0, Qt::BackgroundRole, c);
    }
}

bool TfrmProMain::treeDragEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        std::vector<int> rows;
        const bool photos = ReadRowDragData(e->mimeData(), lsvMain, rows) || ReadRowDragData(e->mimeData(), ievMain, rows);
        if (!photos) {
            e->ignore();
            return true;
        }
        QTreeWidgetItem *node = tvwMain->itemAt(e->position().toPoint());
        const bool album = node && node != tvwMain->topLevelItem(0);
        if (event->type() == QEvent::Drop) {
            setTreeDropHighlight(nullptr);
            if (!album) {
                e->ignore();
                return true;
            }
            e->setDropAction(Qt::MoveAction);
            e->accept();
            if (project_->SelectedAlbum && node->text(0) != project_->SelectedAlbum->Name)
                MovePhotos(node->text(0));
            return true;
        }
        // The tree takes the drag, so the pointer may cross the root on its way to an album.
        if (event->type() == QEvent::DragEnter || album) {
            e->setDropAction(Qt::MoveAction);
            e->accept();
        } else {
            e->ignore();
        }
        setTreeDropHighlight(album ? node : nullptr);
        return true;
    }
    case QEvent::DragLeave: setTreeDropHighlight(nullptr); return true;
    default: return false;
    }
}

} // namespace vistrola
