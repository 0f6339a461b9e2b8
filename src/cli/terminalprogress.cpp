#include "cli/terminalprogress.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace vistrola::cli {

namespace {

std::atomic<int> interrupts{0};

void onSignal(int)
{
    if (interrupts.fetch_add(1) >= 1)
        _exit(130);
}

} // namespace

void installInterruptHandler()
{
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool interruptRequested()
{
    return interrupts.load() > 0;
}

TerminalProgress::TerminalProgress(bool quiet) : quiet_(quiet), tty_(isatty(STDERR_FILENO))
{
    sinceDraw_.start();
}

TerminalProgress::~TerminalProgress()
{
    end();
}

void TerminalProgress::setStatus(const QString &text)
{
    if (text == status_)
        return;
    status_ = text;
    if (!tty_ && !quiet_ && statusLines_ && !text.isEmpty()) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
        std::fflush(stderr);
    }
    draw(true);
}

void TerminalProgress::begin(std::int64_t maximum)
{
    maximum_ = maximum;
    position_ = 0;
    lastPercent_ = -1;
    draw(true);
}

void TerminalProgress::setPosition(std::int64_t position)
{
    position_ = position;
    draw(false);
}

void TerminalProgress::advance(std::int64_t by)
{
    position_ += by;
    draw(false);
}

void TerminalProgress::setDetail(const QString &text)
{
    detail_ = text;
    draw(false);
}

void TerminalProgress::end()
{
    if (lineOpen_) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
        lineOpen_ = false;
    }
}

bool TerminalProgress::isCancelled()
{
    return interruptRequested();
}

void TerminalProgress::draw(bool force)
{
    if (quiet_)
        return;
    const int percent = maximum_ > 0 ? int(std::clamp<std::int64_t>(position_ * 100 / maximum_, 0, 100)) : 0;
    if (!tty_) {
        // Plain output: a line every 10 %.
        if (maximum_ > 0 && percent / 10 != lastPercent_ / 10) {
            std::fprintf(stderr, "%3d%% %s\n", percent, detail_.toUtf8().constData());
            std::fflush(stderr);
        }
        lastPercent_ = percent;
        return;
    }
    if (!force && percent == lastPercent_ && sinceDraw_.elapsed() < 200)
        return;
    lastPercent_ = percent;
    sinceDraw_.restart();
    constexpr int width = 30;
    const int filled = percent * width / 100;
    QString bar = QString(filled, QLatin1Char('#')) + QString(width - filled, QLatin1Char('.'));
    const QString line = QStringLiteral("\r\x1b[K[%1] %2% %3 %4").arg(bar).arg(percent, 3).arg(status_, detail_);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
    lineOpen_ = true;
}

} // namespace vistrola::cli
