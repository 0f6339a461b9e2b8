#pragma once
// Loading the next photo's frame while the current one is still in use. A slideshow composes its
// photos one after another; decoding a photo file (most of it the JPEG's entropy decoding, which
// no reduced DCT scale saves) is the largest piece of work that does not depend on the frames
// before it. PhotoFrameAhead runs LoadPhotoFrame for the photo that comes next on a thread of its
// own, so it overlaps the transition and the encoder's work on the photo before.
//
// At most one photo is loaded ahead: the memory in use grows by one picture of the frame's size
// and the loader's reduced decode of one photo, never with the album. The picture is exactly what
// LoadPhotoFrame makes on the caller's thread, so the frames do not depend on the timing.

#include <QImage>
#include <QSize>
#include <QString>

#include <future>

namespace vistrola {

struct PhotoFrameRequest {
    QString fileName;
    int width = 0;
    int height = 0;
    bool stretch = false;
    QSize displayAspect{4, 3};

    bool operator==(const PhotoFrameRequest &o) const
    {
        return fileName == o.fileName && width == o.width && height == o.height && stretch == o.stretch &&
               displayAspect == o.displayAspect;
    }
};

class PhotoFrameAhead {
public:
    PhotoFrameAhead() = default;
    PhotoFrameAhead(const PhotoFrameAhead &) = delete;
    PhotoFrameAhead &operator=(const PhotoFrameAhead &) = delete;
    // Waits for a load still running (one photo's decode at most).
    ~PhotoFrameAhead();

    // Starts loading `request` on a thread of its own; a load of another photo started before and
    // not taken is waited for and dropped, one of the same photo goes on. A thread that cannot be
    // started leaves the load to `take`.
    void start(const PhotoFrameRequest &request);
    // LoadPhotoFrame's result for `request`: the load started ahead when it is the same request
    // (waiting for it if needed), otherwise loaded now on the caller's thread while the load
    // ahead (of another photo) goes on, so that two photos are decoded at once.
    bool take(const PhotoFrameRequest &request, QImage &picture, QString *error);

    // Whether a load started ahead is waiting to be taken.
    bool pending() const { return ahead_.valid(); }

private:
    struct Loaded {
        bool ok = false;
        QImage picture;
        QString error;
    };
    static Loaded load(const PhotoFrameRequest &request);
    void drop();

    PhotoFrameRequest request_;
    std::future<Loaded> ahead_;
};

} // namespace vistrola
