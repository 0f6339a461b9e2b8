#include "production/ui/advancedoptions.h"

#include "widgets/pagecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrola {

namespace {

QSlider *slider(QWidget *parent, const char *name, int lo, int hi, int value)
{
    auto *s = named(new QSlider(Qt::Horizontal, parent), name);
    s->setRange(lo, hi);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    s->setValue(std::clamp(value, lo, hi));
    return s;
}

// The slider's value beside it, kept up to date.
QLabel *valueLabel(QWidget *parent, QSlider *s)
{
    auto *l = new QLabel(QString::number(s->value()), parent);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(s, &QSlider::valueChanged, l, [l](int v) { l->setText(QString::number(v)); });
    return l;
}

QComboBox *list(QWidget *parent, const char *name, const QStringList &items, int index)
{
    auto *c = named(new QComboBox(parent), name);
    c->addItems(items);
    c->setCurrentIndex(std::clamp(index, 0, int(items.size()) - 1));
    return c;
}

} // namespace

TfrmAdvancedOptions::TfrmAdvancedOptions(const AdvancedOptions &o, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdvancedOptions"));
    setWindowTitle(tr("高级选项"));

    auto *grpQuant = new QGroupBox(tr(" 图像数据量化因素:"), this);
    rsdquantisation = slider(grpQuant, "rsdquantisation", 1, 31, o.Quantisation);
    lblQuantisationValue = valueLabel(grpQuant, rsdquantisation);
    auto *quant = new QGridLayout(grpQuant);
    quant->addWidget(rsdquantisation, 0, 0, 1, 3);
    quant->addWidget(lblQuantisationValue, 0, 3);
    quant->addWidget(new QLabel(tr("高质量"), grpQuant), 1, 0);
    quant->addWidget(new QLabel(tr("低质量"), grpQuant), 1, 2, Qt::AlignRight);
    quant->setColumnStretch(1, 1);

    auto *grpReduction = new QGroupBox(tr("最大量化减少:"), this);
    rsdquantisationReduction = slider(grpReduction, "rsdquantisationReduction", 0, 5, o.QuantisationReduction);
    lblReductionValue = valueLabel(grpReduction, rsdquantisationReduction);
    auto *reduction = new QHBoxLayout(grpReduction);
    reduction->addWidget(rsdquantisationReduction, 1);
    reduction->addWidget(lblReductionValue);

    cmb4x4 = list(this, "cmb4x4", {tr("1--高质量"), QStringLiteral("2"), QStringLiteral("3"), tr("4--高速度")},
                  o.Reduction4x4 - 1);
    cmb2x2 = list(this, "cmb2x2", {QStringLiteral("1--High Quality"), QStringLiteral("2"), QStringLiteral("3"), tr("4--高速度")},
                  o.Reduction2x2 - 1);
    cmbInterlace = list(this, "cmbInterlace", {tr("无"), tr("帧接帧"), tr("对象接对象")},
                        o.InterlaceMode);
    chkNoiseReduction = named(new QCheckBox(tr("使用图像减少嗓音。"), this), "chkNoiseReduction");
    chkNoiseReduction->setChecked(o.NoiseReduction != 0);

    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(tr("4x4 二次采样备选动作减少因素分析:"), this), 0, 0);
    lists->addWidget(cmb4x4, 0, 1);
    lists->addWidget(new QLabel(tr("2x2 二次采样备选动作减少因素分析:"), this), 1, 0);
    lists->addWidget(cmb2x2, 1, 1);
    lists->addWidget(new QLabel(tr("MPEG-2 隔行扫描模式:"), this), 2, 0);
    lists->addWidget(cmbInterlace, 2, 1);
    lists->setColumnStretch(1, 1);

    auto *tip = new QLabel(tr("提示: 低压缩标准，低量化和减少嗓音生成的电影质量较高，但 VCD 制作速度较慢，且输出的文件较大。"), this);
    tip->setWordWrap(true);

    auto *btnOK = named(new QPushButton(tr("确定"), this), "btnOK");
    auto *btnCancel = named(new QPushButton(tr("取消"), this), "btnCancel");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpQuant);
    layout->addWidget(grpReduction);
    layout->addLayout(lists);
    layout->addWidget(chkNoiseReduction);
    layout->addWidget(tip);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // At least the classic size; larger where this desktop's fonts need it.
    resize(sizeHint().expandedTo(QSize(510, 320)));
}

AdvancedOptions TfrmAdvancedOptions::options() const
{
    AdvancedOptions o;
    o.Quantisation = rsdquantisation->value();
    o.QuantisationReduction = rsdquantisationReduction->value();
    o.Reduction4x4 = cmb4x4->currentIndex() + 1;
    o.Reduction2x2 = cmb2x2->currentIndex() + 1;
    o.InterlaceMode = cmbInterlace->currentIndex();
    o.NoiseReduction = chkNoiseReduction->isChecked() ? 1 : 0;
    return o;
}

} // namespace vistrola
