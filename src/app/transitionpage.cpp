#include "app/transitionpage.h"

#include "widgets/appsetup.h"
#include "widgets/pagecontrols.h"
#include "app/pagehost.h"
#include "widgets/paintsurface.h"
#include "app/photolistmodel.h"
#include "widgets/uiservices.h"
#include "fx/fx_ani.h"
#include "fx/fx_choice.h"
#include "fx/fx_effect.h"
#include "model/numeric.h"
#include "preview/transitionplayer.h"
#include "render/photoframe.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QFutureWatcher>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace vistrola {

TTransitionPage::TTransitionPage(PageHost &host, PhotoListModel &photos, TPlayerClock &clock, QWidget *parent)
    : QWidget(parent), host_(host), photos_(photos)
{
    setObjectName(QStringLiteral("tabTransition"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageHeader(this, tr(">>>当前相册中所有照片的默认转换效果:")));

    auto *body = new QHBoxLayout;
    lsbTransitionStyle = named(new QListWidget(this), "lsbTransitionStyle");
    lsbTransitionStyle->setSelectionMode(QAbstractItemView::SingleSelection);
    lsbTransitionStyle->setMinimumWidth(220);
    lsbTransitionStyle->setMaximumWidth(300);
    body->addWidget(lsbTransitionStyle);

    auto *right = new QVBoxLayout;
    auto *options = named(new QGroupBox(tr("转换选项(&T):"), this), "grpTransitionOptions");
    auto *grid = new QGridLayout(options);
    rsdTransitionSpeed = named(new QSlider(Qt::Horizontal, options), "rsdTransitionSpeed");
    rsdTransitionSpeed->setRange(1, 10);
    rsdTransitionSpeed->setSingleStep(1);
    rsdTransitionSpeed->setPageStep(1);
    rsdTransitionSpeed->setTickPosition(QSlider::TicksBelow);
    rsdTransitionSpeed->setTickInterval(1);
    rsdTransitionSpeed->setValue(3);
    rsdTransitionSpeed->setMinimumWidth(180);
    rsePhotoDelay = spinEdit(options, "rsePhotoDelay", 1, 60, 1, true);
    rseTileCount = spinEdit(options, "rseTileCount", 1, 10, 1, false);
    btnPlay = named(new QPushButton(ActionIcon(QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay), tr("播放"), options),
                    "btnPlay");
    btnApplyTransitionToAll = named(new QPushButton(tr("应用到所有照片"), options), "btnApplyTransitionToAll");
    grid->addWidget(new QLabel(tr("转换速度:"), options), 0, 0);
    auto *speed = new QHBoxLayout;
    speed->addWidget(named(new QLabel(tr("低"), options), "lblSpeedLow"));
    speed->addWidget(rsdTransitionSpeed, 1);
    speed->addWidget(named(new QLabel(tr("高"), options), "lblSpeedHigh"));
    grid->addLayout(speed, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("照片延时:"), options), 1, 0);
    grid->addWidget(rsePhotoDelay, 1, 1);
    grid->addWidget(new QLabel(tr("平铺数量:"), options), 2, 0);
    grid->addWidget(rseTileCount, 2, 1);
    grid->addWidget(btnPlay, 1, 3);
    grid->addWidget(btnApplyTransitionToAll, 2, 3);
    grid->setColumnStretch(2, 1);
    right->addWidget(options);
    right->addWidget(buildSample(), 0, Qt::AlignLeft);
    right->addStretch(1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);

    // "随机选择" and "位图动画" head the list; the effect names of the transition engine follow in
    // its registry order.
    // Each entry shows its name in the user's language and keeps the stored name as its data.
    for (const QString &name : TransitionNames()) {
        auto *item = new QListWidgetItem(TransitionDisplayName(name), lsbTransitionStyle);
        item->setData(Qt::UserRole, name);
    }
    lsbTransitionStyle->setCurrentRow(0);

    connect(btnPlay, &QPushButton::clicked, this, &TTransitionPage::btnPlayClick);
    connect(lsbTransitionStyle, &QListWidget::itemClicked, this, &TTransitionPage::btnPlayClick);
    connect(rsdTransitionSpeed, &QSlider::sliderReleased, this, &TTransitionPage::rsdTransitionSpeedReleased);
    connect(rsdTransitionSpeed, &QSlider::valueChanged, this, [this] {
        // Keyboard, wheel and clicks beside the handle end a move at once; a drag ends on release.
        if (!loading_ && !rsdTransitionSpeed->isSliderDown())
            rsdTransitionSpeedReleased();
    });
    connect(btnApplyTransitionToAll, &QPushButton::clicked, this, &TTransitionPage::btnApplyTransitionToAllClick);

    sample_ = new TTransitionPlayer(clock, this);
    composer_ = new QFutureWatcher<SamplePictures>(this);
    connect(composer_, &QFutureWatcher<SamplePictures>::finished, this, &TTransitionPage::samplePicturesReady);
    connect(sample_, &TTransitionPlayer::frameReady, this, &TTransitionPage::sampleFrame);
    connect(sample_, &TTransitionPlayer::finished, this, &TTransitionPage::sampleFinished);
}

QWidget *TTransitionPage::buildSample()
{
    // The sample plays on a black panel: the first picture rests there, the paint surface takes
    // over while an effect plays.
    pnlTransitionSample = named(new QFrame(this), "pnlTransitionSample");
    pnlTransitionSample->setFrameShape(QFrame::Box);
    pnlTransitionSample->setFixedSize(352 + 16, 240 + 16);
    pnlTransitionSample->setAutoFillBackground(true);
    QPalette black = pnlTransitionSample->palette();
    black.setColor(QPalette::Window, Qt::black);
    pnlTransitionSample->setPalette(black);
    imgTransition1 = named(new QLabel(pnlTransitionSample), "imgTransition1");
    imgTransition1->setPixmap(QPixmap(QStringLiteral(":/vistrola/images/sample1.jpg")));
    imgTransition1->setAlignment(Qt::AlignCenter);
    imgTransition1->setGeometry(8, 8, 352, 240);
    imgTransition2 = named(new QLabel(pnlTransitionSample), "imgTransition2");
    imgTransition2->setPixmap(QPixmap(QStringLiteral(":/vistrola/images/sample2.jpg")));
    imgTransition2->setGeometry(8, 8, 352, 240);
    imgTransition2->hide();
    ptbTransition = named(new TPaintSurface(pnlTransitionSample), "ptbTransition");
    ptbTransition->setGeometry(8, 8, 352, 240);
    ptbTransition->hide();
    return pnlTransitionSample;
}

// ---- the album's values -------------------------------------------------------------------------

void TTransitionPage::LoadAlbum(const TAlbum &album)
{
    loading_ = true;
    rsdTransitionSpeed->setValue(album.TransitionSpeed);
    int row = -1;
    for (int i = 0; i < lsbTransitionStyle->count(); ++i) {
        if (lsbTransitionStyle->item(i)->data(Qt::UserRole).toString().compare(album.TransitionStyle, Qt::CaseInsensitive) == 0) {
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
    loading_ = false;
}

void TTransitionPage::StoreAlbum(TAlbum &album) const
{
    // A style the list does not know (a file from elsewhere) stays as it was.
    if (QListWidgetItem *item = lsbTransitionStyle->currentItem(); item && item->isSelected())
        album.TransitionStyle = item->data(Qt::UserRole).toString();
    album.TransitionSpeed = rsdTransitionSpeed->value();
    album.PhotoDelay = rsePhotoDelay->value();
    album.TileCount = rseTileCount->value();
}

void TTransitionPage::fillDefaults(PhotoDefaults &d) const
{
    if (QListWidgetItem *item = lsbTransitionStyle->currentItem(); item && item->isSelected())
        d.TransitionStyle = item->data(Qt::UserRole).toString();
    else if (const TAlbum *album = host_.project().SelectedAlbum)
        d.TransitionStyle = album->TransitionStyle;
    d.TransitionSpeed = rsdTransitionSpeed->value();
    d.TileCount = rseTileCount->value();
    d.PhotoDelay = rsePhotoDelay->value();
}

void TTransitionPage::setSynchronized(bool sync)
{
    rsdTransitionSpeed->setEnabled(!sync);
    rsePhotoDelay->setEnabled(!sync);
    setInputBackground(rsePhotoDelay, !sync);
}

// ---- commands -----------------------------------------------------------------------------------

void TTransitionPage::btnApplyTransitionToAllClick()
{
    PhotoDefaults d;
    fillDefaults(d);
    for (int i = 0; i < photos_.rowCount(); ++i) {
        TPhoto p = photos_.row(i).photo;
        p.TransitionStyle = d.TransitionStyle;
        p.TransitionSpeed = d.TransitionSpeed;
        p.PhotoDelay = d.PhotoDelay;
        p.TileCount = d.TileCount;
        photos_.setPhoto(i, p);
    }
    emit appliedToAllPhotos();
    host_.services().info(this, tr("成功应用当前转换风格到所有照片中。"));
}

void TTransitionPage::rsdTransitionSpeedReleased()
{
    btnPlayClick();
}

namespace {

// The two sample pictures (the second one first: the sample goes from it to the first) composed
// into `size` as every photo is. Runs on a worker thread.
TTransitionPage::SamplePictures composeSamplePictures(QSize size, bool stretch)
{
    TTransitionPage::SamplePictures pictures;
    const auto compose = [&](const QString &resource, QImage &frame) {
        const QImage photo = QImage(resource).convertToFormat(QImage::Format_RGB32);
        ComposePhotoFrame(photo, size.width(), size.height(), frame, stretch);
    };
    compose(QStringLiteral(":/vistrola/images/sample2.jpg"), pictures.from);
    compose(QStringLiteral(":/vistrola/images/sample1.jpg"), pictures.to);
    return pictures;
}

} // namespace

void TTransitionPage::btnPlayClick()
{
    if (!btnPlay->isEnabled())
        return; // a sample is playing or waits for its pictures
    btnPlay->setEnabled(false);
    if (composedFor_ == stretch_) {
        startSample();
        return;
    }
    samplePending_ = true;
    if (!composer_->isRunning())
        composeSample();
}

void TTransitionPage::composeSample()
{
    composingFor_ = stretch_;
    composer_->setFuture(QtConcurrent::run(composeSamplePictures, ptbTransition->size(), stretch_));
}

void TTransitionPage::samplePicturesReady()
{
    const SamplePictures pictures = composer_->result();
    sampleFrom_ = TkfxBitmap();
    sampleTo_ = TkfxBitmap();
    if (!pictures.from.isNull())
        sampleFrom_.Assign(pictures.from);
    if (!pictures.to.isNull())
        sampleTo_.Assign(pictures.to);
    composedFor_ = composingFor_;
    if (!samplePending_)
        return;
    if (composedFor_ != stretch_) {
        composeSample(); // the album's fitting changed meanwhile
        return;
    }
    samplePending_ = false;
    startSample();
}

void TTransitionPage::startSample()
{
    TkfxAnimation &animation = sample_->animation();
    animation.SetTime(int(Round(4.0L / std::max(rsdTransitionSpeed->value(), 1) * 1000)));

    ptbTransition->show();
    imgTransition1->hide();
    if (!sampleFrom_.IsEmpty()) {
        sampleFrom_.Draw(ptbTransition->picture(), 0, 0);
        ptbTransition->update();
    }
    animation.SetStartFrame(&sampleFrom_);
    animation.SetEndFrame(&sampleTo_);
    PhotoDefaults d;
    fillDefaults(d);
    ChooseTransition(animation, d.TransitionStyle, rseTileCount->value(), TkfxTileRule::RandomForRandomChoice);
    // Frames come from timer ticks; the window handles its events in between.
    sample_->Play();
}

void TTransitionPage::sampleFrame(const TkfxBitmap &frame)
{
    frame.Draw(ptbTransition->picture(), 0, 0);
    ptbTransition->update();
}

void TTransitionPage::sampleFinished()
{
    btnPlay->setEnabled(true);
    emit transitionSamplePlayed(sample_->animation().LastEffectName());
}

void TTransitionPage::abortSample()
{
    if (samplePending_) {
        samplePending_ = false;
        btnPlay->setEnabled(true);
    }
    sample_->Abort();
}

} // namespace vistrola
