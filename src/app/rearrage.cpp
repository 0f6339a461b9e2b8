#include "app/rearrage.h"

#include "widgets/appsetup.h"
#include "model/project.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrola {

TfrmRearrage::TfrmRearrage(Project &project, QWidget *parent) : QDialog(parent), project_(project)
{
    setObjectName(QStringLiteral("frmRearrage"));
    setWindowTitle(tr("重排相册"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lsbAlbums = new QListWidget(this);
    lsbAlbums->setObjectName(QStringLiteral("lsbAlbums"));
    lsbAlbums->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *label = new QLabel(tr("相册列表(&A):"), this);
    label->setBuddy(lsbAlbums);

    for (const auto &album : project_.Albums) {
        originalOrder_.push_back(album.get());
        auto *item = new QListWidgetItem(ThemeIcon(QStringLiteral("folder-pictures"), QStyle::SP_DirIcon), album->Name);
        lsbAlbums->addItem(item);
        if (album.get() == project_.SelectedAlbum)
            lsbAlbums->setCurrentItem(item);
    }
    if (!lsbAlbums->currentItem() && lsbAlbums->count() > 0)
        lsbAlbums->setCurrentRow(0);

    btnUp = new QPushButton(ActionIcon(QStringLiteral("go-up"), QStyle::SP_ArrowUp), tr("向上移动"), this);
    btnUp->setObjectName(QStringLiteral("btnUp"));
    btnDown = new QPushButton(ActionIcon(QStringLiteral("go-down"), QStyle::SP_ArrowDown), tr("向下移动"), this);
    btnDown->setObjectName(QStringLiteral("btnDown"));
    btnOK = new QPushButton(tr("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    connect(btnUp, &QPushButton::clicked, this, &TfrmRearrage::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TfrmRearrage::btnDownClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmRearrage::reject);

    auto *side = new QVBoxLayout;
    side->addWidget(btnUp);
    side->addWidget(btnDown);
    side->addStretch(1);
    side->addWidget(btnOK);
    side->addWidget(btnCancel);
    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(lsbAlbums, 1, 0);
    grid->addLayout(side, 1, 1);
    resize(360, 300);
}

void TfrmRearrage::btnUpClick()
{
    move(-1);
}

void TfrmRearrage::btnDownClick()
{
    move(+1);
}

void TfrmRearrage::move(int by)
{
    const int row = lsbAlbums->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= lsbAlbums->count() || size_t(to) >= project_.Albums.size())
        return;
    QListWidgetItem *item = lsbAlbums->takeItem(row);
    lsbAlbums->insertItem(to, item);
    lsbAlbums->setCurrentRow(to);
    std::swap(project_.Albums[size_t(row)], project_.Albums[size_t(to)]);
}

void TfrmRearrage::reject()
{
    // Cancel leaves the albums as they were before the dialog opened.
    std::stable_sort(project_.Albums.begin(), project_.Albums.end(), [this](const auto &a, const auto &b) {
        const auto ia = std::find(originalOrder_.begin(), originalOrder_.end(), a.get());
        const auto ib = std::find(originalOrder_.begin(), originalOrder_.end(), b.get());
        return ia < ib;
    });
    QDialog::reject();
}

} // namespace vistrola
