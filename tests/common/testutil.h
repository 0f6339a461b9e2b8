#pragma once
// Helpers shared by the tests.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vistrola::test {

QString sourceDir();    // the repository
QString testDataDir();  // tests/data
QString binDir();       // the built programs

QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);

// Writes a WAV file of `ms` milliseconds of silence.
bool writeSilentWav(const QString &path, int ms, int rate = 44100, int channels = 2);

struct RunResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
// Runs a program with an argument list and waits (up to timeoutMs).
RunResult run(const QString &program, const QStringList &args, int timeoutMs = 600000);
// Runs vistrola-make from the build tree.
RunResult runMake(const QStringList &args, int timeoutMs = 600000);

} // namespace vistrola::test
