#pragma once
// The preview player: plays the project on screen the way the finished disc behaves. It opens on
// the disc-menu page; a number key (or Play) picks an album of the page shown; the album's photos
// follow one another with their transitions, captions and hold times while its music plays; at the
// album's end the menu page comes back. Next and Previous step through the menu pages, or through
// the albums while one is chosen.
//
// It has no widgets: the window (TfrmProPreview) passes its button clicks in and shows what the
// player announces: the 352 x 240 view, which buttons are enabled, the caption and the slider.
// Everything runs from the event loop: holds are timers, a transition shows one frame per timer
// tick (TTransitionPlayer), photos and menu pages are drawn on a worker thread while the view
// keeps its picture, and a click is taken at the next of these points, so nothing ever waits
// inside the player.
//
// States: Idle (not shown yet, or closed), Menu (the menu page; no album running), Holding (an
// album runs: a photo is held, or the next picture is being drawn), Transition (an album runs: a
// transition plays), Stopping (Stop, Pause or another album was asked for: the album winds down
// at the end of the current transition frame or hold), Paused (the album's last picture stays;
// Play resumes from the slider's photo).

#include "fx/fx_bitmap.h"
#include "model/musicplayer.h"
#include "preview/playerclock.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace vistrola {

class Project;
class TPreviewMusic;
class TPreviewWorker;
class TTransitionPlayer;
struct TAlbum;
struct TPhoto;
struct TPreviewPicture;

// What the player runs on. Unset members take the real ones: the system clock, a worker thread,
// and no music.
struct TPreviewServices {
    TPlayerClock *clock = nullptr;
    TPreviewWorker *worker = nullptr; // not owned
    TMusicPlayer *music = nullptr;    // not owned
};

class TPreviewPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Menu, Holding, Transition, Paused, Stopping };
    // The slide loop as the buttons see it.
    enum class PlayState { Idle, Playing, StopRequested };

    static constexpr int kViewWidth = 352;
    static constexpr int kViewHeight = 240;
    // The keypad: "1" ... "9", "0", "+10"; only 1 ... 6 ever choose an album.
    static constexpr int kNumberKeys = 11;

    struct Buttons {
        std::array<bool, kNumberKeys> numbers{};
        bool previous = false, next = false;
        bool play = true, pause = false, stop = false;
        bool operator==(const Buttons &) const = default;
    };

    // The project is read while the player lives; only album timing may clear an album's
    // AutoSynchronize (an album without music length).
    TPreviewPlayer(Project &project, TPreviewServices services = {}, QObject *parent = nullptr);
    ~TPreviewPlayer() override;

    // ---- what the window's controls do; a control that is disabled does nothing ----------------
    // The window is shown: the menu page.
    void Show();
    // Number key n (1 = the first album of the page shown).
    void ChooseAlbum(int n);
    void Play();
    void Pause();
    void Stop();
    void MainMenu();
    // Next (+1) / Previous (-1): menu pages in menu mode, albums otherwise.
    void Step(int delta);
    // The user moved the slider: the next playback starts at that photo.
    void SetSliderPosition(int position);
    // The window closes: everything stops at once, music included; nothing is announced after.
    void Close();

    // ---- what the window shows --------------------------------------------------------------------
    const QImage &View() const { return view_; }
    State state() const { return state_; }
    PlayState playState() const;
    const Buttons &buttons() const { return buttons_; }
    QString Caption() const { return caption_; }
    int SliderMaximum() const { return sliderMax_; }
    int SliderPosition() const { return sliderPos_; }

    int PageCount() const { return pageCount_; }
    int CurrentPage() const { return currentPage_; }
    int AlbumOnPage() const { return albumOnPage_; }
    // 1-based position of the chosen album in the project: (page - 1) x icons + AlbumOnPage.
    int GlobalAlbumIndex() const;
    bool MenuShown() const { return menuShown_; }
    bool RestartPending() const { return restartPending_; }
    // The photo shown or coming in (index in the album being played).
    int CurrentPhoto() const { return index_; }
    const TAlbum *CurrentAlbum() const { return currentAlbum_; }
    const TPreviewMusic &music() const { return *music_; }
    const TTransitionPlayer &transitionPlayer() const { return *transition_; }

    // Transition and hold of `photo` in milliseconds. An album whose slides follow its music
    // takes its frame counts from AutoSyncFrames at 29.97 frames per second (the hold is 850/1000
    // of the still time); otherwise the transition takes 4 / TransitionSpeed seconds and the hold
    // PhotoDelay seconds.
    static std::pair<int, int> PhotoTimes(TAlbum &album, const TPhoto &photo);

signals:
    void viewChanged();
    void buttonsChanged();
    void captionChanged(const QString &caption);
    void sliderChanged();
    void stateChanged();
    // A menu page could not be drawn; the view keeps what it showed.
    void menuPageFailed(const QString &message);

private:
    void PlayAlbum();
    // Stop: the album winds down at its next check; music stopped, slider back to the start.
    void StopSlides();
    void PlaySlides(int start);
    void ShowMenuPage();
    void UpdateButtons();
    void windDown();
    void requestFrame(int index);
    void frameArrived(int index, const QImage &frame);
    void beginTransition();
    void transitionFinished();
    void holdEnded();
    void showFrame(const TkfxBitmap &frame);
    void setState(State state);
    void setSlider(int maximum, int position);
    void setCaption(const QString &caption);
    void setPlayButtons(bool play, bool pause, bool stop);
    int albumCount() const;

    Project &project_;
    std::shared_ptr<const Project> menuProject_; // what the menu pages show, for the worker thread
    TPlayerClock &clock_;
    TPreviewWorker *worker_;
    TPreviewMusic *music_;
    TTransitionPlayer *transition_;
    std::unique_ptr<TPlayerTimer> hold_;
    std::unique_ptr<TAlbum> emptyAlbum_;

    QImage view_;
    State state_ = State::Idle;
    Buttons buttons_;
    QString caption_;
    int sliderMax_ = 0;
    int sliderPos_ = 0;

    int pageCount_ = 0;
    int currentPage_ = 1;
    int albumOnPage_ = 1;
    bool menuShown_ = true;
    bool restartPending_ = false;
    bool pauseHeld_ = false; // Pause was pressed and no Play or Stop followed

    // The slides of the album being played.
    TAlbum *currentAlbum_ = nullptr;
    int count_ = 0;
    int start_ = 0;
    int index_ = 0;          // photo on view, or coming in during its transition
    bool firstShown_ = false; // the start photo is on the view
    bool holdOver_ = false;   // photo index_ - 1 is done: its transition may start once drawn
    bool nextReady_ = false;
    QImage nextFrame_;        // the drawn picture of photo index_ (waiting for its transition)
    int holdMs_ = 0;
    TkfxBitmap previous_, incoming_;
    std::uint64_t frameTicket_ = 0, menuTicket_ = 0; // answers of older requests are dropped
};

} // namespace vistrola
