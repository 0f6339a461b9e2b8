/*
 * Keeps a mutex-guarded map from libav context pointers to sinks and installs a single
 * process-wide log callback on the first RouteAvLog. The callback looks up each message's context.
 * Null or unregistered contexts go to libav's default handler, and registered ones get one
 * formatted, trimmed line.
 */
#include "production/tools/avlog.h"

#include <map>
#include <mutex>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace vistrola {

namespace {

std::mutex &routesMutex()
{
    static std::mutex m;
    return m;
}

std::map<const void *, std::function<void(const QString &)>> &routes()
{
    static std::map<const void *, std::function<void(const QString &)>> r;
    return r;
}

void logCallback(void *avcl, int level, const char *fmt, va_list vl)
{
    // The sink is copied out under the lock and called after it is released, so a sink may route
    // or unroute without deadlocking on the non-recursive mutex.
    std::function<void(const QString &)> sink;
    bool routed = false;
    if (avcl) {
        std::lock_guard<std::mutex> lock(routesMutex());
        const auto it = routes().find(avcl);
        if (it != routes().end()) {
            routed = true;
            sink = it->second;
        }
    }
    if (!routed) {
        av_log_default_callback(avcl, level, fmt, vl);
        return;
    }
    // Our own contexts: notes, warnings and errors go to their component's log, chatter nowhere.
    if (level > AV_LOG_INFO || !sink)
        return;
    // av_log_format_line2 cuts longer messages to fit these 1024 bytes.
    char line[1024];
    int printPrefix = 0;
    va_list copy;
    va_copy(copy, vl);
    av_log_format_line2(nullptr, level, fmt, copy, line, sizeof line, &printPrefix);
    va_end(copy);
    // Trimming drops libav's trailing newline; a message of only whitespace gives no line at all.
    const QString text = QString::fromUtf8(line).trimmed();
    if (!text.isEmpty())
        sink(text);
}

} // namespace

void RouteAvLog(const void *context, std::function<void(const QString &line)> sink)
{
    static std::once_flag once;
    // Set once even when several threads route at the same time; before that, libav logs in its
    // default way.
    std::call_once(once, [] { av_log_set_callback(logCallback); });
    std::lock_guard<std::mutex> lock(routesMutex());
    routes()[context] = std::move(sink);
}

void UnrouteAvLog(const void *context)
{
    std::lock_guard<std::mutex> lock(routesMutex());
    routes().erase(context);
}

QString AvErrorText(int code)
{
    // Zero-filled so the text stays terminated whatever av_strerror writes.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace vistrola
