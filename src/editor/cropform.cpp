#include "editor/cropform.h"
#include "editor/dialogstyle.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace vistrola {

TCropForm::TCropForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CropForm"));
    BeginEditorDialog(*this, tr("裁剪"));
    auto *grid = new QGridLayout;
    const auto field = [&](const char *name, const char *labelName, const QString &caption, int row, int col,
                           QLabel *&label) {
        label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        auto *f = new QLineEdit(QStringLiteral("0"), this);
        f->setObjectName(QString::fromLatin1(name));
        label->setBuddy(f);
        grid->addWidget(label, row, col * 2);
        grid->addWidget(f, row, col * 2 + 1);
        return f;
    };
    LeftFld = field("LeftFld", "LeftLbl", tr("左边(&L)"), 0, 0, LeftLbl);
    TopFld = field("TopFld", "TopLbl", tr("顶部(&T)"), 0, 1, TopLbl);
    // The label reads just "右边"; Alt+R still reaches its field.
    RightFld = field("RightFld", "RightLbl", tr("右边"), 1, 0, RightLbl);
    auto *altR = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    connect(altR, &QShortcut::activated, RightFld, [this] { RightFld->setFocus(Qt::ShortcutFocusReason); });
    BottomFld = field("BottomFld", "BottomLbl", tr("底部(&B)"), 1, 1, BottomLbl);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(EditorDialogButtons(*this));
    EndEditorDialog(*this, QSize(294, 143));
}

} // namespace vistrola
