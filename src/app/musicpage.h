#pragma once
// Page 1 of the main window, the background music: the album's music files with their commands
// (add, remove, clear, reorder, sort) and the small player under the list that plays one of them.

#include "model/musicplayer.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QMenu;
class QSlider;
class QTimer;
class QToolButton;

namespace vistrola {

class MusicListModel;
class PageHost;
class RowListCommands;
class TRowTableView;

class TMusicPage : public QWidget {
    Q_OBJECT
public:
    // `createPlayer` makes the player on its first use; unset, the real one plays.
    TMusicPage(PageHost &host, MusicListModel &model, std::function<std::unique_ptr<TMusicPlayer>()> createPlayer,
               QWidget *parent = nullptr);
    ~TMusicPage() override;

    // ---- list commands --------------------------------------------------------------------------
    void btnAddMusicClick();
    void btnRemoveMusicClick(); // also the Delete key on this page
    void btnClearMusicClick();
    void btnMusicUpClick();
    void btnMusicDownClick();
    void MoveMusicRows(const std::vector<int> &rows, int destination);
    void SortMusic(int column);

    // ---- player ---------------------------------------------------------------------------------
    void ssbPlayClick();
    void ssbPauseClick();
    void ssbStopClick();
    void timMainTimer();
    // Buttons, slider and status text after the player's mode changed.
    void PlayerNotify();
    // Stops the player when it plays or pauses.
    void StopMusic();
    TMusicPlayer *player() const { return player_.get(); }

    // ---- what the window asks -------------------------------------------------------------------
    // The commands a running list fill must not start.
    void setListCommandsEnabled(bool enabled);
    // New rows came after the sorted ones: the list no longer shows a sort.
    void hideSortArrows();

private:
    void buildPlayer(QFrame *player);
    void connectControls();
    void stepMusic(bool up);
    bool isWaiting() const;
    TMusicPlayer &ensurePlayer();

    PageHost &host_;
    MusicListModel &model_;
    std::function<std::unique_ptr<TMusicPlayer>()> createPlayer_;

    QToolButton *btnAddMusic = nullptr, *btnRemoveMusic = nullptr, *btnClearMusic = nullptr, *btnMusicUp = nullptr,
                *btnMusicDown = nullptr;
    TRowTableView *lsvMusic = nullptr;
    QMenu *pmnMusic = nullptr;
    QAction *mniPlay = nullptr;
    QToolButton *ssbPlay = nullptr, *ssbPause = nullptr, *ssbStop = nullptr;
    QSlider *sstPlay = nullptr;
    QTimer *timMain = nullptr;

    std::unique_ptr<TMusicPlayer> player_;
    QString playerFile_;
    std::int64_t playerLength_ = 0;
    std::unique_ptr<RowListCommands> rows_;
};

} // namespace vistrola
