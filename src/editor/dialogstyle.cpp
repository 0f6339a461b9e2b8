#include "editor/dialogstyle.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>

namespace vistrola {

void BeginEditorDialog(QDialog &dialog, const QString &caption)
{
    dialog.setWindowTitle(caption);
    QFont font = dialog.font();
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    dialog.setFont(font);
}

QRadioButton *AddDialogRadio(QDialog &dialog, QButtonGroup &group, QBoxLayout &layout, const char *name,
                             const QString &caption)
{
    auto *b = new QRadioButton(caption, &dialog);
    b->setObjectName(QString::fromLatin1(name));
    group.addButton(b);
    layout.addWidget(b);
    return b;
}

QDialogButtonBox *EditorDialogButtons(QDialog &dialog)
{
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *ok = box->button(QDialogButtonBox::Ok);
    QPushButton *cancel = box->button(QDialogButtonBox::Cancel);
    ok->setText(QCoreApplication::translate("Editor", "确定"));
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    cancel->setText(QCoreApplication::translate("Editor", "取消"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

void EndEditorDialog(QDialog &dialog, QSize clientSize)
{
    if (dialog.layout())
        dialog.layout()->activate();
    dialog.setFixedSize(dialog.sizeHint().expandedTo(clientSize));
}

} // namespace vistrola
