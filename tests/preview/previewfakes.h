#pragma once
// Stand-ins for the preview's worker and music player (its clock is common/fakeclock.h): pictures
// are drawn at once, and the music player records what it was told.

#include "model/musicplayer.h"
#include "common/fakeclock.h"
#include "preview/previewworker.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vistrola::test {

// Draws every picture at once, on the caller's thread.
class InstantWorker : public TPreviewWorker {
public:
    void run(const QObject *, Work work, Done done) override { done(work()); }
};

class FakeMusicPlayer : public TMusicPlayer {
public:
    QStringList played;    // every Play, in order
    QStringList refused;   // files Play turns down
    int closes = 0;

    bool Play(const QString &path) override
    {
        played << path;
        file_ = path;
        position_ = 0;
        if (refused.contains(path)) {
            mode_ = Mode::Stopped;
            return false;
        }
        mode_ = Mode::Playing;
        return true;
    }
    void Pause() override
    {
        if (mode_ == Mode::Playing)
            mode_ = Mode::Paused;
        else if (mode_ == Mode::Paused)
            mode_ = Mode::Playing;
    }
    void Stop() override { mode_ = Mode::Stopped; }
    void Close() override
    {
        ++closes;
        mode_ = Mode::Stopped;
        file_.clear();
    }
    Mode mode() const override { return mode_; }
    std::int64_t position() const override { return position_; }
    void setPosition(std::int64_t ms) override { position_ = ms; }

    // The track plays on / comes to its end by itself.
    void progress(std::int64_t ms) { position_ += ms; }
    void endTrack()
    {
        position_ = std::max<std::int64_t>(position_, 1);
        mode_ = Mode::Stopped;
    }
    QString file() const { return file_; }

private:
    Mode mode_ = Mode::Stopped;
    std::int64_t position_ = 0;
    QString file_;
};

} // namespace vistrola::test
