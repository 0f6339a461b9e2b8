#include "editor/poptform.h"
#include "editor/dialogstyle.h"
#include "editor/updown.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vistrola {

TPrintOptionForm::TPrintOptionForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintOptionForm"));
    BeginEditorDialog(*this, tr("打印选项"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QButtonGroup(this);
    const auto radio = [&](const char *name, const QString &caption) {
        QRadioButton *b = AddDialogRadio(*this, *group, *layout, name, caption);
        connect(b, &QRadioButton::clicked, this, &TPrintOptionForm::RBClick);
        return b;
    };
    FullPageRB = radio("FullPageRB", tr("整页 (保持纵宽比)(&P)"));
    OriginalSizeRB = radio("OriginalSizeRB", tr("原始大小 (根据图像分辨率)(&O)"));
    StetchToPageRB = radio("StetchToPageRB", tr("拉伸到页面(忽略纵宽比)(&S)"));
    SpecificWidthRB = radio("SpecificWidthRB", tr("指定宽度 (保持纵宽比)(&W)"));
    SpecificHeightRB = radio("SpecificHeightRB", tr("指定高度 (保持纵宽比)(&H)"));
    SpecificWidthAndHeightRB = radio("SpecificWidthAndHeightRB", tr("指定宽度和高度 (忽略纵宽比)(&A)"));
    FullPageRB->setChecked(true);

    auto *grid = new QGridLayout;
    const auto size = [&](const char *lblName, const char *fldName, const char *udName, const QString &caption,
                          int position, int row, QLabel *&label, QLineEdit *&field, TUpDown *&updown) {
        label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(lblName));
        field = new QLineEdit(QString::number(position), this);
        field->setObjectName(QString::fromLatin1(fldName));
        field->setMaximumWidth(60);
        updown = new TUpDown(1, 24, position, this);
        updown->setObjectName(QString::fromLatin1(udName));
        updown->setAssociate(field);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(updown, row, 2);
    };
    size("WidthLbl", "WidthFld", "WidthUpDown", tr("宽度 (英寸)"), 5, 0, WidthLbl, WidthFld, WidthUpDown);
    size("HeightLbl", "HeightFld", "HeightUpDown", tr("高度 (英寸)"), 3, 1, HeightLbl, HeightFld, HeightUpDown);
    grid->setColumnStretch(3, 1);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(EditorDialogButtons(*this));
    RBClick();
    EndEditorDialog(*this, QSize(364, 259));
}

void TPrintOptionForm::RBClick()
{
    const bool width = SpecificWidthRB->isChecked() || SpecificWidthAndHeightRB->isChecked();
    const bool height = SpecificHeightRB->isChecked() || SpecificWidthAndHeightRB->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(WidthLbl), static_cast<QWidget *>(WidthFld), static_cast<QWidget *>(WidthUpDown)})
        w->setEnabled(width);
    for (QWidget *w : {static_cast<QWidget *>(HeightLbl), static_cast<QWidget *>(HeightFld), static_cast<QWidget *>(HeightUpDown)})
        w->setEnabled(height);
}

PrintMode TPrintOptionForm::ChosenMode() const
{
    const std::pair<QRadioButton *, PrintMode> order[] = {
        {FullPageRB, PrintMode::FullPage},
        {OriginalSizeRB, PrintMode::ActualSize},
        {StetchToPageRB, PrintMode::StretchToPage},
        {SpecificWidthRB, PrintMode::GivenWidth},
        {SpecificHeightRB, PrintMode::GivenHeight},
        {SpecificWidthAndHeightRB, PrintMode::GivenWidthHeight},
    };
    for (const auto &[button, mode] : order) {
        if (button->isChecked())
            return mode;
    }
    return PrintMode::FullPage;
}

} // namespace vistrola
