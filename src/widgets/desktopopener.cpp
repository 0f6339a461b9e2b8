#include "widgets/desktopopener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace vistrola {

DesktopOpener::DesktopOpener(QString program, QObject *parent) : QObject(parent), program_(std::move(program)) {}

DesktopOpener::~DesktopOpener()
{
    // An opener still running (one that waits for the browser it started) is not asked about
    // any more; the answer has nobody left to tell.
    for (QProcess *process : findChildren<QProcess *>())
        process->disconnect(this);
}

void DesktopOpener::open(const QUrl &url, std::function<void(bool ok)> done)
{
    const QString opener = QStandardPaths::findExecutable(program_);
    if (opener.isEmpty()) {
        const bool ok = QDesktopServices::openUrl(url);
        QTimer::singleShot(0, this, [done = std::move(done), ok] { done(ok); });
        return;
    }
    auto *process = new QProcess(this);
    process->setProgram(opener);
    // The address is one argument: absolute paths and addresses with a scheme never read as an
    // option of the opener.
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto answered = std::make_shared<bool>(false);
    auto answer = [process, answered, done = std::move(done)](bool ok) {
        if (*answered)
            return;
        *answered = true;
        process->deleteLater();
        done(ok);
    };
    connect(process, &QProcess::finished, this,
            [answer](int code, QProcess::ExitStatus status) { answer(status == QProcess::NormalExit && code == 0); });
    connect(process, &QProcess::errorOccurred, this, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    process->start();
}

} // namespace vistrola
