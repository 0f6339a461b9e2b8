#include "editor/reszform.h"
#include "editor/dialogstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vistrola {

TResizeForm::TResizeForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ResizeForm"));
    BeginEditorDialog(*this, tr("调整大小"));
    WidthLbl = new QLabel(tr("宽度(&W)"), this);
    HeightLbl = new QLabel(tr("高度(&H)"), this);
    WidthFld = new QLineEdit(QStringLiteral("100"), this);
    HeightFld = new QLineEdit(QStringLiteral("100"), this);
    InterpolatedCB = new QCheckBox(tr("替换(&I)"), this);
    FilterLbl = new QLabel(tr("过滤(&F)"), this);
    FilterCB = new QComboBox(this);
    FilterCB->addItems({QStringLiteral("Triangle"), QStringLiteral("Hermite"), tr("铃声"),
                        QStringLiteral("B-Spline"), QStringLiteral("Lanczos3"), QStringLiteral("Mitchell")});
    DestFormatLbl = new QLabel(tr("目标格式(&D)"), this);
    DestFormatCB = new QComboBox(this);
    DestFormatCB->addItems({tr("黑白"), tr("灰度 16"), tr("灰度 256"),
                            tr("16 色"), tr("256 色"), tr("真彩色")});
    WidthLbl->setBuddy(WidthFld);
    HeightLbl->setBuddy(HeightFld);
    FilterLbl->setBuddy(FilterCB);
    DestFormatLbl->setBuddy(DestFormatCB);
    WidthLbl->setObjectName(QStringLiteral("WidthLbl"));
    HeightLbl->setObjectName(QStringLiteral("HeightLbl"));
    WidthFld->setObjectName(QStringLiteral("WidthFld"));
    HeightFld->setObjectName(QStringLiteral("HeightFld"));
    InterpolatedCB->setObjectName(QStringLiteral("InterpolatedCB"));
    FilterLbl->setObjectName(QStringLiteral("FilterLbl"));
    FilterCB->setObjectName(QStringLiteral("FilterCB"));
    DestFormatLbl->setObjectName(QStringLiteral("DestFormatLbl"));
    DestFormatCB->setObjectName(QStringLiteral("DestFormatCB"));

    auto *grid = new QGridLayout;
    grid->addWidget(WidthLbl, 0, 0);
    grid->addWidget(WidthFld, 0, 1);
    grid->addWidget(HeightLbl, 1, 0);
    grid->addWidget(HeightFld, 1, 1);
    grid->addWidget(InterpolatedCB, 2, 0, 1, 2);
    grid->addWidget(FilterLbl, 3, 0);
    grid->addWidget(FilterCB, 3, 1);
    grid->addWidget(DestFormatLbl, 4, 0);
    grid->addWidget(DestFormatCB, 4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(EditorDialogButtons(*this));

    connect(InterpolatedCB, &QCheckBox::clicked, this, &TResizeForm::InterpolatedCBClick);
    FilterCB->setCurrentIndex(0);
    InterpolatedCBClick();
    EndEditorDialog(*this, QSize(224, 252));
}

void TResizeForm::InterpolatedCBClick()
{
    const bool on = InterpolatedCB->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(FilterCB), static_cast<QWidget *>(FilterLbl),
                       static_cast<QWidget *>(DestFormatCB), static_cast<QWidget *>(DestFormatLbl)})
        w->setEnabled(on);
}

} // namespace vistrola
