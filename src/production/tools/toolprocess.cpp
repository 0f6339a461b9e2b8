#include "production/tools/toolprocess.h"

#include "production/tools/toollog.h"

#include <QProcess>
#include <QStandardPaths>

namespace vistrola {

namespace {
constexpr int kPollMs = 50;
// Standard input is not filled further while this much is still waiting in the pipe.
constexpr qint64 kMaxPendingInput = 2 * 1024 * 1024;
} // namespace

ToolProcess::ToolProcess(const QString &program, const QString &package)
    : program_(program), package_(package), err_(std::make_unique<LineSplitter>()),
      out_(std::make_unique<LineSplitter>())
{
}

ToolProcess::~ToolProcess()
{
    stop();
}

QString ToolProcess::locate(const QString &program)
{
    return QStandardPaths::findExecutable(program);
}

bool ToolProcess::isRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

bool ToolProcess::start(QString *error)
{
    stop();
    lastError_.clear();
    const QString path = locate(program_);
    if (path.isEmpty()) {
        *error = QStringLiteral("%1 was not found on the PATH; install %2").arg(program_, package_);
        return false;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProgram(path);
    process_->setArguments(arguments_);
    if (!workingDirectory_.isEmpty())
        process_->setWorkingDirectory(workingDirectory_);
    process_->start(QIODevice::ReadWrite);
    if (!process_->waitForStarted(30000)) {
        *error = QStringLiteral("%1 could not be started: %2").arg(program_, process_->errorString());
        process_.reset();
        return false;
    }
    return true;
}

void ToolProcess::drain()
{
    if (!process_)
        return;
    const auto deliver = [this](const QStringList &lines) {
        for (const QString &line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            const ToolLine parsed = ParseToolLine(line);
            if (parsed.level == ToolLine::Error)
                lastError_ = parsed.text;
            if (onLine)
                onLine(line);
        }
    };
    deliver(err_->feed(process_->readAllStandardError()));
    deliver(out_->feed(process_->readAllStandardOutput()));
    if (process_->state() == QProcess::NotRunning) {
        deliver(err_->flush());
        deliver(out_->flush());
    }
}

bool ToolProcess::write(const char *data, qint64 size, QString *error)
{
    if (!process_ || process_->state() != QProcess::Running) {
        drain();
        *error = QStringLiteral("%1 ended before it had all its input%2").arg(program_, lastErrorText());
        return false;
    }
    if (process_->write(data, size) != size) {
        *error = QStringLiteral("writing to %1 failed: %2").arg(program_, process_->errorString());
        return false;
    }
    while (process_->bytesToWrite() > kMaxPendingInput) {
        process_->waitForBytesWritten(kPollMs);
        drain();
        if (process_->state() != QProcess::Running) {
            *error = QStringLiteral("%1 ended before it had all its input%2").arg(program_, lastErrorText());
            return false;
        }
        if (cancelRequested && cancelRequested())
            return true; // the caller sees the cancel and stops
    }
    drain();
    return true;
}

ToolProcess::Result ToolProcess::finish()
{
    Result r;
    if (!process_) {
        r.reason = QStringLiteral("%1 is not running").arg(program_);
        return r;
    }
    // Let the rest of the input go out before closing it.
    while (process_->bytesToWrite() > 0 && process_->state() == QProcess::Running) {
        if (cancelRequested && cancelRequested()) {
            stop();
            r.outcome = Cancelled;
            return r;
        }
        process_->waitForBytesWritten(kPollMs);
        drain();
    }
    process_->closeWriteChannel();
    while (!process_->waitForFinished(kPollMs)) {
        drain();
        if (process_->state() == QProcess::NotRunning)
            break;
        if (cancelRequested && cancelRequested()) {
            stop();
            r.outcome = Cancelled;
            return r;
        }
    }
    drain();
    r.exitCode = process_->exitCode();
    if (process_->exitStatus() != QProcess::NormalExit) {
        r.reason = QStringLiteral("%1 crashed%2").arg(program_, lastErrorText());
    } else if (r.exitCode != 0) {
        r.reason = QStringLiteral("%1 ended with exit status %2%3").arg(program_).arg(r.exitCode).arg(lastErrorText());
    } else {
        r.outcome = Done;
    }
    process_.reset();
    return r;
}

void ToolProcess::stop()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        process_->closeWriteChannel();
        if (!process_->waitForFinished(500)) {
            process_->terminate();
            if (!process_->waitForFinished(2000)) {
                process_->kill();
                process_->waitForFinished(2000);
            }
        }
    }
    drain();
    process_.reset();
}

QString ToolProcess::lastErrorText() const
{
    return lastError_.isEmpty() ? QString() : QStringLiteral(": ") + lastError_;
}

} // namespace vistrola
