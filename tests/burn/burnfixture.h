#pragma once
// Helpers of the burning tests: a small Video CD image made once per process (with a second entry
// point in its first album, so its cue sheet has an INDEX 02 line), copies of it for each test, and
// a PATH of the test's own for stand-ins of cdrdao.

#include <QByteArray>
#include <QString>

namespace vistrola::test {

struct TestImage {
    QString cue, bin;
    QString cdrdaoToc; // the same disc as vcdxbuild writes it for cdrdao (--cdrdao-file)
};
// The shared image (PAL VCD, a menu page, two albums); empty paths and `error` when a tool failed.
const TestImage &SharedTestImage(QString *error);
// A copy of the shared image as NAME.cue / NAME.bin in `folder`; the cue's path.
QString CopyTestImage(const QString &folder, const QString &name = QStringLiteral("image"));

// The SHA-256 of a file, to see that an image stayed untouched.
QByteArray FileHash(const QString &path);

// PATH set to `dir` in front of the old PATH (or alone) for as long as it lives.
class PathGuard {
public:
    PathGuard(const QString &dir, bool keepOldPath);
    ~PathGuard();
    // A shell script standing in for a program.
    void addScript(const QString &name, const QByteArray &body) const;

private:
    QString dir_;
    QByteArray oldPath_;
};

} // namespace vistrola::test
