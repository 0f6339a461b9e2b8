#include "app/optionspage.h"

#include "widgets/appsetup.h"
#include "widgets/pagecontrols.h"
#include "app/pagehost.h"
#include "app/photolistmodel.h"
#include "widgets/uiservices.h"
#include "model/utilfuncs.h"
#include "render/albumtiming.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vistrola {

TOptionsPage::TOptionsPage(PageHost &host, PhotoListModel &photos, QWidget *parent) : QWidget(parent), host_(host), photos_(photos)
{
    setObjectName(QStringLiteral("tabOptions"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageHeader(this, tr(">>>仅为当前相册的选项:")));

    chkAutoLoop = named(new QCheckBox(tr("自动循环播放该相册，直到手动停止。"), this), "chkAutoLoop");
    chkStretch = named(new QCheckBox(tr("拉伸照片到全屏幕。"), this), "chkStretch");
    layout->addWidget(chkAutoLoop);
    layout->addWidget(chkStretch);
    layout->addWidget(buildSynchronize());

    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(buildCaptionKinds(), 3);
    captionRow->addWidget(buildCaptionFont(), 2);
    layout->addLayout(captionRow);

    auto *applyRow = new QHBoxLayout;
    btnApplyPhotoTextToAll = named(new QPushButton(tr("应用到所有照片"), this), "btnApplyPhotoTextToAll");
    applyRow->addWidget(btnApplyPhotoTextToAll);
    applyRow->addStretch(1);
    layout->addLayout(applyRow);
    layout->addStretch(1);

    setSampleFont(TFont());
    updatePhotoTextEnabling();

    connect(chkStretch, &QCheckBox::toggled, this, &TOptionsPage::stretchScreenChanged);
    connect(btnApplyPhotoTextToAll, &QPushButton::clicked, this, &TOptionsPage::btnApplyPhotoTextToAllClick);
    connect(btnSetFont, &QPushButton::clicked, this, &TOptionsPage::btnSetFontClick);
    connect(btnReCalculate, &QPushButton::clicked, this, &TOptionsPage::RecalculateLengths);
    connect(chkAutoSynchronize, &QCheckBox::clicked, this, &TOptionsPage::AutoSynchronizeChanged);
    connect(grpPhotoTextType, &QButtonGroup::idClicked, this, &TOptionsPage::PhotoTextTypeClick);
}

QWidget *TOptionsPage::buildSynchronize()
{
    auto *sync = named(new QGroupBox(this), "grpSynchronize");
    auto *sg = new QGridLayout(sync);
    chkAutoSynchronize = named(new QCheckBox(tr("自动同步当前相册的音频和视频:"), sync), "chkAutoSynchronize");
    txtVideoLength = named(new QLineEdit(QStringLiteral("00:00:00"), sync), "txtVideoLength");
    txtAudioLength = named(new QLineEdit(QStringLiteral("00:00:00"), sync), "txtAudioLength");
    for (QLineEdit *e : {txtVideoLength, txtAudioLength}) {
        e->setReadOnly(true);
        e->setMaximumWidth(110);
        e->setAlignment(Qt::AlignCenter);
    }
    auto *standard = named(new QWidget(sync), "pnlTvStandard");
    auto *sl = new QHBoxLayout(standard);
    sl->setContentsMargins(0, 0, 0, 0);
    rdbAutoNTSC = named(new QRadioButton(QStringLiteral("NTSC"), standard), "rdbAutoNTSC");
    rdbAutoPAL = named(new QRadioButton(QStringLiteral("PAL"), standard), "rdbAutoPAL");
    rdbAutoNTSC->setChecked(true);
    sl->addWidget(rdbAutoNTSC);
    sl->addWidget(rdbAutoPAL);
    chkTransitionTime = named(new QCheckBox(tr("不包含转换时间。"), sync), "chkTransitionTime");
    btnReCalculate = named(new QPushButton(ThemeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload), tr("重新计算"), sync),
                           "btnReCalculate");
    sg->addWidget(chkAutoSynchronize, 0, 0, 1, 5);
    sg->addWidget(new QLabel(tr("视频长度:"), sync), 1, 0);
    sg->addWidget(txtVideoLength, 1, 1);
    sg->addWidget(new QLabel(tr("音频长度:"), sync), 1, 2);
    sg->addWidget(txtAudioLength, 1, 3);
    sg->addWidget(standard, 2, 0, 1, 2);
    sg->addWidget(chkTransitionTime, 2, 2, 1, 2);
    sg->addWidget(btnReCalculate, 2, 4);
    sg->setColumnStretch(5, 1);
    return sync;
}

QWidget *TOptionsPage::buildCaptionKinds()
{
    auto *kinds = named(new QGroupBox(tr("照片文字:"), this), "grpPhotoText");
    auto *kg = new QGridLayout(kinds);
    rdbPhotoTextType1 = named(new QRadioButton(tr("文字:"), kinds), "rdbPhotoTextType1");
    rdbPhotoTextType2 = named(new QRadioButton(tr("照片日期"), kinds), "rdbPhotoTextType2");
    rdbPhotoTextType3 = named(new QRadioButton(tr("带扩展名的照片文件名"), kinds), "rdbPhotoTextType3");
    rdbPhotoTextType4 = named(new QRadioButton(tr("不带扩展名的照片文件名"), kinds), "rdbPhotoTextType4");
    rdbPhotoTextType5 = named(new QRadioButton(tr("在数码照片文件中包含照片注释。"), kinds), "rdbPhotoTextType5");
    grpPhotoTextType = named(new QButtonGroup(this), "grpPhotoTextType");
    int id = 1;
    for (QRadioButton *r : {rdbPhotoTextType1, rdbPhotoTextType2, rdbPhotoTextType3, rdbPhotoTextType4, rdbPhotoTextType5})
        grpPhotoTextType->addButton(r, id++);
    rdbPhotoTextType1->setChecked(true);
    txtPhotoText = named(new QLineEdit(kinds), "txtPhotoText");
    kg->addWidget(rdbPhotoTextType1, 0, 0);
    kg->addWidget(txtPhotoText, 0, 1);
    kg->addWidget(rdbPhotoTextType2, 1, 0, 1, 2);
    kg->addWidget(rdbPhotoTextType3, 2, 0, 1, 2);
    kg->addWidget(rdbPhotoTextType4, 3, 0, 1, 2);
    kg->addWidget(rdbPhotoTextType5, 4, 0, 1, 2);
    kg->setColumnStretch(1, 1);
    return kinds;
}

QWidget *TOptionsPage::buildCaptionFont()
{
    auto *font = named(new QGroupBox(tr("文字字体:"), this), "grpTextFont");
    auto *fg = new QGridLayout(font);
    lblSample = named(new QLabel(tr("示例"), font), "lblSample");
    lblSample->setFrameShape(QFrame::StyledPanel);
    lblSample->setFrameShadow(QFrame::Sunken);
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumSize(160, 60);
    lblSample->setAutoFillBackground(true);
    btnSetFont = named(new QPushButton(tr("设置字体和颜色..."), font), "btnSetFont");
    cmbPhotoTextPosition = named(new QComboBox(font), "cmbPhotoTextPosition");
    cmbPhotoTextPosition->addItems(captionPositions());
    fg->addWidget(lblSample, 0, 0, 1, 2);
    fg->addWidget(btnSetFont, 1, 0, 1, 2);
    fg->addWidget(new QLabel(tr("文字位置:"), font), 2, 0);
    fg->addWidget(cmbPhotoTextPosition, 2, 1);
    return font;
}

// ---- the album's values -------------------------------------------------------------------------

void TOptionsPage::LoadAlbum(const TAlbum &album)
{
    chkStretch->setChecked(album.StretchScreen);
    if (QAbstractButton *kind = grpPhotoTextType->button(album.PhotoTextType))
        kind->setChecked(true);
    updatePhotoTextEnabling();
    txtPhotoText->setText(album.PhotoText);
    const bool positionKnown = album.PhotoText_Position >= 0 && album.PhotoText_Position < cmbPhotoTextPosition->count();
    cmbPhotoTextPosition->setCurrentIndex(positionKnown ? album.PhotoText_Position : -1);
    setSampleFont(album.PhotoText_Font);

    chkAutoSynchronize->setChecked(album.AutoSynchronize);
    chkAutoLoop->setChecked(album.AutoLoop);
}

void TOptionsPage::StoreAlbum(TAlbum &album) const
{
    album.StretchScreen = chkStretch->isChecked();
    if (const int kind = PhotoTextType(); kind > 0)
        album.PhotoTextType = kind;
    album.PhotoText = txtPhotoText->text();
    if (cmbPhotoTextPosition->currentIndex() >= 0)
        album.PhotoText_Position = cmbPhotoTextPosition->currentIndex();
    album.PhotoText_Font = sampleFont_;
    album.AutoSynchronize = chkAutoSynchronize->isChecked();
    album.AutoLoop = chkAutoLoop->isChecked();
}

void TOptionsPage::fillDefaults(PhotoDefaults &d) const
{
    d.PhotoText = txtPhotoText->text();
    d.PhotoText_Font = sampleFont_;
    // The album's position, not the per-photo box's: that box may still show a photo of another
    // album or project.
    if (cmbPhotoTextPosition->currentIndex() >= 0)
        d.PhotoText_Position = cmbPhotoTextPosition->currentIndex();
    else if (const TAlbum *album = host_.project().SelectedAlbum)
        d.PhotoText_Position = album->PhotoText_Position;
}

int TOptionsPage::PhotoTextType() const
{
    return grpPhotoTextType->checkedId();
}

void TOptionsPage::setListCommandsEnabled(bool enabled)
{
    btnReCalculate->setEnabled(enabled);
}

// ---- caption ------------------------------------------------------------------------------------

void TOptionsPage::updatePhotoTextEnabling()
{
    const bool text = rdbPhotoTextType1->isChecked();
    txtPhotoText->setEnabled(text);
    setInputBackground(txtPhotoText, text);
}

void TOptionsPage::PhotoTextTypeClick()
{
    updatePhotoTextEnabling();
    emit photoTextTypeClicked();
}

void TOptionsPage::setSampleFont(const TFont &font)
{
    sampleFont_ = font;
    showFontSample(lblSample, font);
}

void TOptionsPage::btnSetFontClick()
{
    if (const std::optional<TFont> font = host_.services().chooseFont(this, sampleFont_))
        setSampleFont(*font);
}

void TOptionsPage::btnApplyPhotoTextToAllClick()
{
    const QString text = txtPhotoText->text();
    const int position = cmbPhotoTextPosition->currentIndex();
    for (int i = 0; i < photos_.rowCount(); ++i) {
        TPhoto p = photos_.row(i).photo;
        p.PhotoText = text;
        if (position >= 0)
            p.PhotoText_Position = position;
        p.PhotoText_Font = sampleFont_;
        photos_.setPhoto(i, p);
    }
    emit appliedToAllPhotos();
    host_.services().info(this, tr("成功应用当前字幕到所有照片中。"));
}

// ---- timing -------------------------------------------------------------------------------------

void TOptionsPage::AutoSynchronizeChanged()
{
    const bool sync = chkAutoSynchronize->isChecked();
    if (sync)
        txtVideoLength->setText(txtAudioLength->text());
    emit synchronizeChanged(sync);
}

void TOptionsPage::RecalculateLengths()
{
    btnReCalculate->setEnabled(false);
    host_.StoreSelectedAlbum();
    if (const TAlbum *album = host_.project().SelectedAlbum) {
        txtAudioLength->setText(TimeText(album->TotalAudioLength));
        txtVideoLength->setText(TimeText(AlbumVideoLength(*album, rdbAutoNTSC->isChecked(), chkTransitionTime->isChecked())));
    }
    btnReCalculate->setEnabled(true);
}

void TOptionsPage::ShowLengths(std::int64_t audioSeconds)
{
    TAlbum listed;
    listed.Photos.reserve(photos_.rows().size());
    for (const PhotoRow &row : photos_.rows())
        listed.Photos.push_back(std::make_unique<TPhoto>(row.photo));
    txtAudioLength->setText(TimeText(audioSeconds));
    txtVideoLength->setText(TimeText(AlbumVideoLength(listed, rdbAutoNTSC->isChecked(), chkTransitionTime->isChecked())));
}

} // namespace vistrola
