#pragma once
// How every result file of the tools is committed: written aside under a temporary name in its
// own folder, then given its real name in one step (rename(2)) once it is complete and checked.
// An older file of that name stays untouched until that moment and is then replaced at once;
// whatever was not committed (a failure, a cancel, an early return) is removed when the
// AsideFile goes away. So no half-written file ever carries a result's name.
//
// QSaveFile does the same for files written through a QIODevice of our own; AsideFile is for
// files written by a path: by an outside program, a C library or several writers in turn.

#include <QString>

namespace vistrola {

class AsideFile {
public:
    // The result `target`, written aside as PartPath(target). A stale aside file of an earlier,
    // interrupted run is removed.
    explicit AsideFile(const QString &target);
    // The result `target`, written aside as `aside`, which must lie on the same file system (a
    // staging folder beside the target, for a program that must see the final file name).
    AsideFile(const QString &target, const QString &aside);
    // Removes the aside file unless it was committed.
    ~AsideFile();
    AsideFile(const AsideFile &) = delete;
    AsideFile &operator=(const AsideFile &) = delete;

    // Where the result is written.
    const QString &path() const { return aside_; }
    const QString &target() const { return target_; }

    // Gives the written file the target's name in one step, replacing a file of that name.
    // False with the reason; the aside file is then removed.
    bool commit(QString *error);
    // Removes the aside file; the target is not touched.
    void discard();
    bool isCommitted() const { return committed_; }

private:
    QString target_;
    QString aside_;
    bool committed_ = false;
};

// The temporary name a result file is written under before it is checked: "NAME.part".
QString PartPath(const QString &path);

// Renames `from` to `to` in one step, replacing `to` when it exists. False with the reason.
bool RenameOver(const QString &from, const QString &to, QString *error);

} // namespace vistrola
