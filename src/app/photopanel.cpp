/*
 * Builds the per-photo group box: a transition list, spin boxes for speed, delay and tile count, a
 * caption line with its position list, and a font sample with its button, laid out in two grid
 * rows. Load and Clear fill the controls while a loading counter is raised, so the change handlers
 * stay quiet; any other change emits edited, and Store copies the controls back into a TPhoto.
 * ShowCaption switches the caption box between an editable text of the photo's own and a read-only
 * derived text, and setSynchronized locks speed and delay.
 */
#include "app/photopanel.h"

#include "widgets/pagecontrols.h"
#include "fx/fx_effect.h"
#include "model/project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace vistrola {

TPhotoPanel::TPhotoPanel(QWidget *parent) : QGroupBox(tr("仅选定照片的选项(&O):"), parent)
{
    setObjectName(QStringLiteral("grpPhotoOptions"));
    auto *grid = new QGridLayout(this);
    cmbTransitionStyle = named(new QComboBox(this), "cmbTransitionStyle");
    cmbTransitionStyle->setMinimumContentsLength(14);
    // 56 entries: a scrolling list of 20 rows, not a menu over the whole screen (styles that
    // open drop-downs as menus ignore the row count).
    cmbTransitionStyle->setMaxVisibleItems(20);
    // The style sheet makes the drop-down open as a scrolling list, so the limit of 20 visible
    // rows set above actually applies.
    cmbTransitionStyle->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    rseMyTransitionSpeed = spinEdit(this, "rseMyTransitionSpeed", 1, 10, 3, true);
    rseMyPhotoDelay = spinEdit(this, "rseMyPhotoDelay", 1, 60, 1, true);
    rseMyTileCount = spinEdit(this, "rseMyTileCount", 1, 10, 1, true);
    txtMyPhotoText = named(new QLineEdit(this), "txtMyPhotoText");
    cmbMyTextPosition = named(new QComboBox(this), "cmbMyTextPosition");
    cmbMyTextPosition->addItems(captionPositions());
    lblMySample = named(new QLabel(tr("照片文字示例"), this), "lblMySample");
    lblMySample->setFrameShape(QFrame::StyledPanel);
    lblMySample->setFrameShadow(QFrame::Sunken);
    lblMySample->setAlignment(Qt::AlignCenter);
    lblMySample->setMinimumWidth(140);
    lblMySample->setAutoFillBackground(true);
    btnMySetFont = named(new QPushButton(tr("设置字体和颜色..."), this), "btnMySetFont");
    grid->addWidget(new QLabel(tr("转换效果:"), this), 0, 0);
    grid->addWidget(cmbTransitionStyle, 0, 1);
    grid->addWidget(new QLabel(tr("转换速度:"), this), 0, 2);
    grid->addWidget(rseMyTransitionSpeed, 0, 3);
    grid->addWidget(new QLabel(tr("照片延时:"), this), 0, 4);
    grid->addWidget(rseMyPhotoDelay, 0, 5);
    grid->addWidget(new QLabel(tr("平铺数量:"), this), 0, 6);
    grid->addWidget(rseMyTileCount, 0, 7);
    grid->addWidget(new QLabel(tr("照片文字:"), this), 1, 0);
    grid->addWidget(txtMyPhotoText, 1, 1);
    grid->addWidget(new QLabel(tr("位置:"), this), 1, 2);
    grid->addWidget(cmbMyTextPosition, 1, 3);
    grid->addWidget(lblMySample, 1, 4, 1, 2);
    grid->addWidget(btnMySetFont, 1, 6, 1, 2);
    grid->setColumnStretch(1, 1);
    // The same entries as the album's transition list.
    // Each entry shows its name in the user's language and keeps the stored name as its data.
    for (const QString &name : TransitionNames())
        cmbTransitionStyle->addItem(TransitionDisplayName(name), name);
    // Set before any signal is connected, so filling the list emits no edited.
    cmbTransitionStyle->setCurrentIndex(0);

    // Every control writes back as soon as it changes; the text box when it is left.
    connect(cmbTransitionStyle, &QComboBox::currentIndexChanged, this, &TPhotoPanel::changed);
    // A spin box signals on every step, so each arrow click sends one edited.
    for (QSpinBox *spin : {rseMyTransitionSpeed, rseMyPhotoDelay, rseMyTileCount})
        connect(spin, &QSpinBox::valueChanged, this, &TPhotoPanel::changed);
    connect(cmbMyTextPosition, &QComboBox::currentIndexChanged, this, &TPhotoPanel::changed);
    connect(txtMyPhotoText, &QLineEdit::editingFinished, this, &TPhotoPanel::changed);
    connect(btnMySetFont, &QPushButton::clicked, this, &TPhotoPanel::fontRequested);
    // The sample starts with a default font, the same one Clear returns to.
    setSampleFont(TFont());
}

void TPhotoPanel::changed()
{
    // loading_ is a counter rather than a flag; each ++ in Load or Clear is matched by a --, and
    // only at zero does a change reach the page.
    if (loading_ == 0)
        emit edited();
}

void TPhotoPanel::setSampleFont(const TFont &font)
{
    sampleFont_ = font;
    showFontSample(lblMySample, font);
}

void TPhotoPanel::ShowCaption(const TPhoto &photo, int captionKind, const QString &albumText)
{
    // Kind ptkText, or any kind of zero or less, gives an editable box; every other kind shows a
    // derived text that cannot be typed into.
    const bool text = captionKind == ptkText || captionKind <= 0;
    txtMyPhotoText->setEnabled(text);
    // Disabled and read-only together, with the background following, so a derived caption looks
    // and acts as fixed.
    txtMyPhotoText->setReadOnly(!text);
    setInputBackground(txtMyPhotoText, text);
    // setText does not fire editingFinished, so this sends no edited even when called outside
    // Load.
    if (text)
        txtMyPhotoText->setText(photo.PhotoText.isEmpty() ? albumText : photo.PhotoText);
    else
        txtMyPhotoText->setText(PhotoCaptionText(photo, captionKind));
}

void TPhotoPanel::Load(const TPhoto &photo, int captionKind, const QString &albumText)
{
    ++loading_;
    // The match is on the stored name held as item data and ignores letter case, so "FADE" finds
    // "Fade"; a name not in the list gives -1, an empty selection that Store leaves untouched.
    cmbTransitionStyle->setCurrentIndex(cmbTransitionStyle->findData(photo.TransitionStyle, Qt::UserRole, Qt::MatchFixedString));
    // setValue clamps to the box's range, so a stored speed of 15 shows as 10 and the next Store
    // writes 10.
    rseMyTransitionSpeed->setValue(photo.TransitionSpeed);
    rseMyTileCount->setValue(photo.TileCount);
    rseMyPhotoDelay->setValue(photo.PhotoDelay);
    ShowCaption(photo, captionKind, albumText);
    // A position outside the list, such as 7 with five entries, shows nothing, and Store then
    // keeps the photo's own value.
    const bool positionKnown = photo.PhotoText_Position >= 0 && photo.PhotoText_Position < cmbMyTextPosition->count();
    cmbMyTextPosition->setCurrentIndex(positionKnown ? photo.PhotoText_Position : -1);
    setSampleFont(photo.PhotoText_Font);
    --loading_;
}

void TPhotoPanel::Clear()
{
    ++loading_;
    // The list's first entry, as at start; the numbers and the caption show nothing.
    cmbTransitionStyle->setCurrentIndex(0);
    for (QSpinBox *spin : {rseMyTransitionSpeed, rseMyTileCount, rseMyPhotoDelay})
        spin->clear();
    txtMyPhotoText->clear();
    cmbMyTextPosition->setCurrentIndex(-1);
    setSampleFont(TFont());
    --loading_;
}

// Writes every field except the transition and the position, which are written only when their
// lists show an entry, and the caption text, which is written only for ptkText.
void TPhotoPanel::Store(TPhoto &photo, int captionKind) const
{
    if (cmbTransitionStyle->currentIndex() >= 0)
        photo.TransitionStyle = cmbTransitionStyle->currentData().toString();
    photo.TransitionSpeed = rseMyTransitionSpeed->value();
    photo.TileCount = rseMyTileCount->value();
    photo.PhotoDelay = rseMyPhotoDelay->value();
    if (captionKind == ptkText)
        photo.PhotoText = txtMyPhotoText->text().trimmed();
    if (cmbMyTextPosition->currentIndex() >= 0)
        photo.PhotoText_Position = cmbMyTextPosition->currentIndex();
    // The font is always written, even when it is the default that Clear set.
    photo.PhotoText_Font = sampleFont_;
}

void TPhotoPanel::setSynchronized(bool sync)
{
    // Only speed and delay are locked; the tile count stays editable while the timing is
    // synchronized.
    for (QSpinBox *spin : {rseMyTransitionSpeed, rseMyPhotoDelay}) {
        spin->setEnabled(!sync);
        setInputBackground(spin, !sync);
    }
}

} // namespace vistrola
