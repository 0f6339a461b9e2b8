#pragma once
// One production at a time owns the work folder. A run that finds it taken (another window or
// another vistrola-make of the same user is producing) works in a folder of its own inside it,
// removed again when the run ends, so two runs never overwrite each other's streams.

#include <QString>

#include <memory>

class QLockFile;

namespace vistrola {

class WorkFolderClaim {
public:
    // Claims `base` (created when missing) or, when another run holds it, a private folder
    // "run-<process id>-<n>/" inside it. folder() is empty when neither could be created.
    explicit WorkFolderClaim(const QString &base);
    ~WorkFolderClaim();
    WorkFolderClaim(const WorkFolderClaim &) = delete;
    WorkFolderClaim &operator=(const WorkFolderClaim &) = delete;

    // With a trailing slash.
    QString folder() const { return folder_; }
    bool isPrivate() const { return private_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString folder_;
    bool private_ = false;
};

} // namespace vistrola
