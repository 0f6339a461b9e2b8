#pragma once
// vistrola-make run as a user runs it, from the build tree: its own work folder, PATH or file-size
// limit, Ctrl-C sent once it has reached a given point, its output and exit status collected.

#include <QString>
#include <QStringList>

namespace vistrola::test {

struct MakeOptions {
    QString workDir;       // VISTROLA_WORK_DIR (empty: unchanged)
    QString path;          // PATH (null: unchanged)
    qint64 sizeLimit = 0;  // RLIMIT_FSIZE in bytes (0: none)
    // Ctrl-C once this file exists, or once standard error shows this text (or after 60 s)...
    QString interruptWhen, interruptOnError;
    int interruptDelayMs = 0; // ...and this long after
};

MakeOptions inWorkDir(const QString &workDir);
MakeOptions onPath(const QString &path);
MakeOptions sizeLimited(qint64 bytes);

struct Make {
    int exitCode = -1; // -1: it crashed or did not end in 10 minutes
    QString out, err;
};
Make make(const QStringList &args, const MakeOptions &options = MakeOptions());

// No "*.part" file (what a write aside leaves while it runs) in `dir`.
bool noPartFiles(const QString &dir);

} // namespace vistrola::test
