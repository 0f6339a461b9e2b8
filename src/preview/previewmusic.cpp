#include "preview/previewmusic.h"

#include "model/project.h"

namespace vistrola {

TPreviewMusic::TPreviewMusic(TMusicPlayer *player, TPlayerClock &clock, QObject *parent)
    : QObject(parent), player_(player), poll_(clock.createTimer())
{
    poll_->onTimeout = [this] { MusicTick(); };
}

TPreviewMusic::~TPreviewMusic()
{
    poll_->onTimeout = nullptr;
    poll_->stop();
}

int TPreviewMusic::trackCount() const
{
    return album_ ? int(album_->Musics.size()) : 0;
}

bool TPreviewMusic::IsPaused() const
{
    return player_ && player_->mode() == TMusicPlayer::Mode::Paused;
}

bool TPreviewMusic::IsPlaying() const
{
    return player_ && player_->mode() == TMusicPlayer::Mode::Playing;
}

void TPreviewMusic::Start()
{
    index_ = 0;
    failedInRow_ = 0;
    StartMusic();
}

void TPreviewMusic::StartMusic()
{
    const int count = trackCount();
    if (!player_ || count == 0)
        return;
    for (;;) {
        if (index_ >= count) {
            if (album_->AutoSynchronize) {
                // The music has been spread over the slides once: it ends here.
                poll_->stop();
                return;
            }
            index_ = 0;
        }
        progressed_ = false;
        poll_->start(kPollMs);
        opened_ = true;
        if (player_->Play(album_->Musics[index_]))
            return;
        if (++failedInRow_ >= count) {
            poll_->stop();
            return;
        }
        ++index_;
    }
}

void TPreviewMusic::MusicTick()
{
    if (!player_)
        return;
    const TMusicPlayer::Mode mode = player_->mode();
    if (player_->position() > 0) {
        progressed_ = true;
        failedInRow_ = 0;
    }
    if (mode != TMusicPlayer::Mode::Stopped) {
        poll_->start(kPollMs);
        return;
    }
    // Stopped by itself: the track played to its end, or the player gave up on it.
    if (!progressed_ && ++failedInRow_ >= trackCount()) {
        poll_->stop();
        return;
    }
    ++index_;
    StartMusic();
}

void TPreviewMusic::Pause()
{
    poll_->stop();
    // The player's pause is a toggle: only a playing track is to be paused.
    if (IsPlaying())
        player_->Pause();
}

void TPreviewMusic::Resume()
{
    if (!IsPaused())
        return;
    poll_->start(kPollMs);
    player_->Pause();
}

void TPreviewMusic::StopIfPlaying()
{
    if (!IsPlaying())
        return;
    poll_->stop();
    player_->Stop();
    index_ = 0;
}

void TPreviewMusic::Stop()
{
    if (!opened_)
        return;
    opened_ = false;
    poll_->stop();
    if (player_)
        player_->Close();
    index_ = 0;
}

void TPreviewMusic::Close()
{
    poll_->stop();
    opened_ = false;
    if (player_)
        player_->Close();
}

} // namespace vistrola
