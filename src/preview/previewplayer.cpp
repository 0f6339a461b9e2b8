#include "preview/previewplayer.h"
#include "model/trtext.h"

#include "fx/fx_choice.h"
#include "fx/fx_random.h"
#include "model/numeric.h"
#include "model/project.h"
#include "preview/previewmusic.h"
#include "preview/previewslide.h"
#include "preview/previewworker.h"
#include "preview/transitionplayer.h"
#include "production/menu.h"
#include "render/albumtiming.h"

#include <algorithm>

namespace vistrola {

namespace {

const TrText kIdleCaption{"Preview", QT_TRANSLATE_NOOP("Preview", "预览")};
const TrText kPlayingCaption{"Preview", QT_TRANSLATE_NOOP("Preview", "正在播放 %1")};

// What the menu pages show, copied so that a worker thread can draw them while the window's
// thread owns the project: the menu settings, and each album's name and first photo.
std::shared_ptr<const Project> menuCopy(const Project &project)
{
    auto copy = std::make_shared<Project>();
    copy->DiscMenuBGImage = project.DiscMenuBGImage;
    copy->DiscMenuBGMusic = project.DiscMenuBGMusic;
    copy->DiscMenuBGColor = project.DiscMenuBGColor;
    copy->DiscMenuFrameColor = project.DiscMenuFrameColor;
    copy->DiscMenuTextColor = project.DiscMenuTextColor;
    copy->DiscMenuPageIcons = project.DiscMenuPageIcons;
    copy->NoDiscMenu = project.NoDiscMenu;
    for (const auto &album : project.Albums) {
        auto a = std::make_unique<TAlbum>();
        a->Name = album->Name;
        if (!album->Photos.empty())
            a->Photos.push_back(std::make_unique<TPhoto>(*album->Photos.front()));
        copy->Albums.push_back(std::move(a));
    }
    return copy;
}

} // namespace

TPreviewPlayer::TPreviewPlayer(Project &project, TPreviewServices services, QObject *parent)
    : QObject(parent),
      project_(project),
      menuProject_(menuCopy(project)),
      clock_(services.clock ? *services.clock : SystemPlayerClock()),
      worker_(services.worker ? services.worker : new TPreviewWorker(this)),
      music_(new TPreviewMusic(services.music, clock_, this)),
      transition_(new TTransitionPlayer(clock_, this)),
      hold_(clock_.createTimer()),
      emptyAlbum_(std::make_unique<TAlbum>()),
      view_(kViewWidth, kViewHeight, QImage::Format_RGB32),
      caption_(kIdleCaption)
{
    // Create: the page count, a fresh album, the first page, menu mode, nothing playing.
    pageCount_ = MenuPageCount(project_);
    currentAlbum_ = emptyAlbum_.get();
    view_.fill(Qt::black);
    hold_->onTimeout = [this] { holdEnded(); };
    connect(transition_, &TTransitionPlayer::frameReady, this, &TPreviewPlayer::showFrame);
    connect(transition_, &TTransitionPlayer::finished, this, &TPreviewPlayer::transitionFinished);
}

TPreviewPlayer::~TPreviewPlayer()
{
    hold_->onTimeout = nullptr;
    hold_->stop();
}

// ---- what the window shows ------------------------------------------------------------------------

TPreviewPlayer::PlayState TPreviewPlayer::playState() const
{
    switch (state_) {
    case State::Holding:
    case State::Transition: return PlayState::Playing;
    case State::Stopping: return PlayState::StopRequested;
    default: return PlayState::Idle;
    }
}

int TPreviewPlayer::albumCount() const
{
    return int(project_.Albums.size());
}

int TPreviewPlayer::GlobalAlbumIndex() const
{
    return (currentPage_ - 1) * MenuIcons(project_) + albumOnPage_;
}

std::pair<int, int> TPreviewPlayer::PhotoTimes(TAlbum &album, const TPhoto &photo)
{
    if (album.AutoSynchronize) {
        // NTSC whatever the project's standard, as the preview always counted.
        const AutoSyncResult sync = AutoSyncFrames(album, true);
        if (sync.ok)
            return {int(Round(sync.transitionFrames / 29.97L * 1000)), int(Round(sync.stillFrames / 29.97L * 850))};
    }
    return {int(Round(4.0L / std::max(photo.TransitionSpeed, 1) * 1000)), int(Round(photo.PhotoDelay * 1000.0L))};
}

void TPreviewPlayer::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged();
}

void TPreviewPlayer::setSlider(int maximum, int position)
{
    maximum = std::max(maximum, 0);
    position = std::clamp(position, 0, maximum);
    if (maximum == sliderMax_ && position == sliderPos_)
        return;
    sliderMax_ = maximum;
    sliderPos_ = position;
    emit sliderChanged();
}

void TPreviewPlayer::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    emit captionChanged(caption_);
}

void TPreviewPlayer::setPlayButtons(bool play, bool pause, bool stop)
{
    buttons_.play = play;
    buttons_.pause = pause;
    buttons_.stop = stop;
    emit buttonsChanged();
}

void TPreviewPlayer::UpdateButtons()
{
    const int k = MenuIcons(project_);
    const int albums = albumCount();
    if (menuShown_) {
        buttons_.previous = currentPage_ >= 2;
        buttons_.next = currentPage_ < pageCount_;
    } else {
        buttons_.previous = GlobalAlbumIndex() >= 2;
        buttons_.next = GlobalAlbumIndex() < albums;
    }
    const int n = currentPage_ < pageCount_ ? k : albums - k * (currentPage_ - 1);
    buttons_.numbers.fill(false); // "7", "8", "9", "0" and "+10" never choose anything
    for (int i = 1; i <= 6; ++i)
        buttons_.numbers[std::size_t(i - 1)] = n >= i;
    emit buttonsChanged();
}

// ---- the window's controls ------------------------------------------------------------------------

void TPreviewPlayer::Show()
{
    if (state_ != State::Idle)
        return;
    setState(State::Menu);
    if (menuShown_)
        ShowMenuPage();
    UpdateButtons();
}

void TPreviewPlayer::ChooseAlbum(int n)
{
    if (state_ == State::Idle || n < 1 || n > kNumberKeys || !buttons_.numbers[std::size_t(n - 1)])
        return;
    albumOnPage_ = n;
    PlayAlbum();
}

void TPreviewPlayer::Play()
{
    if (state_ == State::Idle || !buttons_.play)
        return;
    PlayAlbum();
}

void TPreviewPlayer::Step(int delta)
{
    if (state_ == State::Idle || delta == 0 || !(delta > 0 ? buttons_.next : buttons_.previous))
        return;
    if (menuShown_) {
        currentPage_ += delta;
        ShowMenuPage();
        UpdateButtons();
    } else {
        albumOnPage_ += delta;
        PlayAlbum();
    }
}

void TPreviewPlayer::MainMenu()
{
    if (state_ == State::Idle)
        return;
    menuShown_ = true;
    restartPending_ = false; // the menu, not an album chosen before, is what is wanted now
    if (playState() == PlayState::Playing) {
        StopSlides(); // the menu page comes back once the album has wound down
    } else if (state_ != State::Stopping) {
        ShowMenuPage();
        setState(State::Menu);
    }
    UpdateButtons();
}

void TPreviewPlayer::Pause()
{
    if (playState() != PlayState::Playing || !buttons_.pause)
        return;
    setState(State::Stopping);
    pauseHeld_ = true;
    setPlayButtons(false, false, false);
    music_->Pause();
    transition_->Abort();
}

void TPreviewPlayer::Stop()
{
    if (state_ == State::Idle || !buttons_.stop)
        return;
    StopSlides();
}

void TPreviewPlayer::StopSlides()
{
    if (playState() == PlayState::Playing) {
        setState(State::Stopping);
        transition_->Abort();
    }
    pauseHeld_ = false;
    setPlayButtons(false, false, false);
    setSlider(sliderMax_, 0);
    music_->Stop();
}

void TPreviewPlayer::SetSliderPosition(int position)
{
    setSlider(sliderMax_, position);
}

void TPreviewPlayer::Close()
{
    hold_->stop();
    transition_->Cancel();
    ++frameTicket_;
    ++menuTicket_;
    music_->Close();
    restartPending_ = false;
    state_ = State::Idle;
    emit stateChanged();
}

// ---- playing an album -------------------------------------------------------------------------------

void TPreviewPlayer::PlayAlbum()
{
    if (playState() == PlayState::Playing) {
        // The album chosen now starts once the running one has wound down.
        StopSlides();
        restartPending_ = true;
        return;
    }
    if (state_ == State::Stopping) {
        // Still winding down: one album at a time, the new one follows.
        restartPending_ = true;
        return;
    }
    menuShown_ = false;
    ++menuTicket_; // a menu page still being drawn is not wanted any more
    setState(State::Holding);
    UpdateButtons();

    pauseHeld_ = false;
    const int g = GlobalAlbumIndex();
    if (g < 1 || g > albumCount()) {
        // Nothing to play (a project without albums): back to where the album would end.
        windDown();
        return;
    }
    currentAlbum_ = project_.Albums[std::size_t(g - 1)].get();
    setCaption(kPlayingCaption.text().arg(currentAlbum_->Name));
    setPlayButtons(false, true, true);

    music_->setAlbum(currentAlbum_);
    // A paused track goes on, whichever album plays now.
    if (music_->IsPaused())
        music_->Resume();
    else
        music_->Start();
    PlaySlides(sliderPos_);
}

void TPreviewPlayer::PlaySlides(int start)
{
    FxRandomize();
    count_ = int(currentAlbum_->Photos.size());
    setSlider(count_ - 1, sliderPos_);
    start_ = start;
    index_ = start;
    firstShown_ = false;
    holdOver_ = false;
    nextReady_ = false;
    if (start >= count_) {
        windDown();
        return;
    }
    requestFrame(start);
}

void TPreviewPlayer::requestFrame(int index)
{
    const TPhoto photo = *currentAlbum_->Photos[std::size_t(index)];
    const int textType = currentAlbum_->PhotoTextType;
    const bool stretch = currentAlbum_->StretchScreen;
    const std::uint64_t ticket = ++frameTicket_;
    nextReady_ = false;
    worker_->run(
        this,
        [photo, textType, stretch] {
            TPreviewPicture slide;
            slide.image = ComposePreviewSlide(photo, textType, stretch, kViewWidth, kViewHeight);
            return slide;
        },
        [this, ticket, index](TPreviewPicture slide) {
            if (ticket == frameTicket_)
                frameArrived(index, slide.image);
        });
}

void TPreviewPlayer::frameArrived(int index, const QImage &frame)
{
    if (!firstShown_) {
        // The start photo is drawn at once, without a hold: the transition to the next follows.
        firstShown_ = true;
        previous_.Assign(frame);
        showFrame(previous_);
        if (state_ == State::Stopping || index + 1 >= count_) {
            windDown();
            return;
        }
        index_ = index + 1;
        holdOver_ = true;
        requestFrame(index_);
        return;
    }
    nextFrame_ = frame;
    nextReady_ = true;
    if (!holdOver_)
        return;
    if (state_ == State::Stopping)
        windDown();
    else
        beginTransition();
}

void TPreviewPlayer::beginTransition()
{
    holdOver_ = false;
    nextReady_ = false;
    const TPhoto &photo = *currentAlbum_->Photos[std::size_t(index_)];
    const auto [transitionMs, holdMs] = PhotoTimes(*currentAlbum_, photo);
    holdMs_ = holdMs;
    TkfxAnimation &animation = transition_->animation();
    ChooseTransition(animation, photo.TransitionStyle, photo.TileCount);
    animation.SetTime(transitionMs);
    incoming_.Assign(nextFrame_);
    nextFrame_ = QImage();
    animation.SetStartFrame(&previous_);
    animation.SetEndFrame(&incoming_);
    setState(State::Transition);
    transition_->Play();
    // The next photo is drawn while this one comes in and is held.
    if (index_ + 1 < count_)
        requestFrame(index_ + 1);
}

void TPreviewPlayer::transitionFinished()
{
    previous_ = incoming_;
    if (state_ == State::Stopping) {
        windDown();
        return;
    }
    setState(State::Holding);
    hold_->start(holdMs_);
}

void TPreviewPlayer::holdEnded()
{
    // The photo is done (a Stop during the hold has already put the slider back to the start).
    if (state_ != State::Stopping || pauseHeld_)
        setSlider(sliderMax_, index_);
    if (state_ == State::Stopping || index_ + 1 >= count_) {
        windDown();
        return;
    }
    ++index_;
    holdOver_ = true;
    if (nextReady_)
        beginTransition();
}

void TPreviewPlayer::showFrame(const TkfxBitmap &frame)
{
    frame.Draw(view_, 0, 0);
    emit viewChanged();
}

void TPreviewPlayer::windDown()
{
    hold_->stop();
    transition_->Cancel();
    ++frameTicket_;
    holdOver_ = false;
    nextReady_ = false;
    nextFrame_ = QImage();

    music_->StopIfPlaying();
    // Back to the menu unless a pause keeps the last picture; also when the album played to its
    // end, and when the main menu was asked for meanwhile.
    if (!pauseHeld_ || sliderPos_ >= sliderMax_ || menuShown_) {
        setSlider(sliderMax_, 0);
        menuShown_ = true;
        if (!restartPending_)
            ShowMenuPage(); // an album chosen meanwhile replaces it at once
    }
    setState(menuShown_ ? State::Menu : State::Paused);
    setPlayButtons(true, false, false);
    setCaption(kIdleCaption);
    UpdateButtons();
    if (restartPending_) {
        restartPending_ = false;
        PlayAlbum();
    }
}

// ---- the menu page ----------------------------------------------------------------------------------

void TPreviewPlayer::ShowMenuPage()
{
    const int page = currentPage_;
    const std::uint64_t ticket = ++menuTicket_;
    worker_->run(
        this,
        [menu = menuProject_, page] {
            TPreviewPicture picture;
            picture.image = QImage(kViewWidth, kViewHeight, QImage::Format_RGB32);
            picture.ok = RenderMenuPage(*menu, page, picture.image, &picture.error);
            return picture;
        },
        [this, ticket](TPreviewPicture picture) {
            if (ticket != menuTicket_)
                return;
            if (!picture.ok) {
                emit menuPageFailed(kMenuPictureError);
                return;
            }
            view_ = picture.image.convertToFormat(QImage::Format_RGB32);
            emit viewChanged();
        });
}

} // namespace vistrola
