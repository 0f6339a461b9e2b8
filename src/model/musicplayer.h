#pragma once
// Playing music: one file at a time, reporting its mode. TMusicPlayer is the interface the music
// page (and whatever else plays an album's music) uses; the desktop program's implementation on
// Qt Multimedia is made by CreateMusicPlayer (app/qtmusicplayer.h), tests use their own. A file
// that cannot be played simply leaves the player stopped.

#include <QObject>
#include <QString>

#include <cstdint>

namespace vistrola {

class TMusicPlayer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Stopped, Playing, Paused };

    using QObject::QObject;

    // Opens a file and starts playing it; false when it cannot be played.
    virtual bool Play(const QString &path) = 0;
    // Playing <-> paused.
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // Stops and forgets the file.
    virtual void Close() = 0;
    virtual Mode mode() const = 0;
    virtual std::int64_t position() const = 0; // milliseconds
    virtual void setPosition(std::int64_t ms) = 0;

signals:
    // The mode changed (also when a file played to its end).
    void notify();
};

} // namespace vistrola
