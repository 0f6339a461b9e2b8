#include "render/photoframeahead.h"

#include "render/photoframe.h"

#include <system_error>

namespace vistrola {

PhotoFrameAhead::~PhotoFrameAhead()
{
    drop();
}

PhotoFrameAhead::Loaded PhotoFrameAhead::load(const PhotoFrameRequest &request)
{
    Loaded r;
    r.ok = LoadPhotoFrame(request.fileName, request.width, request.height, r.picture, request.stretch, &r.error,
                          request.displayAspect);
    return r;
}

void PhotoFrameAhead::drop()
{
    if (!ahead_.valid())
        return;
    // The result (or what the load threw) is not wanted; get() only waits for the thread.
    try {
        ahead_.get();
    } catch (...) {
    }
}

void PhotoFrameAhead::start(const PhotoFrameRequest &request)
{
    if (ahead_.valid() && request == request_)
        return; // already on its way
    drop();
    request_ = request;
    try {
        ahead_ = std::async(std::launch::async, &PhotoFrameAhead::load, request);
    } catch (const std::system_error &) {
        // No thread to spare: take() loads the photo itself.
        ahead_ = {};
    }
}

bool PhotoFrameAhead::take(const PhotoFrameRequest &request, QImage &picture, QString *error)
{
    Loaded r;
    if (ahead_.valid() && request == request_) {
        r = ahead_.get(); // an exception of the load is the caller's, as if it had loaded the photo
    } else {
        // A load ahead for another photo goes on: the caller may still want it.
        r = load(request);
    }
    if (error)
        *error = r.error;
    if (r.ok)
        picture = std::move(r.picture);
    return r.ok;
}

} // namespace vistrola
