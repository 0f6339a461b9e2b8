#include "model/threadedprogress.h"

namespace vistrola {

void ThreadedProgress::setStatus(const QString &text)
{
    std::lock_guard lock(mutex_);
    status_ = text;
    statusChanged_ = true;
}

void ThreadedProgress::begin(std::int64_t maximum)
{
    position_.store(0);
    maximum_.store(maximum);
}

void ThreadedProgress::setPosition(std::int64_t position)
{
    position_.store(position);
}

void ThreadedProgress::advance(std::int64_t by)
{
    position_.fetch_add(by);
}

bool ThreadedProgress::takeStatus(QString &text)
{
    std::lock_guard lock(mutex_);
    if (!statusChanged_)
        return false;
    text = status_;
    statusChanged_ = false;
    return true;
}

} // namespace vistrola
