/*
 * Runs vistrola-make from the build tree with environment variables and limits taken from
 * `MakeOptions`. It can interrupt the run with SIGINT once a file appears or standard error shows
 * a given text, then collects the exit code and output. The three helpers each build options with
 * one field set.
 */
#include "common/makerun.h"

#include "common/testutil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

namespace vistrola::test {

MakeOptions inWorkDir(const QString &workDir)
{
    MakeOptions o;
    o.workDir = workDir;
    return o;
}

MakeOptions onPath(const QString &path)
{
    MakeOptions o;
    o.path = path;
    return o;
}

MakeOptions sizeLimited(qint64 bytes)
{
    MakeOptions o;
    o.sizeLimit = bytes;
    return o;
}

Make make(const QStringList &args, const MakeOptions &o)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!o.workDir.isEmpty())
        env.insert(QStringLiteral("VISTROLA_WORK_DIR"), o.workDir);
    // An empty but non-null path still replaces PATH, which leaves the program with no search
    // path.
    if (!o.path.isNull())
        env.insert(QStringLiteral("PATH"), o.path);
    p.setProcessEnvironment(env);
    if (o.sizeLimit > 0) {
        const qint64 limit = o.sizeLimit;
        // The modifier runs in the child before the program starts, so only vistrola-make gets the
        // file-size limit.
        p.setChildProcessModifier([limit] {
            struct rlimit l = {rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &l);
        });
    }
    p.start(binDir() + QStringLiteral("/vistrola-make"), args);
    p.waitForStarted();
    QByteArray err;
    if (!o.interruptWhen.isEmpty() || !o.interruptOnError.isEmpty()) {
        // Waiting on the process (not sleeping) keeps its output pipes drained.
        auto reached = [&] {
            err += p.readAllStandardError();
            return (!o.interruptWhen.isEmpty() && QFileInfo::exists(o.interruptWhen))
                   || (!o.interruptOnError.isEmpty() && QString::fromUtf8(err).contains(o.interruptOnError));
        };
        QElapsedTimer t;
        t.start();
        // Checks every 20 ms and gives up waiting after 60 s. The signal is then sent anyway if
        // the program still runs.
        while (p.state() == QProcess::Running && t.elapsed() < 60000 && !reached())
            p.waitForFinished(20);
        if (o.interruptDelayMs > 0)
            QThread::msleep(o.interruptDelayMs);
        // A program that already ended has no id: kill(0) would reach the test itself.
        if (p.state() == QProcess::Running && p.processId() > 0)
            ::kill(pid_t(p.processId()), SIGINT);
    }
    p.waitForFinished(600000);
    Make m;
    // A crash or a run still going after 10 minutes gives -1.
    m.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    m.out = QString::fromUtf8(p.readAllStandardOutput());
    // Standard error read while polling comes first, followed by whatever was left.
    m.err = QString::fromUtf8(err + p.readAllStandardError());
    return m;
}

bool noPartFiles(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty();
}

} // namespace vistrola::test
