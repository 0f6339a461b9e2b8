#include "app/photopage.h"

#include "widgets/appsetup.h"
#include "app/controlanimation.h"
#include "app/imageviewer.h"
#include "app/listviews.h"
#include "app/moveto.h"
#include "widgets/pagecontrols.h"
#include "app/pagehost.h"
#include "app/photolistmodel.h"
#include "app/photopanel.h"
#include "app/rowlistcommands.h"
#include "widgets/uiservices.h"
#include "fx/fx_choice.h"
#include "imaging/thumbnailloader.h"
#include "model/numeric.h"
#include "model/settings.h"
#include "model/utilfuncs.h"
#include "model/xmltext.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrola {

TPhotoPage::TPhotoPage(PageHost &host, PhotoListModel &model, TPlayerClock &clock, QWidget *parent)
    : QWidget(parent), host_(host), model_(model)
{
    setObjectName(QStringLiteral("tabPhotos"));
    auto *layout = new QVBoxLayout(this);
    buildCommandBar(layout);
    buildViews(layout);
    rows_ = std::make_unique<RowListCommands>(model_, *lsvMain);
    grpPhotoOptions = new TPhotoPanel(this);
    layout->addWidget(grpPhotoOptions);
    buildPopupMenu();
    buildViewer(clock);

    thumbnailLoader_ = new ThumbnailLoader(QSize(80, 60), 0, this);
    model_.setThumbnailLoader(thumbnailLoader_);
    pclPhotos->setCurrentIndex(0);
    connectControls();
    updatePhotoPanelEnabled();
}

TPhotoPage::~TPhotoPage() = default;

// ---- building -----------------------------------------------------------------------------------

void TPhotoPage::buildCommandBar(QVBoxLayout *layout)
{
    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    btnAddPhoto = pageButton(this, "btnAddPhoto", tr("添加照片..."), QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder);
    btnRemovePhoto = pageButton(this, "btnRemovePhoto", tr("删除照片"), QStringLiteral("list-remove"), QStyle::SP_TrashIcon);
    btnClearPhotos = pageButton(this, "btnClearPhotos", tr("全部清除"), QStringLiteral("edit-clear-all"), QStyle::SP_DialogResetButton);
    btnEditPhoto = pageButton(this, "btnEditPhoto", tr("编辑照片"), QStringLiteral("insert-image"), QStyle::SP_FileDialogContentsView);
    btnMoveTo = pageButton(this, "btnMoveTo", tr("移动到..."), QStringLiteral("go-jump"), QStyle::SP_ArrowForward);
    btnPhotoUp = arrowButton(this, "btnPhotoUp", tr("向上移动"), true);
    btnPhotoDown = arrowButton(this, "btnPhotoDown", tr("向下移动"), false);
    btnListView = pageButton(this, "btnListView", QStringLiteral("Listview"), QStringLiteral("view-list"), QStyle::SP_FileDialogDetailedView);
    btnThumbnails = pageButton(this, "btnThumbnails", tr("缩略图"), QStringLiteral("view-grid"), QStyle::SP_FileDialogListView);
    btnListView->setCheckable(true);
    btnThumbnails->setCheckable(true);
    btnListView->setChecked(true);
    btnListView->setAutoExclusive(true);
    btnThumbnails->setAutoExclusive(true);
    for (QToolButton *b : {btnAddPhoto, btnRemovePhoto, btnClearPhotos, btnEditPhoto, btnMoveTo, btnPhotoUp, btnPhotoDown})
        bar->addWidget(b);
    bar->addStretch(1);
    bar->addWidget(btnListView);
    bar->addWidget(btnThumbnails);
    layout->addLayout(bar);
}

void TPhotoPage::buildViews(QVBoxLayout *layout)
{
    pclPhotos = named(new QStackedWidget(this), "pclPhotos");
    lsvMain = listView(pclPhotos, "lsvMain", &model_);
    lsvMain->horizontalHeader()->setSectionResizeMode(PhotoListModel::ColFile, QHeaderView::Stretch);
    lsvMain->setColumnWidth(PhotoListModel::ColDate, 120);
    lsvMain->setColumnWidth(PhotoListModel::ColTransition, 110);
    lsvMain->setColumnWidth(PhotoListModel::ColDelay, 70);
    ievMain = named(new TThumbnailView(pclPhotos), "ievMain");
    ievMain->setModel(&model_);
    ievMain->setModelColumn(PhotoListModel::ColFile);
    ievMain->setContextMenuPolicy(Qt::CustomContextMenu);
    // Row i and thumbnail i are one photo: both views show the one model and share the selection.
    QItemSelectionModel *own = ievMain->selectionModel();
    ievMain->setSelectionModel(lsvMain->selectionModel());
    delete own;
    pclPhotos->addWidget(lsvMain);
    pclPhotos->addWidget(ievMain);
    layout->addWidget(pclPhotos, 1);
}

void TPhotoPage::buildPopupMenu()
{
    pmnPhotos = named(new QMenu(this), "pmnPhotos");
    pmnPhotos->addAction(btnAddPhoto->icon(), tr("添加照片..."), this, &TPhotoPage::btnAddPhotoClick)
        ->setObjectName(QStringLiteral("mniAddPhoto"));
    pmnPhotos->addAction(btnRemovePhoto->icon(), tr("删除照片"), this, &TPhotoPage::btnRemovePhotoClick)
        ->setObjectName(QStringLiteral("mniRemovePhoto"));
    pmnPhotos->addAction(btnClearPhotos->icon(), tr("全部清除"), this, &TPhotoPage::btnClearPhotosClick)
        ->setObjectName(QStringLiteral("mniClearPhotos"));
    pmnPhotos->addSeparator();
    pmnPhotos->addAction(btnEditPhoto->icon(), tr("编辑照片"), this, &TPhotoPage::btnEditPhotoClick)
        ->setObjectName(QStringLiteral("mniEditPhoto"));
    pmnPhotos->addAction(btnMoveTo->icon(), tr("移动到..."), this, &TPhotoPage::btnMoveToClick)
        ->setObjectName(QStringLiteral("mniMoveTo"));
}

void TPhotoPage::buildViewer(TPlayerClock &clock)
{
    ievViewer = named(new TImageViewer(this), "ievViewer");
    ievViewer->setFixedHeight(128);
    viewerAnimation_ = new TkfxControlAnimation(clock, this);
    connect(ievViewer, &TImageViewer::loaded, this, [this] {
        if (viewerAnimation_->IsAttached() && !viewerAnimation_->IsPlaying())
            viewerAnimation_->PlayOnControl();
    });
    connect(viewerAnimation_, &TkfxControlAnimation::finished, this,
            [this] { emit viewerTransitionPlayed(viewerAnimation_->animation().LastEffectName()); });
    viewerOptions_ = named(new QWidget(this), "pnlViewerOptions");
    auto *layout = new QVBoxLayout(viewerOptions_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    chkShowThumbnail = named(new QCheckBox(tr("不显示缩略图。"), viewerOptions_), "chkShowThumbnail");
    chkShowEffect = named(new QCheckBox(tr("不显示转换效果。"), viewerOptions_), "chkShowEffect");
    layout->addWidget(chkShowThumbnail);
    layout->addWidget(chkShowEffect);
}

void TPhotoPage::connectControls()
{
    connect(btnAddPhoto, &QToolButton::clicked, this, &TPhotoPage::btnAddPhotoClick);
    connect(btnRemovePhoto, &QToolButton::clicked, this, &TPhotoPage::btnRemovePhotoClick);
    connect(btnClearPhotos, &QToolButton::clicked, this, &TPhotoPage::btnClearPhotosClick);
    connect(btnEditPhoto, &QToolButton::clicked, this, &TPhotoPage::btnEditPhotoClick);
    connect(btnMoveTo, &QToolButton::clicked, this, &TPhotoPage::btnMoveToClick);
    connect(btnPhotoUp, &QToolButton::clicked, this, &TPhotoPage::btnPhotoUpClick);
    connect(btnPhotoDown, &QToolButton::clicked, this, &TPhotoPage::btnPhotoDownClick);
    connect(btnListView, &QToolButton::clicked, this, [this] { pclPhotos->setCurrentWidget(lsvMain); });
    connect(btnThumbnails, &QToolButton::clicked, this, [this] { pclPhotos->setCurrentWidget(ievMain); });
    connect(chkShowThumbnail, &QCheckBox::clicked, this, &TPhotoPage::chkShowThumbnailClick);
    connect(grpPhotoOptions, &TPhotoPanel::edited, this, &TPhotoPage::StorePhotoPanel);
    connect(grpPhotoOptions, &TPhotoPanel::fontRequested, this, &TPhotoPage::btnMySetFontClick);

    connect(lsvMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TPhotoPage::photoCurrentRowChanged);
    connect(lsvMain->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TPhotoPage::updatePhotoPanelEnabled);
    connect(&model_, &QAbstractItemModel::modelReset, this, &TPhotoPage::updatePhotoPanelEnabled);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &TPhotoPage::updatePhotoPanelEnabled);
    connect(lsvMain, &TRowTableView::rowsDropped, this, &TPhotoPage::MovePhotoRows);
    connect(ievMain, &TThumbnailView::rowsDropped, this, &TPhotoPage::MovePhotoRows);
    // The thumbnails on screen are made first.
    connect(ievMain, &TThumbnailView::visibleRowsChanged, this, [this](int first, int last) {
        if (thumbnailMode())
            model_.prioritizeThumbnails(first, last);
    });
    connect(lsvMain, &QAbstractItemView::doubleClicked, this, &TPhotoPage::btnEditPhotoClick);
    connect(ievMain, &QAbstractItemView::doubleClicked, this, &TPhotoPage::btnEditPhotoClick);
    connect(lsvMain->horizontalHeader(), &QHeaderView::sectionClicked, this, &TPhotoPage::SortPhotos);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(lsvMain), static_cast<QAbstractItemView *>(ievMain)})
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { pmnPhotos->popup(view->viewport()->mapToGlobal(pos)); });
    // Switching views keeps the current photo in sight.
    connect(pclPhotos, &QStackedWidget::currentChanged, this, [this] {
        if (thumbnailMode()) {
            const auto [first, last] = ievMain->visibleRows();
            model_.prioritizeThumbnails(first, last);
        }
        const QModelIndex current = lsvMain->currentIndex();
        if (current.isValid()) {
            lsvMain->scrollTo(current);
            ievMain->scrollTo(model_.index(current.row(), 0));
        }
    });
}

// ---- what the window asks -----------------------------------------------------------------------

bool TPhotoPage::thumbnailMode() const
{
    return pclPhotos->currentWidget() == ievMain;
}

void TPhotoPage::setListCommandsEnabled(bool enabled)
{
    for (QToolButton *b : {btnAddPhoto, btnRemovePhoto, btnEditPhoto, btnClearPhotos, btnMoveTo})
        b->setEnabled(enabled);
}

void TPhotoPage::hideSortArrows()
{
    rows_->hideSortArrows();
}

void TPhotoPage::clearViewer()
{
    viewerAnimation_->ReleaseControl();
    ievViewer->clear();
}

void TPhotoPage::clearPhotoPanel()
{
    panelRow_ = QPersistentModelIndex();
    grpPhotoOptions->Clear();
    updatePhotoPanelEnabled();
}

bool TPhotoPage::carriesPhotoRows(const QMimeData *data) const
{
    std::vector<int> rows;
    return ReadRowDragData(data, lsvMain, rows) || ReadRowDragData(data, ievMain, rows);
}

bool TPhotoPage::isWaiting() const
{
    return host_.isHourglass() || host_.isBusy();
}

int TPhotoPage::selectedPhotoRow() const
{
    // The current row when it is selected, else the first selected one.
    const QModelIndex current = lsvMain->currentIndex();
    if (current.isValid() && IsRowSelected(*lsvMain, current.row()))
        return current.row();
    const std::vector<int> rows = SelectedRows(*lsvMain);
    return rows.empty() ? -1 : rows.front();
}

// ---- selecting a photo --------------------------------------------------------------------------

void TPhotoPage::photoCurrentRowChanged(const QModelIndex &current)
{
    // Runs once the click or key that moved the current row has also updated the selection.
    if (current.isValid())
        QTimer::singleShot(0, this, &TPhotoPage::resyncPhotoPanel);
}

void TPhotoPage::resyncPhotoPanel()
{
    const QModelIndex current = lsvMain->currentIndex();
    if (!current.isValid() || !IsRowSelected(*lsvMain, current.row()))
        return;
    if (panelRow_.isValid() && panelRow_.row() == current.row())
        return;
    selectPhotoRow(current.row());
}

void TPhotoPage::updatePhotoPanelEnabled()
{
    // The panel edits one photo: without it selected there is nothing to edit.
    grpPhotoOptions->setEnabled(panelRow_.isValid() && IsRowSelected(*lsvMain, panelRow_.row()));
}

void TPhotoPage::selectPhotoRow(int row)
{
    if (row < 0 || row >= model_.rowCount())
        return;
    const TPhoto photo = model_.row(row).photo;
    panelRow_ = QPersistentModelIndex(model_.index(row, 0));
    LoadPhotoPanel(photo);
    updatePhotoPanelEnabled();
    // A row and a thumbnail alike: the chosen photo shows in the viewer under the tree.
    showInViewer(photo);
}

void TPhotoPage::showInViewer(const TPhoto &photo)
{
    if (chkShowEffect->isChecked()) {
        if (!chkShowThumbnail->isChecked())
            ievViewer->LoadFromFile(photo.FileName);
        return;
    }
    QString style = photo.TransitionStyle;
    if (style.isEmpty())
        style = host_.CurrentPhotoDefaults().TransitionStyle;
    // A transition still playing gives way: its photo is already in the viewer under it.
    viewerAnimation_->ReleaseControl();
    TkfxAnimation &animation = viewerAnimation_->animation();
    ChooseTransition(animation, style, photo.TileCount, TkfxTileRule::PhotoTileCount);
    animation.SetTime(int(Round(4.0L / std::max(photo.TransitionSpeed, 1) * 1000)));
    ievViewer->clear();
    // The viewer may stay blank when something goes wrong; the user simply sees no picture.
    try {
        viewerAnimation_->AttachToViewer(ievViewer, QRect(QPoint(0, 0), ievViewer->contentsRect().size()));
    } catch (...) {
        viewerAnimation_->ReleaseControl();
    }
    // The transition starts once the photo is decoded and in the viewer under the overlay.
    ievViewer->LoadFromFile(photo.FileName);
}

void TPhotoPage::abortViewerTransition()
{
    viewerAnimation_->ReleaseControl();
}

void TPhotoPage::chkShowThumbnailClick()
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

void TPhotoPage::LoadPhotoPanel(const TPhoto &photo)
{
    grpPhotoOptions->Load(photo, host_.PhotoTextType(), host_.CurrentPhotoDefaults().PhotoText);
}

void TPhotoPage::PhotoTextTypeChanged()
{
    if (panelRow_.isValid())
        grpPhotoOptions->ShowCaption(model_.row(panelRow_.row()).photo, host_.PhotoTextType(), host_.CurrentPhotoDefaults().PhotoText);
}

void TPhotoPage::ReloadPhotoPanel()
{
    if (panelRow_.isValid())
        LoadPhotoPanel(model_.row(panelRow_.row()).photo);
}

void TPhotoPage::StorePhotoPanel()
{
    if (host_.isHourglass())
        return;
    // Only the photo the panel shows is written, and only while its row is selected.
    if (!panelRow_.isValid() || !IsRowSelected(*lsvMain, panelRow_.row()))
        return;
    const int row = panelRow_.row();
    TPhoto p = model_.row(row).photo;
    grpPhotoOptions->Store(p, host_.PhotoTextType());
    if (!(p == model_.row(row).photo))
        model_.setPhoto(row, p);
}

void TPhotoPage::setSynchronized(bool sync)
{
    grpPhotoOptions->setSynchronized(sync);
}

void TPhotoPage::btnMySetFontClick()
{
    if (const std::optional<TFont> font = host_.services().chooseFont(this, grpPhotoOptions->sampleFont())) {
        grpPhotoOptions->setSampleFont(*font);
        StorePhotoPanel();
    }
}

// ---- commands -----------------------------------------------------------------------------------

void TPhotoPage::btnAddPhotoClick()
{
    Project &project = host_.project();
    if (isWaiting() || !project.SelectedAlbum)
        return;
    const QString setting = QStringLiteral("LastPhotosPath_") + QString::number(project.FindAlbum(project.SelectedAlbum->Name));
    QStringList files = host_.services().openPhotoFiles(this, tr("添加照片"), ReadSetting(setting));
    // A file name the project file cannot hold would make the project unsaveable.
    if (const QStringList refused = TakeXmlUnsafePaths(files); !refused.isEmpty())
        host_.services().error(this, UnsafePhotoPathsMessage(refused));
    if (files.isEmpty())
        return;
    host_.FillList(files, true, true, {});
    WriteSetting(setting, FolderOf(files.constFirst()));
}

void TPhotoPage::btnRemovePhotoClick()
{
    if (isWaiting())
        return;
    host_.StoreSelectedAlbum();
    const std::vector<int> rows = SelectedRows(*lsvMain);
    {
        Hourglass hourglass(host_);
        const std::vector<PhotoRow> removed = model_.takeRows(rows);
        if (TAlbum *album = host_.project().SelectedAlbum)
            for (const PhotoRow &r : removed)
                album->TotalSize -= r.fileSize;
    }
    clearViewer();
    host_.UpdateStatusCounts();
}

void TPhotoPage::btnClearPhotosClick()
{
    if (isWaiting())
        return;
    if (!host_.services().askYesNo(this, tr("你确认想要清创造所有下列照片吗？"), tr("确认")))
        return;
    {
        Hourglass hourglass(host_);
        model_.clear();
    }
    if (TAlbum *album = host_.project().SelectedAlbum)
        album->TotalSize = 0;
    clearViewer();
    host_.UpdateStatusCounts();
}

void TPhotoPage::btnPhotoUpClick() { stepPhotos(true); }
void TPhotoPage::btnPhotoDownClick() { stepPhotos(false); }

void TPhotoPage::stepPhotos(bool up)
{
    if (!isWaiting() && rows_->stepSelected(up))
        ievMain->scrollTo(model_.index(lsvMain->currentIndex().row(), 0));
}

void TPhotoPage::MovePhotoRows(const std::vector<int> &rows, int destination)
{
    if (!isWaiting() && rows_->moveRows(rows, destination))
        host_.UpdateStatusCounts();
}

void TPhotoPage::SortPhotos(int column)
{
    if (isWaiting())
        return;
    rows_->sortBy(column, [this](int c, Qt::SortOrder order) {
        // The thumbnails travel with their rows: nothing is read again.
        Hourglass hourglass(host_);
        model_.sort(c, order);
    });
}

void TPhotoPage::btnEditPhotoClick()
{
    if (isWaiting())
        return;
    const int row = selectedPhotoRow();
    if (row < 0) {
        host_.services().error(this, tr("请先选择你想要编辑的照片。"));
        return;
    }
    const QString file = model_.row(row).photo.FileName;
    if (!QFileInfo(file).isFile())
        return;
    emit editPhotoRequested(file);
}

void TPhotoPage::btnMoveToClick()
{
    if (isWaiting())
        return;
    if (SelectedRows(*lsvMain).empty()) {
        host_.services().error(this, tr("请选选择你想要移动到其它相册的照片"));
        return;
    }
    // The other albums, in the order of the album tree.
    const Project &project = host_.project();
    QStringList albums;
    for (const auto &album : project.Albums)
        if (album.get() != project.SelectedAlbum)
            albums << album->Name;
    TfrmMoveTo dialog(albums, this);
    if (host_.services().exec(dialog) != QDialog::Accepted)
        return;
    const QString target = dialog.SelectedAlbum();
    if (!target.isEmpty())
        MovePhotos(target);
}

void TPhotoPage::MovePhotos(const QString &targetAlbum)
{
    Project &project = host_.project();
    const int index = project.FindAlbum(targetAlbum);
    TAlbum *source = project.SelectedAlbum;
    if (index < 0 || !source || isWaiting())
        return;
    TAlbum *target = project.Albums[size_t(index)].get();
    if (target == source)
        return;
    host_.StoreSelectedAlbum();
    const std::vector<int> rows = SelectedRows(*lsvMain);
    if (rows.empty())
        return;
    {
        Hourglass hourglass(host_);
        // Exactly the selected rows leave, in list order, and go after the target's photos.
        std::vector<PhotoRow> moved = model_.takeRows(rows);
        for (PhotoRow &r : moved) {
            source->TotalSize -= r.fileSize;
            target->TotalSize += r.fileSize;
            target->Photos.push_back(std::make_unique<TPhoto>(std::move(r.photo)));
        }
    }
    // The shown album's stored list follows at once, so nothing reads a moved photo twice.
    host_.StoreSelectedAlbum();
    host_.UpdateStatusCounts();
}

} // namespace vistrola
