// Building the main window's own controls: menus, tool bar and the status bar. The pages and
// the album tree's panel build themselves.

#include "widgets/appsetup.h"
#include "widgets/pagecontrols.h"
#include "app/languagemenu.h"
#include "app/promain.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>

#include <algorithm>

namespace vistrola {

namespace {

// A status-bar panel whose text, when longer than the panel, ends in "…" instead of being cut
// off mid-word; its tool tip then shows the whole text.
class TElidingPanel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own painting: the frame is drawn first, then a shortened copy of the text
    // fits the area left inside indent and margins. text() itself stays whole, so the tool tip and
    // any reader of the label still get the full string.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = textArea();
        // Alignment, palette, enabled state and foreground role are the label's own, so the elided
        // text looks as QLabel would draw it, greyed when the panel is disabled.
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shownText(area.width()), foregroundRole());
    }

    // Tool-tip requests are answered here and never reach QLabel. Every other event goes on to
    // QLabel unchanged.
    bool event(QEvent *e) override
    {
        // The test uses the same textArea() as paintEvent, so the tool tip appears exactly when
        // the painted text was shortened. Otherwise any tip still showing is hidden.
        if (e->type() == QEvent::ToolTip) {
            if (shownText(textArea().width()) != text())
                QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), text(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QLabel::event(e);
    }

private:
    // Left and right shrink by indent plus margin, top and bottom by margin only. A negative
    // indent counts as 0. Example: a contents rect 300 wide with indent 4 and margin 0 leaves 292
    // pixels for text.
    QRect textArea() const
    {
        const int inset = std::max(indent(), 0) + margin();
        return contentsRect().adjusted(inset, margin(), -inset, -margin());
    }
    // elidedText returns the text unchanged when it fits in `width`, so comparing the result with
    // text() tells whether anything was cut.
    QString shownText(int width) const { return fontMetrics().elidedText(text(), Qt::ElideRight, width); }
};

} // namespace

void TfrmProMain::buildActions()
{
    // Each action is parented to the window, which owns it. An empty icon name leaves the action
    // without an icon, as for actRenameAlbum. Otherwise ThemeIcon gets both the theme name and
    // `fallback`.
    auto make = [this](QAction *&act, const char *name, const QString &text, const QString &icon, int fallback) {
        act = named(new QAction(text, this), name);
        if (!icon.isEmpty())
            act->setIcon(ThemeIcon(icon, fallback));
    };
    make(actNewProject, "actNewProject", tr("新建方案"), QStringLiteral("document-new"), QStyle::SP_FileIcon);
    make(actOpenProject, "actOpenProject", tr("打开方案"), QStringLiteral("document-open"), QStyle::SP_DialogOpenButton);
    make(actSaveProject, "actSaveProject", tr("保存方案"), QStringLiteral("document-save"), QStyle::SP_DialogSaveButton);
    make(actSaveAs, "actSaveAs", tr("另存为..."), QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton);
    make(actExit, "actExit", tr("退出(&X)"), QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton);
    make(actPreview, "actPreview", tr("预览"), QStringLiteral("x-office-presentation"), QStyle::SP_MediaPlay);
    make(actDiscMenu, "actDiscMenu", tr("菜单设计"), QStringLiteral("preferences-desktop-wallpaper"),
         QStyle::SP_FileDialogDetailedView);
    make(actBurnCD, "actBurnCD", tr("刻录 CD"), QStringLiteral("media-optical"), QStyle::SP_DriveCDIcon);
    make(actAddAlbum, "actAddAlbum", tr("添加相册"), QStringLiteral("folder-new"), QStyle::SP_FileDialogNewFolder);
    make(actRenameAlbum, "actRenameAlbum", tr("重命名相册"), QString(), 0);
    make(actDeleteAlbum, "actDeleteAlbum", tr("删除相册"), QStringLiteral("edit-delete"), QStyle::SP_TrashIcon);
    make(actRearrangeAlbums, "actRearrangeAlbums", tr("重排相册"), QStringLiteral("view-sort-ascending"), 0);
    make(actViewPhotos, "actViewPhotos", tr("相册照片"), QStringLiteral("image-x-generic"), QStyle::SP_FileIcon);
    make(actViewMusic, "actViewMusic", tr("相册音乐"), QStringLiteral("audio-x-generic"), QStyle::SP_MediaVolume);
    make(actViewTransition, "actViewTransition", tr("相册转换效果"), QStringLiteral("video-x-generic"), 0);
    make(actViewOptions, "actViewOptions", tr("相册选项"), QStringLiteral("document-properties"), 0);
    make(actHelp, "actHelp", tr("索引"), QStringLiteral("help-contents"), QStyle::SP_DialogHelpButton);
    make(actHomePage, "actHomePage", tr("主页"), QStringLiteral("go-home"), QStyle::SP_DirHomeIcon);
    make(actAbout, "actAbout", tr("关于..."), QStringLiteral("help-about"), QStyle::SP_MessageBoxInformation);

    // The standard key sequences follow the platform's own bindings, so the actual keys can differ
    // between desktops.
    actNewProject->setShortcut(QKeySequence::New);
    actOpenProject->setShortcut(QKeySequence::Open);
    actSaveProject->setShortcut(QKeySequence::Save);
    // Not every desktop's key theme defines Save As; the key is set the same everywhere.
    actSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actExit->setShortcut(QKeySequence::Quit);
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    // An application-wide context lets F1 open help even while another window of the program has
    // focus. The other shortcuts keep the default window context.
    actHelp->setShortcutContext(Qt::ApplicationShortcut);

    // Delete removes the selected photos or music, by the page shown; text boxes keep the key.
    actDelete = named(new QAction(tr("删除"), this), "actDelete");
    actDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    actDelete->setShortcutContext(Qt::WindowShortcut);
    // actDelete is placed in no menu or tool bar, so adding it to the window is what makes its
    // shortcut fire. The window context limits it to this window.
    addAction(actDelete);
}

void TfrmProMain::buildMenusAndToolBar()
{
    // The object names let the menus be found by name; the "&" marks the mnemonic letter.
    QMenu *file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(actNewProject);
    file->addAction(actOpenProject);
    file->addAction(actSaveProject);
    file->addAction(actSaveAs);
    file->addSeparator();
    file->addAction(actExit);

    QMenu *edit = menuBar()->addMenu(tr("编辑(&D)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    edit->addAction(actPreview);
    edit->addAction(actDiscMenu);
    edit->addAction(actBurnCD);
    edit->addSeparator();
    edit->addAction(actAddAlbum);
    edit->addAction(actRenameAlbum);
    edit->addAction(actDeleteAlbum);
    edit->addAction(actRearrangeAlbums);

    QMenu *view = menuBar()->addMenu(tr("视图(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addAction(actViewPhotos);
    view->addAction(actViewMusic);
    view->addAction(actViewTransition);
    view->addAction(actViewOptions);

    QMenu *help = menuBar()->addMenu(tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(actHelp);
    help->addAction(actHomePage);
    help->addSeparator();
    // The language menu is built from *services_, so services_ must already be set when this runs.
    help->addMenu(new TLanguageMenu(*services_, this));
    help->addSeparator();
    help->addAction(actAbout);

    // The tool bar reuses the menus' QAction objects, so enabling, disabling or retexting an
    // action changes both places at once.
    tbrMain = named(new QToolBar(tr("工具栏"), this), "tbrMain");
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

// Three fixed-width panels, 350, 200 and 250 pixels, are laid out left to right. Each is a
// TElidingPanel, so long status text ends in "…" rather than widening the bar.
void TfrmProMain::buildStatusBar()
{
    stbMain = named(new QStatusBar(this), "stbMain");
    setStatusBar(stbMain);
    auto panel = [this](const char *name, int width, Qt::Alignment align) {
        auto *l = named(new TElidingPanel(stbMain), name);
        l->setFixedWidth(width);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // An indent of 4 becomes part of the left and right inset in textArea().
        l->setIndent(4);
        stbMain->addWidget(l);
        return l;
    };
    stbPanel0 = panel("stbPanel0", 350, Qt::AlignLeft);
    stbPanel1 = panel("stbPanel1", 200, Qt::AlignHCenter);
    stbPanel2 = panel("stbPanel2", 250, Qt::AlignHCenter);

    // Progress and Cancel lie over panel 1 while a long operation runs.
    prbMain = named(new QProgressBar(stbMain), "prbMain");
    // Progress and Cancel are children of the status bar but are not added to its layout, so they
    // take no space there. They stay hidden until a long operation shows them.
    prbMain->setTextVisible(false);
    prbMain->hide();
    btnCancel = named(new QPushButton(tr("取消"), stbMain), "btnCancel");
    btnCancel->hide();
}

} // namespace vistrola
