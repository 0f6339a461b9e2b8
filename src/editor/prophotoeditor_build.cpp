// Building the photo editor window: menus, tool bar, view, EXIF panel and status bar.

#include "widgets/appsetup.h"
#include "editor/exifinfo.h"
#include "editor/imagescrollbox.h"
#include "editor/prophotoeditor.h"
#include "editor/updown.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vistrola {

TfrmProPhotoEditor::TfrmProPhotoEditor(UiServices &services, QWidget *parent)
    : QDialog(parent), services_(services), runner_(*this)
{
    setObjectName(QStringLiteral("frmProPhotoEditor"));
    setWindowTitle(tr("照片编辑器"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(false);
    resize(703, 481);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(MainMenu);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    layout->addWidget(TopPanel);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    ImageScrollBox = new TImageScrollBox(Splitter1);
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::FitWidth);
    PageControl2 = new QTabWidget(Splitter1);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    lsvExif = new QTableWidget(0, 2, PageControl2);
    lsvExif->setObjectName(QStringLiteral("lsvExif"));
    lsvExif->setHorizontalHeaderLabels({tr("项目"), tr("值")});
    lsvExif->verticalHeader()->hide();
    lsvExif->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvExif->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvExif->setShowGrid(true);
    lsvExif->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    lsvExif->horizontalHeader()->setStretchLastSection(true);
    lsvExif->setColumnWidth(0, 80);
    lsvExif->setWordWrap(false);
    memDetail = new QPlainTextEdit(PageControl2);
    memDetail->setObjectName(QStringLiteral("memDetail"));
    memDetail->setReadOnly(true);
    memDetail->setLineWrapMode(QPlainTextEdit::NoWrap);
    memDetail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memDetail->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; }"));
    PageControl2->addTab(lsvExif, tr("基本"));
    PageControl2->addTab(memDetail, tr("细节"));
    Splitter1->addWidget(ImageScrollBox);
    Splitter1->addWidget(PageControl2);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({423, 280});
    layout->addWidget(Splitter1, 1);

    buildMenus(MainMenu);
    buildToolBar(TopPanel);
    buildStatusBar();
    layout->addWidget(stbMain);

    connect(ImageScrollBox, &TImageScrollBox::zoomChanged, this, &TfrmProPhotoEditor::ImageScrollBoxZoomChange);
    connect(ImageScrollBox, &TImageScrollBox::redrawn, this, &TfrmProPhotoEditor::ImageScrollBoxRedraw);
    connect(ImageScrollBox, &TImageScrollBox::quickSelected, this, &TfrmProPhotoEditor::ImageScrollBoxQuickSelect);
    connect(ImageScrollBox, &TImageScrollBox::rubberbandChanged, this, &TfrmProPhotoEditor::ImageScrollBoxRubberbandChange);
    // Commands follow the clipboard as it changes rather than on every idle moment.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TfrmProPhotoEditor::UpdateCommands);

    AntiAliasedMenu->setChecked(ImageScrollBox->antiAliased());
    CenteredMenu->setChecked(ImageScrollBox->centred());
    ImageScrollBox->setMouseMode(TImageScrollBox::MouseMode::Drag);
    DragMenu->setChecked(true);

    const QStringList labels = ExifRowLabels();
    lsvExif->setRowCount(int(labels.size()));
    for (int i = 0; i < labels.size(); ++i) {
        lsvExif->setItem(i, 0, new QTableWidgetItem(labels[i]));
        lsvExif->setItem(i, 1, new QTableWidgetItem(QString()));
    }
    lsvExif->resizeRowsToContents();
    UpdateCommands();
}

TfrmProPhotoEditor::~TfrmProPhotoEditor() = default;

QAction *TfrmProPhotoEditor::addItem(QMenu *menu, const char *name, const QString &caption,
                                     void (TfrmProPhotoEditor::*slot)(), const QKeySequence &shortcut)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    if (slot)
        connect(a, &QAction::triggered, this, slot);
    return a;
}

void TfrmProPhotoEditor::buildMenus(QMenuBar *bar)
{
    using E = TfrmProPhotoEditor;
    FileMenu = bar->addMenu(tr("文件(&F)"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    SaveMenu = addItem(FileMenu, "SaveMenu", tr("保存(&S)"), &E::SaveMenuClick, QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAsMenu = addItem(FileMenu, "SaveAsMenu", tr("另存为(&A)..."), &E::SaveAsMenuClick);
    FileMenu->addSeparator();
    PrintMenu = addItem(FileMenu, "PrintMenu", tr("打印(&O)..."), &E::PrintMenuClick);
    PrintSetupMenu = addItem(FileMenu, "PrintSetupMenu", tr("打印设置(&R)..."), &E::PrintSetupMenuClick);
    FileMenu->addSeparator();
    ExitMenu = addItem(FileMenu, "ExitMenu", tr("退出(&X)"), &E::ExitMenuClick);

    EditMenu = bar->addMenu(tr("编辑(&D)"));
    EditMenu->setObjectName(QStringLiteral("EditMenu"));
    UndoMenu = addItem(EditMenu, "UndoMenu", tr("撤销(&U)"), &E::UndoMenuClick, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditMenu->addSeparator();
    CopyMenu = addItem(EditMenu, "CopyMenu", tr("复制(&C)"), &E::CopyMenuClick, QKeySequence(Qt::CTRL | Qt::Key_C));
    PasteMenu = addItem(EditMenu, "PasteMenu", tr("粘贴新图像(&P)"), &E::PasteMenuClick, QKeySequence(Qt::CTRL | Qt::Key_V));
    EditMenu->addSeparator();
    CopySelectionMenu = addItem(EditMenu, "CopySelectionMenu", tr("复制选区(&O)"), &E::CopySelectionMenuClick);
    PasteIntoSelectionMenu = addItem(EditMenu, "PasteIntoSelectionMenu", tr("粘贴到选区(&I)"), &E::PasteIntoSelectionMenuClick);
    CroptoSelectionMenu = addItem(EditMenu, "CroptoSelectionMenu", tr("裁剪选区(&R)"), &E::CroptoSelectionMenuClick);

    ViewMenu = bar->addMenu(tr("视图(&V)"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    AntiAliasedMenu = addItem(ViewMenu, "AntiAliasedMenu", tr("反混淆(&I)"), &E::AntiAliasedMenuClick);
    AntiAliasedMenu->setCheckable(true);
    CenteredMenu = addItem(ViewMenu, "CenteredMenu", tr("居中(&C)"), &E::CenteredMenuClick);
    CenteredMenu->setCheckable(true);
    MouseModeMenu = ViewMenu->addMenu(tr("鼠标模式(&M)"));
    MouseModeMenu->setObjectName(QStringLiteral("MouseModeMenu"));
    DragMenu = addItem(MouseModeMenu, "DragMenu", tr("拖放(&D)"), &E::DragMenuClick);
    QuickSelectMenu = addItem(MouseModeMenu, "QuickSelectMenu", tr("快速选择(&Q)"), &E::QuickSelectMenuClick);
    SelectMenu = addItem(MouseModeMenu, "SelectMenu", tr("选择(&S)"), &E::SelectMenuClick);
    auto *modes = new QActionGroup(this);
    for (QAction *a : {DragMenu, QuickSelectMenu, SelectMenu}) {
        a->setCheckable(true);
        modes->addAction(a);
    }
    ViewMenu->addSeparator();
    ActualSizeMenu = addItem(ViewMenu, "ActualSizeMenu", tr("实际大小(&A)"), &E::ActualSizeMenuClick);
    FullPageMenu = addItem(ViewMenu, "FullPageMenu", tr("整个页面(&F)"), &E::FullPageMenuClick);
    FitWidthMenu = addItem(ViewMenu, "FitWidthMenu", tr("适合宽度(&W)"), &E::FitWidthMenuClick);
    FitHeightMenu = addItem(ViewMenu, "FitHeightMenu", tr("适合高度(&H)"), &E::FitHeightMenuClick);
    FitToPageMenu = addItem(ViewMenu, "FitToPageMenu", tr("适合页面(&P)"), &E::FitToPageMenuClick);
    ViewMenu->addSeparator();
    AnimatedMenu = addItem(ViewMenu, "AnimatedMenu", tr("动画(&N)"), &E::AnimatedMenuClick);
    AnimatedMenu->setCheckable(true);

    ImageMenu = bar->addMenu(tr("图像(&I)"));
    ImageMenu->setObjectName(QStringLiteral("ImageMenu"));
    RotateMenu = ImageMenu->addMenu(tr("旋转(&R)"));
    RotateMenu->setObjectName(QStringLiteral("RotateMenu"));
    Rotate90Menu = addItem(RotateMenu, "Rotate90Menu", tr("&90  度"), &E::Rotate90MenuClick);
    Rotate180Menu = addItem(RotateMenu, "Rotate180Menu", tr("&180 度"), &E::Rotate180MenuClick);
    Rotate270Menu = addItem(RotateMenu, "Rotate270Menu", tr("270 度"), &E::Rotate270MenuClick);
    RotateArbitraryMenu = addItem(RotateMenu, "RotateArbitraryMenu", tr("任意(&A)"), &E::RotateArbitraryMenuClick);
    FlipMenu = ImageMenu->addMenu(tr("翻转(&F)"));
    FlipMenu->setObjectName(QStringLiteral("FlipMenu"));
    FlipHorizontalMenu = addItem(FlipMenu, "FlipHorizontalMenu", tr("水平(&H)"), &E::FlipHorizontalMenuClick);
    FlipVerticalMenu = addItem(FlipMenu, "FlipVerticalMenu", tr("垂直(&V)"), &E::FlipVerticalMenuClick);
    NegativeMenu = addItem(ImageMenu, "NegativeMenu", tr("反相(&N)"), &E::NegativeMenuClick);
    CropMenu = addItem(ImageMenu, "CropMenu", tr("裁剪(&C)..."), &E::CropMenuClick);
    ImageMenu->addSeparator();
    SharpenMenu = addItem(ImageMenu, "SharpenMenu", tr("锐化(&S)"), &E::SharpenMenuClick);
    SmoothMenu = addItem(ImageMenu, "SmoothMenu", tr("平滑(&N)"), &E::SmoothMenuClick);
    BrightnessMenu = ImageMenu->addMenu(tr("亮度(&B)"));
    BrightnessMenu->setObjectName(QStringLiteral("BrightnessMenu"));
    IncreassBrightnessMenu = addItem(BrightnessMenu, "IncreassBrightnessMenu", tr("增加(&I)"), &E::IncreassBrightnessMenuClick);
    DecreaseBrightnessMenu = addItem(BrightnessMenu, "DecreaseBrightnessMenu", tr("减少(&D)"), &E::DecreaseBrightnessMenuClick);
    ContrastMenu = ImageMenu->addMenu(tr("对照度(&C)"));
    ContrastMenu->setObjectName(QStringLiteral("ContrastMenu"));
    IncreaseContrastMenu = addItem(ContrastMenu, "IncreaseContrastMenu", tr("增加(&I)"), &E::IncreaseContrastMenuClick);
    DecreaseContrastMenu = addItem(ContrastMenu, "DecreaseContrastMenu", tr("减少(&D)"), &E::DecreaseContrastMenuClick);
    EdgeDetectionMenu = addItem(ImageMenu, "EdgeDetectionMenu", tr("边缘侦测(&D)"), &E::EdgeDetectionMenuClick);
    EmbossMenu = addItem(ImageMenu, "EmbossMenu", tr("浮雕(&E)"), &E::EmbossMenuClick);
    GammaMenu = addItem(ImageMenu, "GammaMenu", tr("伽玛度(&G)..."), &E::GammaMenuClick);
    ImageMenu->addSeparator();
    ConvertToGrayMenu = addItem(ImageMenu, "ConvertToGrayMenu", tr("转换到灰度(&Y)"), &E::ConvertToGrayMenuClick);
    FormatConversionMenu = addItem(ImageMenu, "FormatConversionMenu", tr("格式转换(&O)..."), &E::FormatConversionMenuClick);
    ResizeMenu = addItem(ImageMenu, "ResizeMenu", tr("调整大小(&Z)..."), &E::ResizeMenuClick);
}

QToolButton *TfrmProPhotoEditor::addToolButton(const char *name, const QString &hint, const QString &icon, int fallback,
                                               QAction *action)
{
    auto *b = new QToolButton(TopPanel);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setIcon(ThemeIcon(icon, fallback));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, action, &QAction::trigger);
    TopPanel->layout()->addWidget(b);
    return b;
}

void TfrmProPhotoEditor::buildToolBar(QWidget *panel)
{
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    btnUndo = addToolButton("btnUndo", tr("撤销"), QStringLiteral("edit-undo"), QStyle::SP_ArrowBack, UndoMenu);
    SaveBtn = addToolButton("SaveBtn", tr("保存"), QStringLiteral("document-save"), QStyle::SP_DialogSaveButton, SaveMenu);
    row->addSpacing(8);
    btnDrag = addToolButton("btnDrag", tr("拖放"), QStringLiteral("input-mouse"), QStyle::SP_ArrowRight, DragMenu);
    btnCopySelection = addToolButton("btnCopySelection", tr("复制选区"), QStringLiteral("edit-select-all"),
                                     QStyle::SP_FileDialogDetailedView, QuickSelectMenu);
    row->addSpacing(8);
    btnActualSize = addToolButton("btnActualSize", tr("实际大小"), QStringLiteral("zoom-original"),
                                  QStyle::SP_TitleBarNormalButton, ActualSizeMenu);
    btnFitToPage = addToolButton("btnFitToPage", tr("适合页面"), QStringLiteral("zoom-fit-best"),
                                 QStyle::SP_TitleBarMaxButton, FitToPageMenu);
    row->addSpacing(8);
    btnRotateLeft = addToolButton("btnRotateLeft", tr("左转 90 度"), QStringLiteral("object-rotate-left"),
                                  QStyle::SP_BrowserReload, Rotate270Menu);
    btnRotateRight = addToolButton("btnRotateRight", tr("右转 90 度"), QStringLiteral("object-rotate-right"),
                                   QStyle::SP_BrowserReload, Rotate90Menu);
    for (QToolButton *b : {btnDrag, btnCopySelection, btnActualSize, btnFitToPage})
        b->setCheckable(true);
    row->addSpacing(12);
    auto *zoomLabel = new QLabel(tr("缩放(&Z)"), panel);
    zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    ZoomEdit = new QLineEdit(QStringLiteral("100"), panel);
    ZoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
    ZoomEdit->setMaxLength(3);
    ZoomEdit->setFixedWidth(ZoomEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    zoomLabel->setBuddy(ZoomEdit);
    ZoomUpDown = new TUpDown(5, 999, 100, panel);
    ZoomUpDown->setObjectName(QStringLiteral("ZoomUpDown"));
    ZoomUpDown->setAssociate(ZoomEdit);
    row->addWidget(zoomLabel);
    row->addWidget(ZoomEdit);
    row->addWidget(ZoomUpDown);
    row->addStretch();
    connect(ZoomEdit, &QLineEdit::textChanged, this, &TfrmProPhotoEditor::ZoomEditChange);
}

void TfrmProPhotoEditor::buildStatusBar()
{
    stbMain = new QStatusBar(this);
    stbMain->setObjectName(QStringLiteral("stbMain"));
    stbMain->setSizeGripEnabled(true);
    const auto panel = [this](const char *name, int width, Qt::Alignment align) {
        auto *l = new QLabel(stbMain);
        l->setObjectName(QString::fromLatin1(name));
        l->setFixedWidth(width);
        l->setAlignment(align);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        stbMain->addWidget(l);
        return l;
    };
    stbPanel0 = panel("stbPanel0", 300, Qt::AlignLeft | Qt::AlignVCenter);
    stbPanel1 = panel("stbPanel1", 180, Qt::AlignCenter);
    stbPanel2 = panel("stbPanel2", 200, Qt::AlignCenter);
    // The progress bar lies inside the first panel, a pixel in from its edges.
    auto *inside = new QHBoxLayout(stbPanel0);
    inside->setContentsMargins(1, 1, 0, 1);
    prbEditor = new QProgressBar(stbPanel0);
    prbEditor->setObjectName(QStringLiteral("prbEditor"));
    prbEditor->setRange(0, 100);
    prbEditor->setTextVisible(false);
    prbEditor->hide();
    inside->addWidget(prbEditor);
}

QPrinter &TfrmProPhotoEditor::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

} // namespace vistrola
