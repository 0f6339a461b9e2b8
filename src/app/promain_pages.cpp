// Pages 2 (the album's default transition) and 3 (the album's options): moving their values
// between the controls and the album, and their commands.

#include "app/controlanimation.h"
#include "app/paintsurface.h"
#include "app/photolistmodel.h"
#include "app/promain.h"
#include "app/uiservices.h"
#include "fx/fx_ani.h"
#include "fx/fx_choice.h"
#include "model/datapaths.h"
#include "model/numeric.h"
#include "model/utilfuncs.h"
#include "render/albumtiming.h"
#include "render/photoframe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSlider>
#include <QSpinBox>

namespace vistrola {

void TfrmProMain::setInputBackground(QWidget *w, bool white)
{
    QPalette p = w->palette();
    const QColor base = white ? QColor(Qt::white) : w->palette().color(QPalette::Active, QPalette::Window);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, base);
    w->setPalette(p);
}

void TfrmProMain::LoadAlbumPages(const TAlbum &album)
{
    loadingPages_ = true;
    rsdTransitionSpeed->setValue(album.TransitionSpeed);
    int row = -1;
    for (int i = 0; i < lsbTransitionStyle->count(); ++i) {
        if (lsbTransitionStyle->item(i)->text().compare(album.TransitionStyle, Qt::CaseInsensitive) == 0) {
            row = i;
            break;
        }
    }
    lsbTransitionStyle->setCurrentRow(row);
    if (row < 0)
        lsbTransitionStyle->clearSelection();
    else
        lsbTransitionStyle->scrollToItem(lsbTransitionStyle->item(row));
    rseTileCount->setValue(album.TileCount);
    rsePhotoDelay->setValue(album.PhotoDelay);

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
    loadingPages_ = false;
}

void TfrmProMain::StoreAlbumPages(TAlbum &album)
{
    // A style or position the lists do not know (a file from elsewhere) stays as it was.
    if (QListWidgetItem *item = lsbTransitionStyle->currentItem(); item && item->isSelected())
        album.TransitionStyle = item->text();
    album.TransitionSpeed = rsdTransitionSpeed->value();
    album.PhotoDelay = rsePhotoDelay->value();
    album.TileCount = rseTileCount->value();
    album.StretchScreen = chkStretch->isChecked();
    if (const int kind = checkedPhotoTextType(); kind > 0)
        album.PhotoTextType = kind;
    album.PhotoText = txtPhotoText->text();
    if (cmbPhotoTextPosition->currentIndex() >= 0)
        album.PhotoText_Position = cmbPhotoTextPosition->currentIndex();
    album.PhotoText_Font = sampleFont_;
    album.AutoSynchronize = chkAutoSynchronize->isChecked();
    album.AutoLoop = chkAutoLoop->isChecked();
}

PhotoDefaults TfrmProMain::CurrentPhotoDefaults() const
{
    PhotoDefaults d;
    if (QListWidgetItem *item = lsbTransitionStyle->currentItem(); item && item->isSelected())
        d.TransitionStyle = item->text();
    else if (project_->SelectedAlbum)
        d.TransitionStyle = project_->SelectedAlbum->TransitionStyle;
    d.TransitionSpeed = rsdTransitionSpeed->value();
    d.TileCount = rseTileCount->value();
    d.PhotoDelay = rsePhotoDelay->value();
    d.PhotoText = txtPhotoText->text();
    d.PhotoText_Position = std::max(cmbMyTextPosition->currentIndex(), 0);
    d.PhotoText_Font = sampleFont_;
    return d;
}

int TfrmProMain::checkedPhotoTextType() const
{
    return grpPhotoTextType->checkedId();
}

void TfrmProMain::updatePhotoTextEnabling()
{
    const bool text = rdbPhotoTextType1->isChecked();
    txtPhotoText->setEnabled(text);
    setInputBackground(txtPhotoText, text);
}

void TfrmProMain::PhotoTextTypeClick()
{
    updatePhotoTextEnabling();
    // The per-photo caption box follows the kind at once.
    if (panelRow_.isValid())
        setPhotoPanelCaption(photoModel_->row(panelRow_.row()).photo);
}

void TfrmProMain::setSampleFont(const TFont &font)
{
    sampleFont_ = font;
    lblSample->setFont(ToQFont(font));
    QPalette p = lblSample->palette();
    const QColor color = ToQColor(font.Color);
    p.setColor(QPalette::WindowText, color);
    // Light caption colours are shown on grey so the sample stays readable.
    p.setColor(QPalette::Window, color.lightness() > 200 ? QColor(96, 96, 96) : QColor(Qt::white));
    lblSample->setPalette(p);
}

void TfrmProMain::btnSetFontClick()
{
    if (const std::optional<TFont> font = services_->chooseFont(this, sampleFont_))
        setSampleFont(*font);
}

void TfrmProMain::btnApplyTransitionToAllClick()
{
    const PhotoDefaults d = CurrentPhotoDefaults();
    for (int i = 0; i < photoModel_->rowCount(); ++i) {
        TPhoto p = photoModel_->row(i).photo;
        p.TransitionStyle = d.TransitionStyle;
        p.TransitionSpeed = d.TransitionSpeed;
        p.PhotoDelay = d.PhotoDelay;
        p.TileCount = d.TileCount;
        photoModel_->setPhoto(i, p);
    }
    services_->info(this, QStringLiteral("成功应用当前转换风格到所有照片中。"));
}

void TfrmProMain::btnApplyPhotoTextToAllClick()
{
    const QString text = txtPhotoText->text();
    const int position = cmbPhotoTextPosition->currentIndex();
    for (int i = 0; i < photoModel_->rowCount(); ++i) {
        TPhoto p = photoModel_->row(i).photo;
        p.PhotoText = text;
        if (position >= 0)
            p.PhotoText_Position = position;
        p.PhotoText_Font = sampleFont_;
        photoModel_->setPhoto(i, p);
    }
    services_->info(this, QStringLiteral("成功应用当前字幕到所有照片中。"));
}

void TfrmProMain::AutoSynchronizeChanged()
{
    const bool sync = chkAutoSynchronize->isChecked();
    if (sync)
        txtVideoLength->setText(txtAudioLength->text());
    for (QWidget *w : std::initializer_list<QWidget *>{rsdTransitionSpeed, rseMyTransitionSpeed, rsePhotoDelay, rseMyPhotoDelay})
        w->setEnabled(!sync);
    for (QWidget *w : std::initializer_list<QWidget *>{rseMyTransitionSpeed, rsePhotoDelay, rseMyPhotoDelay})
        setInputBackground(w, !sync);
}

void TfrmProMain::RecalculateLengths()
{
    btnReCalculate->setEnabled(false);
    StoreSelectedAlbum();
    if (const TAlbum *album = project_->SelectedAlbum) {
        txtAudioLength->setText(TimeText(album->TotalAudioLength));
        txtVideoLength->setText(TimeText(AlbumVideoLength(*album, rdbAutoNTSC->isChecked(), chkTransitionTime->isChecked())));
    }
    btnReCalculate->setEnabled(true);
}

void TfrmProMain::pclMainChange(int index)
{
    if (index == 2)
        btnPlayClick();
}

void TfrmProMain::rsdTransitionSpeedReleased()
{
    btnPlayClick();
}

bool TfrmProMain::composeSamplePicture(const QLabel &source, QImage &frame) const
{
    // The picture goes through the same composition as every photo, by way of a file.
    const QString path = WorkDir() + QStringLiteral("~tmp.bmp");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !source.pixmap().toImage().save(&file, "BMP") || !file.commit())
        return false;
    return LoadPhotoFrame(path, ptbTransition->width(), ptbTransition->height(), frame, chkStretch->isChecked());
}

void TfrmProMain::btnPlayClick()
{
    if (!btnPlay->isEnabled())
        return;
    btnPlay->setEnabled(false);
    sampleAbort_ = false;

    TkfxAnimation animation;
    TkfxBitmap from, to;
    animation.SetTime(int(Round(4.0L / std::max(rsdTransitionSpeed->value(), 1) * 1000)));

    ptbTransition->show();
    imgTransition1->hide();
    QImage &surface = ptbTransition->picture();
    QImage frame;
    if (composeSamplePicture(*imgTransition2, frame)) {
        from.Assign(frame);
        from.Draw(surface, 0, 0);
        ptbTransition->update();
    }
    if (composeSamplePicture(*imgTransition1, frame))
        to.Assign(frame);
    animation.SetStartFrame(&from);
    animation.SetEndFrame(&to);
    ChooseTransition(animation, CurrentPhotoDefaults().TransitionStyle, rseTileCount->value(),
                     TkfxTileRule::RandomForRandomChoice);

    // Shown about every 15 ms while the window handles its events (see PlayOnSurface).
    PlayOnSurface(animation, *ptbTransition, &sampleAbort_);
    if (!to.IsEmpty()) {
        to.Draw(surface, 0, 0);
        ptbTransition->update();
    }

    btnPlay->setEnabled(true);
    emit transitionSamplePlayed(animation.LastEffectName());
}

} // namespace vistrola
