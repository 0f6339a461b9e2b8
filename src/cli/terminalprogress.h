#pragma once
// Progress of a long operation on a terminal: a bar redrawn in place on a tty, plain lines
// otherwise. Ctrl-C (SIGINT) and SIGTERM set the cancel flag that isCancelled() reports.

#include "model/progress.h"

#include <QElapsedTimer>
#include <QString>

namespace vistrola::cli {

// Installs the SIGINT/SIGTERM handlers; the second Ctrl-C ends the program at once.
void installInterruptHandler();
bool interruptRequested();

class TerminalProgress : public ProgressSink {
public:
    // quiet: print nothing (the cancel flag still works).
    explicit TerminalProgress(bool quiet = false);
    ~TerminalProgress() override;

    void setStatus(const QString &text) override;
    void begin(std::int64_t maximum) override;
    void setPosition(std::int64_t position) override;
    void advance(std::int64_t by = 1) override;
    void end() override;
    bool isCancelled() override;

    // Extra text after the bar (e.g. elapsed and remaining time).
    void setDetail(const QString &text);
    // Whether a new status is printed as a line of its own when stderr is not a terminal
    // (default true); off when the log, which holds the status lines too, is printed.
    void setStatusLines(bool on) { statusLines_ = on; }

private:
    void draw(bool force);

    bool quiet_;
    bool tty_;
    bool statusLines_ = true;
    QString status_;
    QString detail_;
    std::int64_t maximum_ = 0;
    std::int64_t position_ = 0;
    int lastPercent_ = -1;
    bool lineOpen_ = false;
    QElapsedTimer sinceDraw_;
};

} // namespace vistrola::cli
