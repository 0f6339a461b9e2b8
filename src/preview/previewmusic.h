#pragma once
// The music of the album being previewed: its tracks one after another through the music player,
// polled once a second. At the end of the list the tracks start again, except for an album whose
// slides follow its music (AutoSynchronize): its music ends there and the slides go on in silence.
// A track that is missing or that the player cannot play is skipped; when every track of the
// list failed in a row, the music gives up until it is started again. Nothing here is an error:
// without a player, or without a sound device, the slides simply run without music.

#include "model/musicplayer.h"
#include "preview/playerclock.h"

#include <QObject>

#include <memory>

namespace vistrola {

struct TAlbum;

class TPreviewMusic : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMs = 1000;

    // `player` may be null (no music at all); it is not owned.
    TPreviewMusic(TMusicPlayer *player, TPlayerClock &clock, QObject *parent = nullptr);
    ~TPreviewMusic() override;

    // The album whose Musics the list plays (not owned; it must outlive the music or be replaced).
    void setAlbum(const TAlbum *album) { album_ = album; }

    // From the album's first track.
    void Start();
    // The player holds a paused track / plays one.
    bool IsPaused() const;
    bool IsPlaying() const;
    // Pausing a playing track and resuming a paused one; the poll stops while paused.
    void Pause();
    void Resume();
    // When a track plays: stopped, and the list back at its start (a paused track stays paused).
    void StopIfPlaying();
    // When a track was opened: stopped and closed, the list back at its start.
    void Stop();
    // The window goes away: the player is silenced whatever it holds.
    void Close();

    // Index of the track in the album's list (MusicIndex).
    int MusicIndex() const { return index_; }
    bool IsPolling() const { return poll_->isActive(); }

private:
    void StartMusic();
    void MusicTick();
    int trackCount() const;

    TMusicPlayer *player_;
    std::unique_ptr<TPlayerTimer> poll_;
    const TAlbum *album_ = nullptr;
    int index_ = 0;
    bool opened_ = false;      // a track was handed to the player and not closed since
    bool progressed_ = false;  // the current track was seen past its start
    int failedInRow_ = 0;      // tracks that could not be played, one after another
};

} // namespace vistrola
