#include "production/tools/toolprocess.h"

#include "production/tools/toollog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vistrola {

namespace {
// The longest a wait blocks before output is handed on and the cancel flag is polled again.
constexpr int kPollMs = 50;
// Standard input is not filled further while this much is still waiting in the pipe.
constexpr qint64 kMaxPendingInput = 2 * 1024 * 1024;
// How long a killed program may take to be reaped.
constexpr int kAfterKillMs = 5000;
} // namespace

ToolProcess::ToolProcess(const QString &program, const QString &package)
    : program_(program), name_(QFileInfo(program).fileName()), package_(package), err_(std::make_unique<LineSplitter>()),
      out_(std::make_unique<LineSplitter>())
{
}

ToolProcess::~ToolProcess()
{
    halt();
}

QString ToolProcess::locate(const QString &program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo fi(program);
        return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

bool ToolProcess::isRunning() const
{
    return process_ && process_->state() != QProcess::NotRunning;
}

bool ToolProcess::start(QString *error)
{
    halt();
    ended_ = false;
    result_ = {};
    inputClosed_ = false;
    lastError_.clear();
    failReason_.clear();
    err_ = std::make_unique<LineSplitter>();
    out_ = std::make_unique<LineSplitter>();
    const QString path = locate(program_);
    if (path.isEmpty()) {
        end(ToolResult::refused(QCoreApplication::translate("Tools", "%1 was not found on the PATH; install %2").arg(program_, package_)));
        *error = result_.reason;
        return false;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProgram(path);
    process_->setArguments(arguments_);
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingDirectory_.isEmpty())
        process_->setWorkingDirectory(workingDirectory_);
    process_->start(QIODevice::ReadWrite);
    if (!process_->waitForStarted(30000)) {
        end(ToolResult::refused(QCoreApplication::translate("Tools", "%1 could not be started: %2").arg(name_, process_->errorString())));
        process_.reset();
        *error = result_.reason;
        return false;
    }
    return true;
}

void ToolProcess::drain()
{
    if (!process_)
        return;
    const auto deliver = [this](Channel channel, const QStringList &lines) {
        for (const QString &line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            if (errorText) {
                const QString text = errorText(line);
                if (!text.isEmpty())
                    lastError_ = text;
            }
            if (onLine)
                onLine(channel, line);
        }
    };
    deliver(Channel::Errors, err_->feed(process_->readAllStandardError()));
    deliver(Channel::Output, out_->feed(process_->readAllStandardOutput()));
    if (process_->state() == QProcess::NotRunning) {
        deliver(Channel::Errors, err_->flush());
        deliver(Channel::Output, out_->flush());
    }
}

void ToolProcess::end(const ToolResult &result)
{
    if (ended_)
        return;
    ended_ = true;
    result_ = result;
}

bool ToolProcess::checkEnd()
{
    if (ended_)
        return true;
    if (!failReason_.isEmpty()) {
        halt();
        end(ToolResult::failed(failReason_));
        return true;
    }
    if (cancelRequested && cancelRequested()) {
        halt();
        end(ToolResult::cancelled());
        return true;
    }
    return false;
}

void ToolProcess::fail(const QString &reason)
{
    if (failReason_.isEmpty())
        failReason_ = reason.isEmpty() ? QCoreApplication::translate("Tools", "%1 failed").arg(name_) : reason;
}

bool ToolProcess::write(const char *data, qint64 size, QString *error)
{
    const auto ended = [this, error] {
        if (result_.isCancelled())
            return true;
        *error = result_.reason;
        return false;
    };
    if (checkEnd())
        return ended();
    if (!process_ || process_->state() != QProcess::Running) {
        drain();
        halt();
        end(ToolResult::failed(QCoreApplication::translate("Tools", "%1 ended before it had all its input%2").arg(name_, lastErrorSuffix())));
        return ended();
    }
    if (process_->write(data, size) != size) {
        end(ToolResult::failed(QCoreApplication::translate("Tools", "writing to %1 failed: %2").arg(name_, process_->errorString())));
        halt();
        return ended();
    }
    while (process_->bytesToWrite() > kMaxPendingInput) {
        process_->waitForBytesWritten(kPollMs);
        drain();
        if (checkEnd())
            return ended();
        if (process_->state() != QProcess::Running) {
            halt();
            end(ToolResult::failed(QCoreApplication::translate("Tools", "%1 ended before it had all its input%2").arg(name_, lastErrorSuffix())));
            return ended();
        }
    }
    drain();
    if (checkEnd())
        return ended();
    return true;
}

ToolResult ToolProcess::finish()
{
    if (checkEnd())
        return result_;
    if (!process_) {
        end(ToolResult::refused(QCoreApplication::translate("Tools", "%1 was not started").arg(name_)));
        return result_;
    }
    // Let the rest of the input go out before closing it.
    while (process_->bytesToWrite() > 0 && process_->state() == QProcess::Running) {
        process_->waitForBytesWritten(kPollMs);
        drain();
        if (checkEnd())
            return result_;
    }
    process_->closeWriteChannel();
    inputClosed_ = true;
    while (!process_->waitForFinished(kPollMs)) {
        drain();
        if (checkEnd())
            return result_;
        if (process_->state() == QProcess::NotRunning)
            break;
    }
    drain();
    // A line among the last ones may have reported a failure.
    if (checkEnd())
        return result_;
    const int exitCode = process_->exitCode();
    if (process_->exitStatus() != QProcess::NormalExit)
        end(ToolResult::failed(QCoreApplication::translate("Tools", "%1 crashed%2").arg(name_, lastErrorSuffix())));
    else if (exitCode != 0)
        end(ToolResult::failed(
            QCoreApplication::translate("Tools", "%1 ended with exit status %2%3").arg(name_).arg(exitCode).arg(lastErrorSuffix()), exitCode));
    else
        end(ToolResult::done());
    process_.reset();
    return result_;
}

ToolResult ToolProcess::run()
{
    QString error;
    if (!start(&error))
        return result_;
    return finish();
}

void ToolProcess::stop()
{
    if (!process_)
        return;
    halt();
    end(ToolResult::cancelled());
}

void ToolProcess::halt()
{
    if (!process_)
        return;
    if (process_->state() != QProcess::NotRunning) {
        if (!inputClosed_) {
            // A program reading its input may end by itself at its end.
            process_->closeWriteChannel();
            inputClosed_ = true;
            process_->waitForFinished(stopTimes_.afterCloseMs);
        }
        if (process_->state() != QProcess::NotRunning) {
            process_->terminate();
            if (!process_->waitForFinished(stopTimes_.afterTerminateMs)) {
                process_->kill();
                process_->waitForFinished(kAfterKillMs);
            }
        }
    }
    // Its last lines still reach the handlers.
    drain();
    process_.reset();
}

QString ToolProcess::lastErrorSuffix() const
{
    return lastError_.isEmpty() ? QString() : QStringLiteral(": ") + lastError_;
}

} // namespace vistrola
