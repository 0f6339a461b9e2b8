#include "app/qtmusicplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace vistrola {

namespace {

class TQtMusicPlayer : public TMusicPlayer {
public:
    explicit TQtMusicPlayer(QObject *parent) : TMusicPlayer(parent)
    {
        player_.setAudioOutput(&output_);
        connect(&player_, &QMediaPlayer::playbackStateChanged, this, [this] { changed(); });
        connect(&player_, &QMediaPlayer::errorOccurred, this, [this] {
            // A file the media framework cannot play ends as stopped; nothing is shown.
            player_.stop();
            changed();
        });
    }

    bool Play(const QString &path) override
    {
        player_.stop();
        if (!QFileInfo(path).isFile()) {
            Close();
            return false;
        }
        player_.setSource(QUrl::fromLocalFile(path));
        player_.play();
        return player_.error() == QMediaPlayer::NoError;
    }

    void Pause() override
    {
        if (player_.playbackState() == QMediaPlayer::PlayingState)
            player_.pause();
        else if (player_.playbackState() == QMediaPlayer::PausedState)
            player_.play();
    }

    void Stop() override { player_.stop(); }

    void Close() override
    {
        player_.stop();
        player_.setSource(QUrl());
    }

    Mode mode() const override
    {
        switch (player_.playbackState()) {
        case QMediaPlayer::PlayingState: return Mode::Playing;
        case QMediaPlayer::PausedState: return Mode::Paused;
        default: return Mode::Stopped;
        }
    }

    std::int64_t position() const override { return player_.position(); }
    void setPosition(std::int64_t ms) override { player_.setPosition(ms); }

private:
    void changed()
    {
        const Mode now = mode();
        if (now == last_)
            return;
        last_ = now;
        emit notify();
    }

    QMediaPlayer player_;
    QAudioOutput output_;
    Mode last_ = Mode::Stopped;
};

} // namespace

std::unique_ptr<TMusicPlayer> CreateMusicPlayer()
{
    return std::make_unique<TQtMusicPlayer>(nullptr);
}

} // namespace vistrola
