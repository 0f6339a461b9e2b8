#include "production/ui/discmenudialog.h"

#include "widgets/appsetup.h"
#include "widgets/colorbox.h"
#include "widgets/pagecontrols.h"
#include "widgets/uiservices.h"
#include "model/datapaths.h"
#include "model/project.h"
#include "model/utilfuncs.h"
#include "production/menu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <memory>

namespace vistrola {

namespace {

constexpr int kPreviewWidth = 352;
constexpr int kPreviewHeight = 240;
const int kIconChoices[] = {2, 4, 6};

TColorBox *colorBox(QWidget *parent, const char *name, TColor color)
{
    auto *c = named(new TColorBox(parent), name);
    c->setColor(color);
    return c;
}

} // namespace

TfrmDiscMenu::TfrmDiscMenu(Project &project, UiServices &services, QWidget *parent)
    : QDialog(parent), project_(project), services_(services), openedBGImage_(project.DiscMenuBGImage)
{
    setObjectName(QStringLiteral("frmDiscMenu"));
    setWindowTitle(tr("光盘菜单设计器"));

    // The preview in a sunken panel, with the page buttons under it.
    auto *panel = named(new QFrame(this), "pnlDiscMenu");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    imgDiscMenu = named(new QLabel(panel), "imgDiscMenu");
    imgDiscMenu->setFixedSize(kPreviewWidth, kPreviewHeight);
    preview_ = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    preview_.fill(Qt::black);
    imgDiscMenu->setPixmap(QPixmap::fromImage(preview_));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(imgDiscMenu);

    btnPrevious = named(new QPushButton(tr("<< 上一步"), this), "btnPrevious");
    btnNext = named(new QPushButton(tr("下一步 >>"), this), "btnNext");
    btnPrevious->setEnabled(false);
    btnNext->setEnabled(false);
    auto *pages = new QHBoxLayout;
    pages->addStretch(1);
    pages->addWidget(btnPrevious);
    pages->addWidget(btnNext);
    pages->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addWidget(panel);
    left->addLayout(pages);
    left->addStretch(1);

    // The menu's look.
    auto *group = named(new QGroupBox(tr("菜单选项(&M):"), this), "grpMenuOptions");
    cmbDiscMenuPageIcons = named(new QComboBox(group), "cmbDiscMenuPageIcons");
    for (int k : kIconChoices)
        cmbDiscMenuPageIcons->addItem(QString::number(k), k);
    cmbDiscMenuPageIcons->setCurrentIndex(cmbDiscMenuPageIcons->findData(project_.DiscMenuPageIcons));
    ccbDiscMenuBGColor = colorBox(group, "ccbDiscMenuBGColor", project_.DiscMenuBGColor);
    ccbDiscMenuTextColor = colorBox(group, "ccbDiscMenuTextColor", project_.DiscMenuTextColor);
    ccbDiscMenuFrameColor = colorBox(group, "ccbDiscMenuFrameColor", project_.DiscMenuFrameColor);
    auto *form = new QFormLayout(group);
    form->addRow(tr("帧数:"), cmbDiscMenuPageIcons);
    form->addRow(tr("背景颜色:"), ccbDiscMenuBGColor);
    form->addRow(tr("文字颜色:"), ccbDiscMenuTextColor);
    form->addRow(tr("框颜色:"), ccbDiscMenuFrameColor);

    auto *StaticText1 = named(new QLabel(tr("提示: 如果你想使用背景颜色，背景图像对象必须是空的。"), this), "StaticText1");
    StaticText1->setWordWrap(true);

    txtDiscMenuBGImage = named(new QLineEdit(project_.DiscMenuBGImage, this), "txtDiscMenuBGImage");
    QAction *browse = txtDiscMenuBGImage->addAction(ThemeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton),
                                                    QLineEdit::TrailingPosition);
    browse->setObjectName(QStringLiteral("actDiscMenuBGImage"));
    browse->setToolTip(tr("浏览文件..."));
    btnApply = named(new QPushButton(tr("应用"), this), "btnApply");
    auto *imageRow = new QHBoxLayout;
    imageRow->addWidget(txtDiscMenuBGImage, 1);
    imageRow->addWidget(btnApply);

    auto *right = new QVBoxLayout;
    right->addWidget(group);
    right->addWidget(StaticText1);
    right->addStretch(1);
    // The picture's path gets the dialog's whole width.
    imageRow->insertWidget(0, new QLabel(tr("背景图像:"), this));

    chkNoMenu = named(new QCheckBox(tr("不创建光盘菜单以及接连播放相册。"), this), "chkNoMenu");
    chkNoMenu->setChecked(project_.NoDiscMenu);
    btnOK = named(new QPushButton(tr("确定"), this), "btnOK");
    btnCancel = named(new QPushButton(tr("取消"), this), "btnCancel");
    btnOK->setDefault(true);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkNoMenu);
    bottom->addStretch(1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);

    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(8);
    top->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(imageRow);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(579, 354);

    connect(btnApply, &QPushButton::clicked, this, &TfrmDiscMenu::RefreshMenuDialog);
    connect(btnPrevious, &QPushButton::clicked, this, &TfrmDiscMenu::btnPreviousClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmDiscMenu::btnNextClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbDiscMenuPageIcons, &QComboBox::currentIndexChanged, this, &TfrmDiscMenu::settingChanged);
    for (TColorBox *c : {ccbDiscMenuBGColor, ccbDiscMenuTextColor, ccbDiscMenuFrameColor})
        connect(c, &TColorBox::colorChanged, this, &TfrmDiscMenu::settingChanged);
    connect(browse, &QAction::triggered, this, &TfrmDiscMenu::browseBGImage);
    connect(&watcher_, &QFutureWatcher<Rendered>::finished, this, &TfrmDiscMenu::previewRendered);

    RefreshMenuDialog();
}

TfrmDiscMenu::~TfrmDiscMenu()
{
    // A drawing still running works on its own copy of the project; its result is dropped.
    watcher_.disconnect(this);
}

void TfrmDiscMenu::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == txtDiscMenuBGImage) {
        RefreshMenuDialog();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmDiscMenu::reject()
{
    project_.DiscMenuBGImage = openedBGImage_;
    QDialog::reject();
}

bool TfrmDiscMenu::noMenuChecked() const
{
    return chkNoMenu->isChecked();
}

void TfrmDiscMenu::RefreshMenuDialog()
{
    QString image = txtDiscMenuBGImage->text();
    if (!image.isEmpty()) {
        if (image.contains(QLatin1Char('"'))) {
            image = UnquotedFileName(image);
            txtDiscMenuBGImage->setText(image);
        }
        if (!image.isEmpty() && !QFileInfo(image).isFile()) {
            services_.message(this, MsgIcon::NoIcon, tr("错误"),
                              tr("Sorry, the background image file you specify does not exists."), QMessageBox::Ok);
            image.clear();
        }
        txtDiscMenuBGImage->setText(image);
    }
    project_.DiscMenuBGColor = ccbDiscMenuBGColor->color();
    project_.DiscMenuFrameColor = ccbDiscMenuFrameColor->color();
    project_.DiscMenuTextColor = ccbDiscMenuTextColor->color();
    project_.DiscMenuBGImage = image;
    // A count the box does not offer (from a file made elsewhere) stays as stored until one is
    // chosen; the menu draws it as 4.
    if (cmbDiscMenuPageIcons->currentIndex() >= 0)
        project_.DiscMenuPageIcons = cmbDiscMenuPageIcons->currentData().toInt();

    const int pages = MenuPageCount(project_);
    btnPrevious->setEnabled(page_ >= 2);
    btnNext->setEnabled(page_ < pages);
    renderPreview();
}

void TfrmDiscMenu::btnPreviousClick()
{
    page_ = std::max(1, page_ - 1);
    RefreshMenuDialog();
}

void TfrmDiscMenu::btnNextClick()
{
    page_ = std::min(page_ + 1, std::max(1, MenuPageCount(project_)));
    RefreshMenuDialog();
}

void TfrmDiscMenu::settingChanged()
{
    if (!isVisible())
        return;
    page_ = 1;
    RefreshMenuDialog();
}

void TfrmDiscMenu::browseBGImage()
{
    const QString current = txtDiscMenuBGImage->text().trimmed();
    const QString dir = !current.isEmpty() && QFileInfo(QFileInfo(current).absolutePath()).isDir()
                            ? QFileInfo(current).absolutePath()
                            : DataDir() + QStringLiteral("bg_images");
    const QStringList files = services_.openFileNames(this, tr("背景图像"), dir,
                                                      tr("所有图像文件 |*.bmp;*.gif;*.jpg"), false);
    if (files.isEmpty())
        return;
    txtDiscMenuBGImage->setText(files.constFirst());
    // A picture chosen in the dialog is a finished choice: show it at once.
    RefreshMenuDialog();
}

void TfrmDiscMenu::renderPreview()
{
    if (watcher_.isRunning()) {
        renderAgain_ = true;
        return;
    }
    std::shared_ptr<const Project> copy(project_.Clone());
    const int page = page_;
    watcher_.setFuture(QtConcurrent::run([copy, page] {
        Rendered r;
        r.picture = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
        r.ok = RenderMenuPage(*copy, page, r.picture, &r.error);
        return r;
    }));
}

void TfrmDiscMenu::previewRendered()
{
    if (renderAgain_) {
        // The settings changed while this page was drawn: only the newest drawing is shown.
        renderAgain_ = false;
        renderPreview();
        return;
    }
    const Rendered r = watcher_.result();
    if (r.ok) {
        preview_ = r.picture;
        imgDiscMenu->setPixmap(QPixmap::fromImage(preview_));
    } else {
        services_.message(this, MsgIcon::Error, kAppTitle, kMenuPictureError, QMessageBox::Ok, r.error);
    }
    emit previewShown(r.ok);
}

} // namespace vistrola
