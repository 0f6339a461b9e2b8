#pragma once
// The one way the program runs an outside tool (mpeg2enc, mplex, vcdxbuild, cdrdao): one run of
// the program, started with an argument list (never through a shell), optionally fed on its
// standard input, its output read line by line, and ended in exactly one way.
//
// Threads: a ToolProcess belongs to the thread that calls start() or run() (a production job's
// worker, usually) and every call but the constructor is made there. It waits by blocking on the
// child's pipes in short slices, never by running an event loop. A cancel comes from elsewhere
// (the window, Ctrl-C) through `cancelRequested`, which is polled on the running thread at
// least every 50 ms: let it read an atomic flag.
//
// A run, step by step:
//
//     ToolProcess tool(QStringLiteral("mplex"), QStringLiteral("mjpegtools"));
//     tool.setArguments({...});
//     tool.onLine = [](ToolProcess::Channel, const QString &line) { ... parse the line ... };
//     tool.cancelRequested = [&flag] { return flag.load(); };
//     const ToolResult r = tool.run();   // or start(), write() ..., finish()
//
// Outcome (ToolResult): Done when the program ended by itself with exit status 0; Cancelled
// when `cancelRequested` turned true (the program is then stopped); Failed with a reason
// otherwise: not installed, could not start, a crash, a non-zero exit status, input it did not
// take, or fail() called by a line handler. The reason names the last error line the program
// printed when `errorText` recognises one. Many tools exit with status 0 after a failure, so the
// caller still checks the files the program should have written.
//
// Stopping (a cancel, fail(), stop() or the destructor) escalates: the input is closed and the
// program gets a moment to end by itself, then SIGTERM, then, after a grace period, SIGKILL.

#include "model/result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

namespace vistrola {

class LineSplitter;

// How one run of a tool (or of a component built on one) ended: exactly one of done,
// cancelled, or failed with a reason.
struct ToolResult {
    enum Outcome { Done, Cancelled, Failed };
    Outcome outcome = Failed;
    QString reason;       // Failed: why, for the log and the user
    bool started = false; // the program ran; false for a failure before it could start
                          // (not installed, inputs missing or unfit, a folder not writable)
    int exitCode = -1;    // the exit status when the program ended by itself, else -1

    static ToolResult done() { return {Done, {}, true, 0}; }
    static ToolResult cancelled() { return {Cancelled, {}, true, -1}; }
    // A failure before the program ran.
    static ToolResult refused(const QString &why) { return {Failed, why, false, -1}; }
    // A failure of the running program, or of its output.
    static ToolResult failed(const QString &why, int exitCode = -1) { return {Failed, why, true, exitCode}; }

    bool ok() const { return outcome == Done; }
    bool isCancelled() const { return outcome == Cancelled; }
    bool isFailed() const { return outcome == Failed; }
    OpResult toOpResult() const
    {
        return ok() ? OpResult::done() : isCancelled() ? OpResult::cancelled() : OpResult::failed(reason);
    }
};

class ToolProcess {
public:
    enum class Channel { Output, Errors }; // standard output, standard error

    // How long a stop waits at each step before it escalates.
    struct StopTimes {
        int afterCloseMs = 100;     // after closing the input (skipped when it was closed already)
        int afterTerminateMs = 2000; // after SIGTERM, before SIGKILL
    };

    // `program` is looked up on the PATH (a path with "/" is taken as it is); `package` names
    // what provides it, for the message when it is missing.
    ToolProcess(const QString &program, const QString &package);
    // Stops a program still running.
    ~ToolProcess();
    ToolProcess(const ToolProcess &) = delete;
    ToolProcess &operator=(const ToolProcess &) = delete;

    void setArguments(const QStringList &arguments) { arguments_ = arguments; }
    void setWorkingDirectory(const QString &dir) { workingDirectory_ = dir; }
    void setStopTimes(const StopTimes &times) { stopTimes_ = times; }

    // Every line the program prints that is not blank, as it arrives ("\n", "\r\n" or a lone
    // "\r" end a line, so progress lines redrawn in place arrive one by one). Called on the
    // running thread, from inside write(), finish(), run() and stop(); a handler may call fail(),
    // but not stop() or start().
    std::function<void(Channel channel, const QString &line)> onLine;
    // The tool's error message in a line, or empty for any other line (for instance
    // MjpegtoolsError). The last one found is added to the reason of a failure.
    std::function<QString(const QString &line)> errorText;
    // Polled on the running thread; true stops the program and the run ends cancelled.
    std::function<bool()> cancelRequested;

    // Starts the program, feeding nothing yet. False (and finish() gives the failure) when it
    // is not installed or cannot be started.
    bool start(QString *error);
    // Writes to the program's input, waiting while much of it is still unread. False with the
    // reason when the program has ended or the write failed. After a cancel the program is
    // stopped and true is returned without writing: the caller sees the cancel itself, and
    // finish() reports it.
    bool write(const char *data, qint64 size, QString *error);
    // Closes the input, waits for the program's end and gives the outcome. Repeated calls give
    // the same outcome.
    ToolResult finish();
    // start() and finish(), for a program that reads no input.
    ToolResult run();

    // Called from an onLine handler: the program has reported a failure it may not end on by
    // itself. It is stopped, and the run ends failed with `reason` (the first reason given wins).
    void fail(const QString &reason);
    // Stops a running program (escalating, see above) without an outcome of its own: finish()
    // then reports a cancel. For a caller that abandons the run.
    void stop();
    bool isRunning() const;

    // Full path of a program on the PATH, or empty.
    static QString locate(const QString &program);
    QString program() const { return program_; }

private:
    void drain();
    // Ends the run when a cancel or fail() asks for it; true when the run has ended.
    bool checkEnd();
    void halt();
    void end(const ToolResult &result);
    QString lastErrorSuffix() const;

    QString program_;
    QString name_; // the program's file name, for messages
    QString package_;
    QStringList arguments_;
    QString workingDirectory_;
    StopTimes stopTimes_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<LineSplitter> err_;
    std::unique_ptr<LineSplitter> out_;
    bool inputClosed_ = false;
    bool ended_ = false;
    ToolResult result_;
    QString lastError_;
    QString failReason_;
};

} // namespace vistrola
