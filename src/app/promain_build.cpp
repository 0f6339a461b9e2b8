// Building the main window's controls: menus, tool bar, album column, the four pages and the
// status bar. Every control's object name is its member name, so tests and style sheets find it.

#include "app/appsetup.h"
#include "app/imageviewer.h"
#include "app/listviews.h"
#include "app/musiclistmodel.h"
#include "app/paintsurface.h"
#include "app/photolistmodel.h"
#include "app/promain.h"
#include "fx/fx_effect.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vistrola {

namespace {

// A spin edit whose value changes only through its arrows (and the arrow keys), never by typing.
class ButtonSpinBox : public QSpinBox {
public:
    explicit ButtonSpinBox(QWidget *parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
};

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QSpinBox *spinEdit(QWidget *parent, const char *name, int lo, int hi, int value, bool buttonsOnly)
{
    QSpinBox *s = buttonsOnly ? new ButtonSpinBox(parent) : new QSpinBox(parent);
    named(s, name);
    s->setRange(lo, hi);
    s->setValue(value);
    s->setMinimumWidth(64);
    return s;
}

QToolButton *pageButton(QWidget *parent, const char *name, const QString &text, const QString &icon, int fallback)
{
    auto *b = named(new QToolButton(parent), name);
    b->setText(text);
    b->setIcon(ThemeIcon(icon, fallback));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setIconSize(QSize(22, 22));
    return b;
}

QToolButton *arrowButton(QWidget *parent, const char *name, const QString &hint, bool up)
{
    auto *b = named(new QToolButton(parent), name);
    b->setIcon(ThemeIcon(up ? QStringLiteral("go-up") : QStringLiteral("go-down"), up ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setIconSize(QSize(22, 22));
    return b;
}

// The bar at the top of the transition and options pages.
QLabel *pageHeader(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(4);
    l->setStyleSheet(QStringLiteral("QLabel#lblHeader { background: palette(dark); color: palette(bright-text); font-weight: bold; }"));
    return l;
}

TRowTableView *listView(QWidget *parent, const char *name, QAbstractItemModel *model)
{
    auto *v = named(new TRowTableView(parent), name);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setShowGrid(true);
    v->setWordWrap(false);
    v->setSortingEnabled(false);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 8);
    v->horizontalHeader()->setHighlightSections(false);
    v->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click on a header sorts by that column; the arrow shows only after such a sort.
    v->horizontalHeader()->setSectionsClickable(true);
    v->horizontalHeader()->setSortIndicatorShown(false);
    v->setIconSize(QSize(16, 16));
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    return v;
}

const QStringList &captionPositions()
{
    static const QStringList list = {QStringLiteral("左上"), QStringLiteral("中上"), QStringLiteral("右上"),
                                     QStringLiteral("左下"), QStringLiteral("中下"), QStringLiteral("右下")};
    return list;
}

} // namespace

void TfrmProMain::buildActions()
{
    auto make = [this](QAction *&act, const char *name, const QString &text, const QString &icon, int fallback) {
        act = named(new QAction(text, this), name);
        if (!icon.isEmpty())
            act->setIcon(ThemeIcon(icon, fallback));
    };
    make(actNewProject, "actNewProject", QStringLiteral("新建方案"), QStringLiteral("document-new"), QStyle::SP_FileIcon);
    make(actOpenProject, "actOpenProject", QStringLiteral("打开方案"), QStringLiteral("document-open"), QStyle::SP_DialogOpenButton);
    make(actSaveProject, "actSaveProject", QStringLiteral("保存方案"), QStringLiteral("document-save"), QStyle::SP_DialogSaveButton);
    make(actSaveAs, "actSaveAs", QStringLiteral("另存为..."), QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton);
    make(actExit, "actExit", QStringLiteral("退出(&X)"), QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton);
    make(actPreview, "actPreview", QStringLiteral("预览"), QStringLiteral("x-office-presentation"), QStyle::SP_MediaPlay);
    make(actDiscMenu, "actDiscMenu", QStringLiteral("菜单设计"), QStringLiteral("preferences-desktop-wallpaper"),
         QStyle::SP_FileDialogDetailedView);
    make(actBurnCD, "actBurnCD", QStringLiteral("刻录 CD"), QStringLiteral("media-optical"), QStyle::SP_DriveCDIcon);
    make(actAddAlbum, "actAddAlbum", QStringLiteral("添加相册"), QStringLiteral("folder-new"), QStyle::SP_FileDialogNewFolder);
    make(actRenameAlbum, "actRenameAlbum", QStringLiteral("重命名相册"), QString(), 0);
    make(actDeleteAlbum, "actDeleteAlbum", QStringLiteral("删除相册"), QStringLiteral("edit-delete"), QStyle::SP_TrashIcon);
    make(actRearrangeAlbums, "actRearrangeAlbums", QStringLiteral("重排相册"), QStringLiteral("view-sort-ascending"), 0);
    make(actViewPhotos, "actViewPhotos", QStringLiteral("相册照片"), QStringLiteral("image-x-generic"), QStyle::SP_FileIcon);
    make(actViewMusic, "actViewMusic", QStringLiteral("相册音乐"), QStringLiteral("audio-x-generic"), QStyle::SP_MediaVolume);
    make(actViewTransition, "actViewTransition", QStringLiteral("相册转换效果"), QStringLiteral("video-x-generic"), 0);
    make(actViewOptions, "actViewOptions", QStringLiteral("相册选项"), QStringLiteral("document-properties"), 0);
    make(actHelp, "actHelp", QStringLiteral("索引"), QStringLiteral("help-contents"), QStyle::SP_DialogHelpButton);
    make(actHomePage, "actHomePage", QStringLiteral("主页"), QStringLiteral("go-home"), QStyle::SP_DirHomeIcon);
    make(actAbout, "actAbout", QStringLiteral("关于..."), QStringLiteral("help-about"), QStyle::SP_MessageBoxInformation);

    actNewProject->setShortcut(QKeySequence::New);
    actOpenProject->setShortcut(QKeySequence::Open);
    actSaveProject->setShortcut(QKeySequence::Save);
    actSaveAs->setShortcut(QKeySequence::SaveAs);
    actExit->setShortcut(QKeySequence::Quit);
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    actHelp->setShortcutContext(Qt::ApplicationShortcut);

    // Delete removes the selected photos or music, by the page shown; text boxes keep the key.
    actDelete = named(new QAction(QStringLiteral("删除"), this), "actDelete");
    actDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    actDelete->setShortcutContext(Qt::WindowShortcut);
    addAction(actDelete);
}

void TfrmProMain::buildMenusAndToolBar()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(actNewProject);
    file->addAction(actOpenProject);
    file->addAction(actSaveProject);
    file->addAction(actSaveAs);
    file->addSeparator();
    file->addAction(actExit);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("编辑(&D)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addAction(actPreview);
    edit->addAction(actDiscMenu);
    edit->addAction(actBurnCD);
    edit->addSeparator();
    edit->addAction(actAddAlbum);
    edit->addAction(actRenameAlbum);
    edit->addAction(actDeleteAlbum);
    edit->addAction(actRearrangeAlbums);

    QMenu *view = menuBar()->addMenu(QStringLiteral("视图(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addAction(actViewPhotos);
    view->addAction(actViewMusic);
    view->addAction(actViewTransition);
    view->addAction(actViewOptions);

    QMenu *help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(actHelp);
    help->addAction(actHomePage);
    help->addSeparator();
    help->addAction(actAbout);

    tbrMain = named(new QToolBar(QStringLiteral("工具栏"), this), "tbrMain");
    tbrMain->setMovable(false);
    tbrMain->setIconSize(QSize(32, 32));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbrMain->addAction(actNewProject);
    tbrMain->addAction(actOpenProject);
    tbrMain->addAction(actSaveProject);
    tbrMain->addSeparator();
    tbrMain->addAction(actPreview);
    tbrMain->addAction(actDiscMenu);
    tbrMain->addAction(actBurnCD);
    tbrMain->addSeparator();
    tbrMain->addAction(actHomePage);
    addToolBar(Qt::TopToolBarArea, tbrMain);
}

void TfrmProMain::buildLeftColumn()
{
    auto *left = named(new QWidget(splMain), "pnlLeft");
    auto *layout = new QVBoxLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    tvwMain = named(new QTreeWidget(left), "tvwMain");
    tvwMain->setHeaderHidden(true);
    tvwMain->setRootIsDecorated(false);
    tvwMain->setItemsExpandable(false);
    tvwMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwMain->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwMain->setIndentation(16);
    tvwMain->setIconSize(QSize(16, 16));
    tvwMain->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tvwMain, 1);

    ievViewer = named(new TImageViewer(left), "ievViewer");
    ievViewer->setFixedHeight(128);
    layout->addWidget(ievViewer);

    auto *buttons = new QGridLayout;
    buttons->setSpacing(4);
    btnAddAlbum = named(new QPushButton(QStringLiteral("添加"), left), "btnAddAlbum");
    btnRenameAlbum = named(new QPushButton(QStringLiteral("重命名"), left), "btnRenameAlbum");
    btnDeleteAlbum = named(new QPushButton(QStringLiteral("删除"), left), "btnDeleteAlbum");
    btnRearrange = named(new QPushButton(QStringLiteral("重排"), left), "btnRearrange");
    buttons->addWidget(btnAddAlbum, 0, 0);
    buttons->addWidget(btnRenameAlbum, 0, 1);
    buttons->addWidget(btnDeleteAlbum, 1, 0);
    buttons->addWidget(btnRearrange, 1, 1);
    layout->addLayout(buttons);

    chkShowThumbnail = named(new QCheckBox(QStringLiteral("不显示缩略图。"), left), "chkShowThumbnail");
    chkShowEffect = named(new QCheckBox(QStringLiteral("不显示转换效果。"), left), "chkShowEffect");
    layout->addWidget(chkShowThumbnail);
    layout->addWidget(chkShowEffect);

    pmnAlbums = named(new QMenu(tvwMain), "pmnAlbums");
    pmnAlbums->addAction(QStringLiteral("添加相册..."), this, &TfrmProMain::AddAlbumClick)->setObjectName(QStringLiteral("mniAddAlbum"));
    pmnAlbums->addAction(QStringLiteral("重命名"), this, &TfrmProMain::RenameAlbumClick)->setObjectName(QStringLiteral("mniRenameAlbum"));
    pmnAlbums->addAction(QStringLiteral("删除"), this, &TfrmProMain::DeleteAlbumClick)->setObjectName(QStringLiteral("mniDeleteAlbum"));
}

QWidget *TfrmProMain::buildPhotoPage()
{
    auto *page = named(new QWidget(pclMain), "tabPhotos");
    auto *layout = new QVBoxLayout(page);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    btnAddPhoto = pageButton(page, "btnAddPhoto", QStringLiteral("添加照片..."), QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder);
    btnRemovePhoto = pageButton(page, "btnRemovePhoto", QStringLiteral("删除照片"), QStringLiteral("list-remove"), QStyle::SP_TrashIcon);
    btnClearPhotos = pageButton(page, "btnClearPhotos", QStringLiteral("全部清除"), QStringLiteral("edit-clear-all"), QStyle::SP_DialogResetButton);
    btnEditPhoto = pageButton(page, "btnEditPhoto", QStringLiteral("编辑照片"), QStringLiteral("insert-image"), QStyle::SP_FileDialogContentsView);
    btnMoveTo = pageButton(page, "btnMoveTo", QStringLiteral("移动到..."), QStringLiteral("go-jump"), QStyle::SP_ArrowForward);
    btnPhotoUp = arrowButton(page, "btnPhotoUp", QStringLiteral("向上移动"), true);
    btnPhotoDown = arrowButton(page, "btnPhotoDown", QStringLiteral("向下移动"), false);
    btnListView = pageButton(page, "btnListView", QStringLiteral("Listview"), QStringLiteral("view-list"), QStyle::SP_FileDialogDetailedView);
    btnThumbnails = pageButton(page, "btnThumbnails", QStringLiteral("缩略图"), QStringLiteral("view-grid"), QStyle::SP_FileDialogListView);
    btnListView->setCheckable(true);
    btnThumbnails->setCheckable(true);
    btnListView->setChecked(true);
    btnListView->setAutoExclusive(true);
    btnThumbnails->setAutoExclusive(true);
    for (QWidget *w : {static_cast<QWidget *>(btnAddPhoto), static_cast<QWidget *>(btnRemovePhoto),
                       static_cast<QWidget *>(btnClearPhotos), static_cast<QWidget *>(btnEditPhoto),
                       static_cast<QWidget *>(btnMoveTo), static_cast<QWidget *>(btnPhotoUp),
                       static_cast<QWidget *>(btnPhotoDown)})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(btnListView);
    bar->addWidget(btnThumbnails);
    layout->addLayout(bar);

    pclPhotos = named(new QStackedWidget(page), "pclPhotos");
    lsvMain = listView(pclPhotos, "lsvMain", photoModel_);
    lsvMain->horizontalHeader()->setSectionResizeMode(PhotoListModel::ColFile, QHeaderView::Stretch);
    lsvMain->setColumnWidth(PhotoListModel::ColDate, 120);
    lsvMain->setColumnWidth(PhotoListModel::ColTransition, 110);
    lsvMain->setColumnWidth(PhotoListModel::ColDelay, 70);
    ievMain = named(new TThumbnailView(pclPhotos), "ievMain");
    ievMain->setModel(photoModel_);
    ievMain->setModelColumn(PhotoListModel::ColFile);
    ievMain->setContextMenuPolicy(Qt::CustomContextMenu);
    // Row i and thumbnail i are one photo: both views show the one model and share the selection.
    QItemSelectionModel *own = ievMain->selectionModel();
    ievMain->setSelectionModel(lsvMain->selectionModel());
    delete own;
    pclPhotos->addWidget(lsvMain);
    pclPhotos->addWidget(ievMain);
    layout->addWidget(pclPhotos, 1);

    auto *panel = named(new QGroupBox(QStringLiteral("仅选定照片的选项(&O):"), page), "grpPhotoOptions");
    grpPhotoOptions = panel;
    auto *grid = new QGridLayout(panel);
    cmbTransitionStyle = named(new QComboBox(panel), "cmbTransitionStyle");
    cmbTransitionStyle->setMinimumContentsLength(14);
    cmbTransitionStyle->setMaxVisibleItems(20);
    rseMyTransitionSpeed = spinEdit(panel, "rseMyTransitionSpeed", 1, 10, 3, true);
    rseMyPhotoDelay = spinEdit(panel, "rseMyPhotoDelay", 1, 60, 1, true);
    rseMyTileCount = spinEdit(panel, "rseMyTileCount", 1, 10, 1, true);
    txtMyPhotoText = named(new QLineEdit(panel), "txtMyPhotoText");
    cmbMyTextPosition = named(new QComboBox(panel), "cmbMyTextPosition");
    cmbMyTextPosition->addItems(captionPositions());
    lblMySample = named(new QLabel(QStringLiteral("照片文字示例"), panel), "lblMySample");
    lblMySample->setFrameShape(QFrame::StyledPanel);
    lblMySample->setFrameShadow(QFrame::Sunken);
    lblMySample->setAlignment(Qt::AlignCenter);
    lblMySample->setMinimumWidth(140);
    lblMySample->setAutoFillBackground(true);
    btnMySetFont = named(new QPushButton(QStringLiteral("设置字体和颜色..."), panel), "btnMySetFont");
    grid->addWidget(new QLabel(QStringLiteral("转换效果:"), panel), 0, 0);
    grid->addWidget(cmbTransitionStyle, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("转换速度:"), panel), 0, 2);
    grid->addWidget(rseMyTransitionSpeed, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("照片延时:"), panel), 0, 4);
    grid->addWidget(rseMyPhotoDelay, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("平铺数量:"), panel), 0, 6);
    grid->addWidget(rseMyTileCount, 0, 7);
    grid->addWidget(new QLabel(QStringLiteral("照片文字:"), panel), 1, 0);
    grid->addWidget(txtMyPhotoText, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("位置:"), panel), 1, 2);
    grid->addWidget(cmbMyTextPosition, 1, 3);
    grid->addWidget(lblMySample, 1, 4, 1, 2);
    grid->addWidget(btnMySetFont, 1, 6, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(panel);

    pmnPhotos = named(new QMenu(page), "pmnPhotos");
    pmnPhotos->addAction(btnAddPhoto->icon(), QStringLiteral("添加照片..."), this, &TfrmProMain::btnAddPhotoClick)
        ->setObjectName(QStringLiteral("mniAddPhoto"));
    pmnPhotos->addAction(btnRemovePhoto->icon(), QStringLiteral("删除照片"), this, &TfrmProMain::btnRemovePhotoClick)
        ->setObjectName(QStringLiteral("mniRemovePhoto"));
    pmnPhotos->addAction(btnClearPhotos->icon(), QStringLiteral("全部清除"), this, &TfrmProMain::btnClearPhotosClick)
        ->setObjectName(QStringLiteral("mniClearPhotos"));
    pmnPhotos->addSeparator();
    pmnPhotos->addAction(btnEditPhoto->icon(), QStringLiteral("编辑照片"), this, &TfrmProMain::btnEditPhotoClick)
        ->setObjectName(QStringLiteral("mniEditPhoto"));
    pmnPhotos->addAction(btnMoveTo->icon(), QStringLiteral("移动到..."), this, &TfrmProMain::btnMoveToClick)
        ->setObjectName(QStringLiteral("mniMoveTo"));
    return page;
}

QWidget *TfrmProMain::buildMusicPage()
{
    auto *page = named(new QWidget(pclMain), "tabMusic");
    auto *layout = new QVBoxLayout(page);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    btnAddMusic = pageButton(page, "btnAddMusic", QStringLiteral("添加音乐..."), QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder);
    btnRemoveMusic = pageButton(page, "btnRemoveMusic", QStringLiteral("删除音乐"), QStringLiteral("list-remove"), QStyle::SP_TrashIcon);
    btnClearMusic = pageButton(page, "btnClearMusic", QStringLiteral("全部清除"), QStringLiteral("edit-clear-all"), QStyle::SP_DialogResetButton);
    btnMusicUp = arrowButton(page, "btnMusicUp", QStringLiteral("向上移动"), true);
    btnMusicDown = arrowButton(page, "btnMusicDown", QStringLiteral("向下移动"), false);
    for (QWidget *w : {static_cast<QWidget *>(btnAddMusic), static_cast<QWidget *>(btnRemoveMusic),
                       static_cast<QWidget *>(btnClearMusic), static_cast<QWidget *>(btnMusicUp),
                       static_cast<QWidget *>(btnMusicDown)})
        bar->addWidget(w);
    bar->addStretch(1);
    layout->addLayout(bar);

    lsvMusic = listView(page, "lsvMusic", musicModel_);
    lsvMusic->setColumnWidth(MusicListModel::ColFile, 150);
    lsvMusic->setColumnWidth(MusicListModel::ColType, 100);
    lsvMusic->setColumnWidth(MusicListModel::ColDuration, 75);
    lsvMusic->setColumnWidth(MusicListModel::ColBytes, 75);
    lsvMusic->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(lsvMusic, 1);

    auto *player = named(new QFrame(page), "pnlPlayer");
    player->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(player);
    auto playerButton = [player](const char *name, const QString &icon, int fallback, const QString &hint) {
        auto *b = named(new QToolButton(player), name);
        b->setIcon(ThemeIcon(icon, fallback));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        return b;
    };
    ssbPlay = playerButton("ssbPlay", QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay, QStringLiteral("播放"));
    ssbPause = playerButton("ssbPause", QStringLiteral("media-playback-pause"), QStyle::SP_MediaPause, QStringLiteral("暂停"));
    ssbStop = playerButton("ssbStop", QStringLiteral("media-playback-stop"), QStyle::SP_MediaStop, QStringLiteral("停止"));
    ssbPause->setEnabled(false);
    ssbStop->setEnabled(false);
    sstPlay = named(new QSlider(Qt::Horizontal, player), "sstPlay");
    sstPlay->setRange(0, 0);
    row->addWidget(ssbPlay);
    row->addWidget(ssbPause);
    row->addWidget(ssbStop);
    row->addWidget(sstPlay, 1);
    layout->addWidget(player);

    timMain = named(new QTimer(this), "timMain");
    timMain->setInterval(1000);

    pmnMusic = named(new QMenu(page), "pmnMusic");
    pmnMusic->addAction(btnAddMusic->icon(), QStringLiteral("添加音乐..."), this, &TfrmProMain::btnAddMusicClick)
        ->setObjectName(QStringLiteral("mniAddMusic"));
    pmnMusic->addAction(btnRemoveMusic->icon(), QStringLiteral("删除音乐"), this, &TfrmProMain::btnRemoveMusicClick)
        ->setObjectName(QStringLiteral("mniRemoveMusic"));
    pmnMusic->addAction(btnClearMusic->icon(), QStringLiteral("全部清除"), this, &TfrmProMain::btnClearMusicClick)
        ->setObjectName(QStringLiteral("mniClearMusic"));
    pmnMusic->addSeparator();
    mniPlay = pmnMusic->addAction(ssbPlay->icon(), QStringLiteral("播放"), this, &TfrmProMain::ssbPlayClick);
    mniPlay->setObjectName(QStringLiteral("mniPlay"));
    return page;
}

QWidget *TfrmProMain::buildTransitionPage()
{
    auto *page = named(new QWidget(pclMain), "tabTransition");
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageHeader(page, QStringLiteral(">>>当前相册中所有照片的默认转换效果:")));

    auto *body = new QHBoxLayout;
    lsbTransitionStyle = named(new QListWidget(page), "lsbTransitionStyle");
    lsbTransitionStyle->setSelectionMode(QAbstractItemView::SingleSelection);
    lsbTransitionStyle->setMinimumWidth(220);
    lsbTransitionStyle->setMaximumWidth(300);
    body->addWidget(lsbTransitionStyle);

    auto *right = new QVBoxLayout;
    auto *options = named(new QGroupBox(QStringLiteral("转换选项(&T):"), page), "grpTransitionOptions");
    auto *grid = new QGridLayout(options);
    rsdTransitionSpeed = named(new QSlider(Qt::Horizontal, options), "rsdTransitionSpeed");
    rsdTransitionSpeed->setRange(1, 10);
    rsdTransitionSpeed->setSingleStep(1);
    rsdTransitionSpeed->setPageStep(1);
    rsdTransitionSpeed->setTickPosition(QSlider::TicksBelow);
    rsdTransitionSpeed->setTickInterval(1);
    rsdTransitionSpeed->setValue(3);
    rsdTransitionSpeed->setMinimumWidth(180);
    rsePhotoDelay = spinEdit(options, "rsePhotoDelay", 1, 60, 1, true);
    rseTileCount = spinEdit(options, "rseTileCount", 1, 10, 1, false);
    btnPlay = named(new QPushButton(ThemeIcon(QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay), QStringLiteral("播放"), options),
                    "btnPlay");
    btnApplyTransitionToAll = named(new QPushButton(QStringLiteral("应用到所有照片"), options), "btnApplyTransitionToAll");
    grid->addWidget(new QLabel(QStringLiteral("转换速度:"), options), 0, 0);
    auto *speed = new QHBoxLayout;
    speed->addWidget(named(new QLabel(QStringLiteral("低"), options), "lblSpeedLow"));
    speed->addWidget(rsdTransitionSpeed, 1);
    speed->addWidget(named(new QLabel(QStringLiteral("高"), options), "lblSpeedHigh"));
    grid->addLayout(speed, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("照片延时:"), options), 1, 0);
    grid->addWidget(rsePhotoDelay, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("平铺数量:"), options), 2, 0);
    grid->addWidget(rseTileCount, 2, 1);
    grid->addWidget(btnPlay, 1, 3);
    grid->addWidget(btnApplyTransitionToAll, 2, 3);
    grid->setColumnStretch(2, 1);
    right->addWidget(options);

    // The sample plays on a black panel: the first picture rests there, the paint surface takes
    // over while an effect plays.
    pnlTransitionSample = named(new QFrame(page), "pnlTransitionSample");
    pnlTransitionSample->setFrameShape(QFrame::Box);
    pnlTransitionSample->setFixedSize(352 + 16, 240 + 16);
    pnlTransitionSample->setAutoFillBackground(true);
    QPalette black = pnlTransitionSample->palette();
    black.setColor(QPalette::Window, Qt::black);
    pnlTransitionSample->setPalette(black);
    imgTransition1 = named(new QLabel(pnlTransitionSample), "imgTransition1");
    imgTransition1->setPixmap(QPixmap(QStringLiteral(":/vistrola/images/sample1.jpg")));
    imgTransition1->setAlignment(Qt::AlignCenter);
    imgTransition1->setGeometry(8, 8, 352, 240);
    imgTransition2 = named(new QLabel(pnlTransitionSample), "imgTransition2");
    imgTransition2->setPixmap(QPixmap(QStringLiteral(":/vistrola/images/sample2.jpg")));
    imgTransition2->setGeometry(8, 8, 352, 240);
    imgTransition2->hide();
    ptbTransition = named(new TPaintSurface(pnlTransitionSample), "ptbTransition");
    ptbTransition->setGeometry(8, 8, 352, 240);
    ptbTransition->hide();
    right->addWidget(pnlTransitionSample, 0, Qt::AlignLeft);
    right->addStretch(1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    return page;
}

QWidget *TfrmProMain::buildOptionsPage()
{
    auto *page = named(new QWidget(pclMain), "tabOptions");
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pageHeader(page, QStringLiteral(">>>仅为当前相册的选项:")));

    chkAutoLoop = named(new QCheckBox(QStringLiteral("自动循环播放该相册，直到手动停止。"), page), "chkAutoLoop");
    chkStretch = named(new QCheckBox(QStringLiteral("拉伸照片到全屏幕。"), page), "chkStretch");
    layout->addWidget(chkAutoLoop);
    layout->addWidget(chkStretch);

    auto *sync = named(new QGroupBox(page), "grpSynchronize");
    auto *sg = new QGridLayout(sync);
    chkAutoSynchronize = named(new QCheckBox(QStringLiteral("自动同步当前相册的音频和视频:"), sync), "chkAutoSynchronize");
    txtVideoLength = named(new QLineEdit(QStringLiteral("00:00:00"), sync), "txtVideoLength");
    txtAudioLength = named(new QLineEdit(QStringLiteral("00:00:00"), sync), "txtAudioLength");
    for (QLineEdit *e : {txtVideoLength, txtAudioLength}) {
        e->setReadOnly(true);
        e->setMaximumWidth(110);
        e->setAlignment(Qt::AlignCenter);
    }
    auto *standard = named(new QWidget(sync), "pnlTvStandard");
    auto *sl = new QHBoxLayout(standard);
    sl->setContentsMargins(0, 0, 0, 0);
    rdbAutoNTSC = named(new QRadioButton(QStringLiteral("NTSC"), standard), "rdbAutoNTSC");
    rdbAutoPAL = named(new QRadioButton(QStringLiteral("PAL"), standard), "rdbAutoPAL");
    rdbAutoNTSC->setChecked(true);
    sl->addWidget(rdbAutoNTSC);
    sl->addWidget(rdbAutoPAL);
    chkTransitionTime = named(new QCheckBox(QStringLiteral("不包含转换时间。"), sync), "chkTransitionTime");
    btnReCalculate = named(new QPushButton(ThemeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload), QStringLiteral("重新计算"), sync),
                           "btnReCalculate");
    sg->addWidget(chkAutoSynchronize, 0, 0, 1, 5);
    sg->addWidget(new QLabel(QStringLiteral("视频长度:"), sync), 1, 0);
    sg->addWidget(txtVideoLength, 1, 1);
    sg->addWidget(new QLabel(QStringLiteral("音频长度:"), sync), 1, 2);
    sg->addWidget(txtAudioLength, 1, 3);
    sg->addWidget(standard, 2, 0, 1, 2);
    sg->addWidget(chkTransitionTime, 2, 2, 1, 2);
    sg->addWidget(btnReCalculate, 2, 4);
    sg->setColumnStretch(5, 1);
    layout->addWidget(sync);

    auto *captionRow = new QHBoxLayout;
    auto *kinds = named(new QGroupBox(QStringLiteral("照片文字:"), page), "grpPhotoText");
    auto *kg = new QGridLayout(kinds);
    rdbPhotoTextType1 = named(new QRadioButton(QStringLiteral("文字:"), kinds), "rdbPhotoTextType1");
    rdbPhotoTextType2 = named(new QRadioButton(QStringLiteral("照片日期"), kinds), "rdbPhotoTextType2");
    rdbPhotoTextType3 = named(new QRadioButton(QStringLiteral("带扩展名的照片文件名"), kinds), "rdbPhotoTextType3");
    rdbPhotoTextType4 = named(new QRadioButton(QStringLiteral("不带扩展名的照片文件名"), kinds), "rdbPhotoTextType4");
    rdbPhotoTextType5 = named(new QRadioButton(QStringLiteral("在数码照片文件中包含照片注释。"), kinds), "rdbPhotoTextType5");
    grpPhotoTextType = new QButtonGroup(this);
    grpPhotoTextType->setObjectName(QStringLiteral("grpPhotoTextType"));
    int id = 1;
    for (QRadioButton *r : {rdbPhotoTextType1, rdbPhotoTextType2, rdbPhotoTextType3, rdbPhotoTextType4, rdbPhotoTextType5})
        grpPhotoTextType->addButton(r, id++);
    rdbPhotoTextType1->setChecked(true);
    txtPhotoText = named(new QLineEdit(kinds), "txtPhotoText");
    kg->addWidget(rdbPhotoTextType1, 0, 0);
    kg->addWidget(txtPhotoText, 0, 1);
    kg->addWidget(rdbPhotoTextType2, 1, 0, 1, 2);
    kg->addWidget(rdbPhotoTextType3, 2, 0, 1, 2);
    kg->addWidget(rdbPhotoTextType4, 3, 0, 1, 2);
    kg->addWidget(rdbPhotoTextType5, 4, 0, 1, 2);
    kg->setColumnStretch(1, 1);
    captionRow->addWidget(kinds, 3);

    auto *font = named(new QGroupBox(QStringLiteral("文字字体:"), page), "grpTextFont");
    auto *fg = new QGridLayout(font);
    lblSample = named(new QLabel(QStringLiteral("示例"), font), "lblSample");
    lblSample->setFrameShape(QFrame::StyledPanel);
    lblSample->setFrameShadow(QFrame::Sunken);
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumSize(160, 60);
    lblSample->setAutoFillBackground(true);
    btnSetFont = named(new QPushButton(QStringLiteral("设置字体和颜色..."), font), "btnSetFont");
    cmbPhotoTextPosition = named(new QComboBox(font), "cmbPhotoTextPosition");
    cmbPhotoTextPosition->addItems(captionPositions());
    fg->addWidget(lblSample, 0, 0, 1, 2);
    fg->addWidget(btnSetFont, 1, 0, 1, 2);
    fg->addWidget(new QLabel(QStringLiteral("文字位置:"), font), 2, 0);
    fg->addWidget(cmbPhotoTextPosition, 2, 1);
    captionRow->addWidget(font, 2);
    layout->addLayout(captionRow);

    auto *applyRow = new QHBoxLayout;
    btnApplyPhotoTextToAll = named(new QPushButton(QStringLiteral("应用到所有照片"), page), "btnApplyPhotoTextToAll");
    applyRow->addWidget(btnApplyPhotoTextToAll);
    applyRow->addStretch(1);
    layout->addLayout(applyRow);
    layout->addStretch(1);
    return page;
}

void TfrmProMain::buildStatusBar()
{
    stbMain = named(new QStatusBar(this), "stbMain");
    setStatusBar(stbMain);
    auto panel = [this](const char *name, int width, Qt::Alignment align) {
        auto *l = named(new QLabel(stbMain), name);
        l->setFixedWidth(width);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setIndent(4);
        stbMain->addWidget(l);
        return l;
    };
    stbPanel0 = panel("stbPanel0", 350, Qt::AlignLeft);
    stbPanel1 = panel("stbPanel1", 200, Qt::AlignHCenter);
    stbPanel2 = panel("stbPanel2", 250, Qt::AlignHCenter);

    // Progress and Cancel lie over panel 1 while a long operation runs.
    prbMain = named(new QProgressBar(stbMain), "prbMain");
    prbMain->setTextVisible(false);
    prbMain->hide();
    btnCancel = named(new QPushButton(QStringLiteral("取消"), stbMain), "btnCancel");
    btnCancel->hide();
}

void TfrmProMain::fillTransitionLists()
{
    // "随机选择" and "位图动画" head both lists; the effect names of the transition engine follow
    // in its registry order.
    const QStringList names = TransitionNames();
    lsbTransitionStyle->clear();
    lsbTransitionStyle->addItems(names);
    cmbTransitionStyle->clear();
    cmbTransitionStyle->addItems(names);
    lsbTransitionStyle->setCurrentRow(0);
    cmbTransitionStyle->setCurrentIndex(0);
    rsdTransitionSpeed->setValue(3);
}

} // namespace vistrola
