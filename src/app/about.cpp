#include "app/about.h"

#include "widgets/appsetup.h"
#include "widgets/uiservices.h"
#include "model/utilfuncs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vistrola {

namespace {

const char *const kNotice = QT_TRANSLATE_NOOP(
    "vistrola::TfrmAbout",
    "Vistrola 专业版把您的数码照片制作成可以在家用影碟机上播放的视频 CD（VCD）和超级视频 CD（SVCD）。\n\n"
    "把照片整理成相册，为每个相册配上背景音乐，为每张照片选择转换效果、显示时间和照片文字，"
    "设计光盘菜单，在屏幕上预览，然后刻录光盘、生成 CUE/BIN 光盘映像文件或把相册导出为 MPEG 文件。\n\n"
    "本程序按“原样”提供，不附带任何明示或暗示的保证。刻录前请先预览并检查光盘映像。");

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("关于"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(AppIcon().pixmap(64, 64));
    imgIcon->setAlignment(Qt::AlignTop);

    lblTitle = new QLabel(kAppTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblVersion = new QLabel(QStringLiteral("V") + VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    txtNotice = new QPlainTextEdit(tr(kNotice), this);
    txtNotice->setObjectName(QStringLiteral("txtNotice"));
    txtNotice->setReadOnly(true);
    txtNotice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtNotice->setMinimumSize(380, 140);

    btnOK = new QPushButton(tr("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->addWidget(imgIcon, 0, 0, 2, 1);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(txtNotice, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setFixedSize(sizeHint());
}

} // namespace vistrola
