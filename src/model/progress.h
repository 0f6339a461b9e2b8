#pragma once
// How long operations report progress and learn about a cancel request. The main window's
// status bar, the production wizard and the terminal front end each implement it; the core only
// talks to this interface. Every method has a harmless default so callers may pass a partial one.

#include <QString>
#include <cstdint>

namespace vistrola {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;

    // First status panel text ("正在保存方案.....", "已完成", ...).
    virtual void setStatus(const QString &text) { (void)text; }
    // Show the progress bar running from 0 to `maximum`, at position 0.
    virtual void begin(std::int64_t maximum) { (void)maximum; }
    virtual void setPosition(std::int64_t position) { (void)position; }
    virtual void advance(std::int64_t by = 1) { (void)by; }
    // Hide the progress bar and the Cancel button.
    virtual void end() {}
    // Polled after every item; a window lets pending events run here.
    virtual bool isCancelled() { return false; }
};

} // namespace vistrola
