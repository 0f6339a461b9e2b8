#pragma once
// One run of an outside program, driven from a worker thread: started with an argument list
// (never a shell), fed on standard input, its output read line by line, stopped politely
// (close input, terminate, kill) on cancel. Each run ends as exactly one of done, cancelled or
// failed with a reason; the caller still checks the files the program should have written,
// since these tools may exit with status 0 after a failure.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

namespace vistrola {

class LineSplitter;

class ToolProcess {
public:
    // `program` is looked up on the PATH; `package` names what provides it, for the message
    // when it is missing.
    ToolProcess(const QString &program, const QString &package);
    ~ToolProcess();
    ToolProcess(const ToolProcess &) = delete;
    ToolProcess &operator=(const ToolProcess &) = delete;

    void setArguments(const QStringList &arguments) { arguments_ = arguments; }
    void setWorkingDirectory(const QString &dir) { workingDirectory_ = dir; }

    // Every line the program prints (standard error and standard output).
    std::function<void(const QString &line)> onLine;
    // Polled while waiting; true stops the program.
    std::function<bool()> cancelRequested;

    enum Outcome { Done, Cancelled, Failed };
    struct Result {
        Outcome outcome = Failed;
        int exitCode = -1;
        QString reason; // for Failed
    };

    // Starts the program; false with the reason (e.g. not on the PATH).
    bool start(QString *error);
    // Writes to the program's input, waiting while much is still unread. False (with the
    // reason) when the program has ended or the write failed; check cancelRequested yourself.
    bool write(const char *data, qint64 size, QString *error);
    // Closes the input and waits for the end (polling cancelRequested).
    Result finish();
    // Stops a running program politely: close its input, then terminate, then kill.
    void stop();
    bool isRunning() const;

    // Full path of a program on the PATH, or empty.
    static QString locate(const QString &program);
    QString program() const { return program_; }

private:
    void drain();
    QString lastErrorText() const;

    QString program_;
    QString package_;
    QStringList arguments_;
    QString workingDirectory_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<LineSplitter> err_;
    std::unique_ptr<LineSplitter> out_;
    QString lastError_;
};

} // namespace vistrola
