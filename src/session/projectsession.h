#pragma once
// The project the desktop program works on, without any window: the project itself, the file it
// was loaded from or saved to, loading and saving it, and whether it differs from what was last
// loaded or saved. Loading and saving come in three steps, so that the slow middle one can run on
// a worker thread while the window stays responsive: begin (on the window's thread), run (on any
// thread; it touches only its own data), finish (on the window's thread again).

#include "model/progress.h"
#include "model/project.h"
#include "model/result.h"

#include <QByteArray>
#include <memory>

namespace vistrola {

class ProjectSession {
public:
    // Reading a project file into a project of its own.
    class Load {
    public:
        void run(ProgressSink &progress);
        const OpResult &result() const { return result_; }
        const QString &path() const { return path_; }

    private:
        friend class ProjectSession;
        QString path_;
        std::unique_ptr<Project> project_ = std::make_unique<Project>();
        OpResult result_;
    };

    // Writing a copy of the project, taken when the save began.
    class Save {
    public:
        void run(ProgressSink &progress);
        const OpResult &result() const { return result_; }
        const QString &path() const { return path_; }

    private:
        friend class ProjectSession;
        QString path_;
        std::unique_ptr<Project> copy_;
        OpResult result_;
        QByteArray snapshot_;
    };

    ProjectSession();

    Project &project() { return *project_; }
    const Project &project() const { return *project_; }
    // The file Save writes to; empty while the project has none.
    const QString &fileName() const { return project_->ProjectFileName; }
    void forgetFileName() { project_->ProjectFileName.clear(); }

    // Empties the project for a load of `path` (the menu music stays, as in a cleared project).
    std::shared_ptr<Load> beginLoad(const QString &path);
    // Puts what was read in place of the project, with no album selected. After an incomplete
    // load what was read stays, but untitled: neither that file nor the project open before it
    // may be overwritten by a part of it unless the user picks the name again.
    void finishLoad(Load &load);

    // Copies the project for a save to `path`.
    std::shared_ptr<Save> beginSave(const QString &path) const;
    // After a save that wrote the file: the project takes its name and counts as unmodified as
    // it was when the save began. Returns whether the file was written.
    bool finishSave(Save &save);

    // The project differs from what was last loaded or saved (the caller has stored the album on
    // screen into it first).
    bool isModified() const;
    // What the project holds now counts as saved.
    void markSaved();

private:
    static QByteArray snapshot(const Project &project);

    std::unique_ptr<Project> project_;
    QByteArray savedSnapshot_;
};

} // namespace vistrola
