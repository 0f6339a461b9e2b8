#pragma once
// The preview window "预览": a 352 x 240 view on a black frame, the slider of the album's photos
// with a note under it, and a remote-control keypad (number keys, main menu, previous and next,
// play, pause, stop). It only shows what TPreviewPlayer announces and hands it the clicks.
// Closing the window stops the album, its transition and its music at once.

#include "model/musicplayer.h"
#include "preview/previewplayer.h"

#include <QDialog>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QFrame;

namespace vistrola {

class Project;
class TPaintSurface;
class UiServices;

class TfrmProPreview : public QDialog {
    Q_OBJECT
public:
    // `music` plays the albums' music (may be null: no music); the window owns it. `services` are
    // the player's clock and worker, for tests.
    TfrmProPreview(Project &project, UiServices &ui, std::unique_ptr<TMusicPlayer> music, QWidget *parent = nullptr,
                   TPreviewServices services = {});
    ~TfrmProPreview() override;

    TPreviewPlayer &player() { return *player_; }

    // Handlers of the keypad.
    void btnNumberClick(int n);
    void btnPlayClick();
    void btnPauseClick();
    void btnStopClick();
    void btnMainMenuClick();
    void btnNextClick();
    void btnPreviousClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildView();
    void buildKeypad();
    void showView();
    void showButtons();
    void showSlider();
    void rsdPreviewChanged(int value);

    UiServices &ui_;
    std::unique_ptr<TMusicPlayer> music_;    // outlives the player, which uses it
    std::unique_ptr<TPreviewPlayer> player_;
    bool updatingSlider_ = false;

    QFrame *Panel6 = nullptr;
    TPaintSurface *ptbPreview = nullptr;
    QSlider *rsdPreview = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *pnlControl = nullptr;
    // btn1 ... btn9, btn0, btn10, in the player's order of the keys.
    std::array<QPushButton *, TPreviewPlayer::kNumberKeys> numberKeys_{};
    QPushButton *btnMainMenu = nullptr, *btnPrevious = nullptr, *btnNext = nullptr;
    QPushButton *btnPlay = nullptr, *btnPause = nullptr, *btnStop = nullptr;
};

} // namespace vistrola
