#pragma once
// Routes libav* log messages of our own codec contexts to the component that owns them, so they
// become log lines of the production run instead of noise on the terminal.

#include <QString>

#include <functional>

namespace vistrola {

// Messages of `context` (an AVCodecContext, its private data, an AVFormatContext, ...) at info
// level or above go to `sink` until UnrouteAvLog(context), the more detailed ones nowhere.
// Messages of other contexts keep libav's default handling.
void RouteAvLog(const void *context, std::function<void(const QString &line)> sink);
void UnrouteAvLog(const void *context);

// libav's error code as text.
QString AvErrorText(int code);

} // namespace vistrola
