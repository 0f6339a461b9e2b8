#include "app/albumtreepanel.h"
#include "model/trtext.h"

#include "model/project.h"
#include "widgets/appsetup.h"
#include "widgets/pagecontrols.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vistrola {

namespace {

const TrText kRootNodeText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "照片盘")};

} // namespace

TAlbumTreePanel::TAlbumTreePanel(QWidget *viewer, QWidget *viewerOptions, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlLeft"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    tvwMain = named(new QTreeWidget(this), "tvwMain");
    tvwMain->setHeaderHidden(true);
    tvwMain->setRootIsDecorated(false);
    tvwMain->setItemsExpandable(false);
    tvwMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwMain->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwMain->setIndentation(16);
    tvwMain->setIconSize(QSize(16, 16));
    tvwMain->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tvwMain, 1);

    layout->addWidget(viewer);

    auto *buttons = new QGridLayout;
    buttons->setSpacing(4);
    btnAddAlbum = named(new QPushButton(tr("添加"), this), "btnAddAlbum");
    btnRenameAlbum = named(new QPushButton(tr("重命名"), this), "btnRenameAlbum");
    btnDeleteAlbum = named(new QPushButton(tr("删除"), this), "btnDeleteAlbum");
    btnRearrange = named(new QPushButton(tr("重排"), this), "btnRearrange");
    buttons->addWidget(btnAddAlbum, 0, 0);
    buttons->addWidget(btnRenameAlbum, 0, 1);
    buttons->addWidget(btnDeleteAlbum, 1, 0);
    buttons->addWidget(btnRearrange, 1, 1);
    layout->addLayout(buttons);

    layout->addWidget(viewerOptions);

    pmnAlbums = named(new QMenu(tvwMain), "pmnAlbums");
    pmnAlbums->addAction(tr("添加相册..."), this, &TAlbumTreePanel::addAlbumRequested)
        ->setObjectName(QStringLiteral("mniAddAlbum"));
    pmnAlbums->addAction(tr("重命名"), this, &TAlbumTreePanel::renameAlbumRequested)
        ->setObjectName(QStringLiteral("mniRenameAlbum"));
    pmnAlbums->addAction(tr("删除"), this, &TAlbumTreePanel::deleteAlbumRequested)
        ->setObjectName(QStringLiteral("mniDeleteAlbum"));

    connect(btnAddAlbum, &QPushButton::clicked, this, &TAlbumTreePanel::addAlbumRequested);
    connect(btnRenameAlbum, &QPushButton::clicked, this, &TAlbumTreePanel::renameAlbumRequested);
    connect(btnDeleteAlbum, &QPushButton::clicked, this, &TAlbumTreePanel::deleteAlbumRequested);
    connect(btnRearrange, &QPushButton::clicked, this, &TAlbumTreePanel::rearrangeRequested);
    connect(tvwMain, &QTreeWidget::currentItemChanged, this, &TAlbumTreePanel::currentChanged);
    connect(tvwMain, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmnAlbums->popup(tvwMain->viewport()->mapToGlobal(pos)); });
    // Photos can be dragged onto an album of the tree.
    tvwMain->setAcceptDrops(true);
    tvwMain->viewport()->setAcceptDrops(true);
    tvwMain->viewport()->installEventFilter(this);
}

QTreeWidgetItem *TAlbumTreePanel::root() const
{
    return tvwMain->topLevelItem(0);
}

void TAlbumTreePanel::rebuild(const Project &project, bool enabled)
{
    updating_ = true;
    tvwMain->setEnabled(false);
    dropNode_ = nullptr;
    tvwMain->clear();
    auto *top = new QTreeWidgetItem(tvwMain, {kRootNodeText});
    top->setIcon(0, ThemeIcon(QStringLiteral("media-optical"), QStyle::SP_DriveCDIcon));
    QTreeWidgetItem *selected = nullptr;
    for (const auto &album : project.Albums) {
        addAlbumNode(album->Name);
        if (album.get() == project.SelectedAlbum)
            selected = top->child(top->childCount() - 1);
    }
    top->setExpanded(true);
    if (selected)
        tvwMain->setCurrentItem(selected);
    tvwMain->setEnabled(enabled);
    updating_ = false;
}

void TAlbumTreePanel::addAlbumNode(const QString &name)
{
    static const QIcon albumIcon = [] {
        QIcon icon;
        const QIcon closed = ThemeIcon(QStringLiteral("folder-pictures"), QStyle::SP_DirClosedIcon);
        const QIcon open = ThemeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon);
        for (int s : {16, 22, 24, 32}) {
            icon.addPixmap(closed.pixmap(s, s), QIcon::Normal);
            icon.addPixmap(open.pixmap(s, s), QIcon::Selected);
        }
        return icon;
    }();
    auto *node = new QTreeWidgetItem(root(), {name});
    node->setIcon(0, albumIcon);
    root()->setExpanded(true);
}

int TAlbumTreePanel::nodeCount() const
{
    return root() ? 1 + root()->childCount() : 0;
}

void TAlbumTreePanel::selectNode(int index)
{
    if (!root())
        return;
    QTreeWidgetItem *node = index == 0 ? root() : root()->child(index - 1);
    if (!node)
        return;
    const bool wasUpdating = updating_;
    updating_ = true;
    tvwMain->setCurrentItem(node);
    updating_ = wasUpdating;
}

QString TAlbumTreePanel::currentAlbum() const
{
    const QTreeWidgetItem *node = tvwMain->currentItem();
    return node && node != root() ? node->text(0) : QString();
}

QString TAlbumTreePanel::firstAlbum() const
{
    const QTreeWidgetItem *first = root() ? root()->child(0) : nullptr;
    return first ? first->text(0) : QString();
}

void TAlbumTreePanel::renameCurrentAlbum(const QString &name)
{
    QTreeWidgetItem *node = tvwMain->currentItem();
    if (node && node != root())
        node->setText(0, name);
}

void TAlbumTreePanel::removeCurrentAlbum()
{
    QTreeWidgetItem *node = tvwMain->currentItem();
    if (!node || node == root())
        return;
    if (node == dropNode_)
        dropNode_ = nullptr;
    updating_ = true;
    delete node;
    updating_ = false;
    selectNode(1);
}

void TAlbumTreePanel::setCommandsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{tvwMain, btnAddAlbum, btnRenameAlbum, btnDeleteAlbum, btnRearrange})
        w->setEnabled(enabled);
}

void TAlbumTreePanel::currentChanged()
{
    if (updating_)
        return;
    const QString name = currentAlbum();
    if (!name.isEmpty())
        emit albumChosen(name);
}

void TAlbumTreePanel::setDropHighlight(QTreeWidgetItem *node)
{
    if (node == dropNode_)
        return;
    if (dropNode_)
        dropNode_->setData(0, Qt::BackgroundRole, QVariant());
    dropNode_ = node;
    if (dropNode_) {
        QColor c = tvwMain->palette().color(QPalette::Highlight);
        c.setAlpha(80);
        dropNode_->setData(0, Qt::BackgroundRole, c);
    }
}

bool TAlbumTreePanel::dragEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        if (!acceptsDrop_ || !acceptsDrop_(e->mimeData())) {
            e->ignore();
            return true;
        }
        QTreeWidgetItem *node = tvwMain->itemAt(e->position().toPoint());
        const bool album = node && node != root();
        if (event->type() == QEvent::Drop) {
            setDropHighlight(nullptr);
            if (!album) {
                e->ignore();
                return true;
            }
            e->setDropAction(Qt::MoveAction);
            e->accept();
            emit droppedOnAlbum(node->text(0));
            return true;
        }
        // The tree takes the drag, so the pointer may cross the root on its way to an album.
        if (event->type() == QEvent::DragEnter || album) {
            e->setDropAction(Qt::MoveAction);
            e->accept();
        } else {
            e->ignore();
        }
        setDropHighlight(album ? node : nullptr);
        return true;
    }
    case QEvent::DragLeave: setDropHighlight(nullptr); return true;
    default: return false;
    }
}

bool TAlbumTreePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tvwMain->viewport() && dragEvent(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace vistrola
