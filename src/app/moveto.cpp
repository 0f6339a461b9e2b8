#include "app/moveto.h"

#include "widgets/appsetup.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vistrola {

TfrmMoveTo::TfrmMoveTo(const QStringList &albums, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMoveTo"));
    setWindowTitle(tr("移动到"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lsbAlbums = new QListWidget(this);
    lsbAlbums->setObjectName(QStringLiteral("lsbAlbums"));
    lsbAlbums->setSelectionMode(QAbstractItemView::SingleSelection);
    const QIcon icon = ThemeIcon(QStringLiteral("folder-pictures"), QStyle::SP_DirIcon);
    for (const QString &name : albums)
        lsbAlbums->addItem(new QListWidgetItem(icon, name));
    auto *label = new QLabel(tr("选择目标相册(&C):"), this);
    label->setBuddy(lsbAlbums);

    auto *buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setEnabled(false);
    btnOK->setDefault(true);
    btnCancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Focus alone makes an entry current without choosing it: only a chosen entry enables OK.
    connect(lsbAlbums, &QListWidget::itemSelectionChanged, this, [this] { btnOK->setEnabled(!SelectedAlbum().isEmpty()); });
    connect(lsbAlbums, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lsbAlbums, 1);
    layout->addWidget(buttons);
    resize(300, 280);
}

QString TfrmMoveTo::SelectedAlbum() const
{
    const QList<QListWidgetItem *> chosen = lsbAlbums->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.constFirst()->text();
}

} // namespace vistrola
