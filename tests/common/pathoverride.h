#pragma once
// The PATH set to a folder of the test's own for as long as it lives: alone (the real tools are
// then missing) or in front of the old PATH (its scripts stand in for real tools).

#include <QByteArray>
#include <QString>

namespace vistrola::test {

class PathOverride {
public:
    PathOverride(const QString &dir, bool keepOldPath);
    ~PathOverride();
    PathOverride(const PathOverride &) = delete;
    PathOverride &operator=(const PathOverride &) = delete;

    // A shell script named `name` in the folder, standing in for a program.
    void addScript(const QString &name, const QByteArray &body) const;

private:
    QString dir_;
    QByteArray oldPath_;
};

} // namespace vistrola::test
