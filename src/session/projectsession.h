#pragma once
// The project the desktop program works on, without any window: the project itself, the file it
// was loaded from or saved to, loading and saving it, and whether it differs from what was last
// loaded or saved. Loading and saving come in three steps, so that the slow middle one can run on
// a worker thread while the window stays responsive: begin (on the window's thread), run (on any
// thread; it touches only its own data), finish (on the window's thread again).

#include "model/progress.h"
#include "model/project.h"
#include "model/result.h"

#include <memory>

namespace vistrola {

class ProjectSession {
public:
    // A load or a save: the file and, once run, how it went.
    class FileWork {
    public:
        const OpResult &result() const { return result_; }
        const QString &path() const { return path_; }

    protected:
        friend class ProjectSession;
        QString path_;
        OpResult result_;
    };

    // Reading a project file into a project of its own.
    class Load : public FileWork {
    public:
        void run(ProgressSink &progress);

    private:
        friend class ProjectSession;
        std::unique_ptr<Project> project_ = std::make_unique<Project>();
    };

    // Writing a copy of the project, taken when the save began.
    class Save : public FileWork {
    public:
        void run(ProgressSink &progress);

    private:
        friend class ProjectSession;
        std::unique_ptr<Project> copy_;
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
    // After a save that wrote the file: the project takes its name, and it is unmodified where
    // it is as it was when the save began (the copy written becomes the measure). Returns
    // whether the file was written.
    bool finishSave(Save &save);

    // The project differs in what its file stores from what was last loaded or saved (the
    // caller has stored the album on screen into it first). A field by field comparison with a
    // copy: cheap enough for the window's thread even with many thousands of photos, and an
    // edit put back by hand is no change.
    bool isModified() const;
    // What the project holds now counts as saved.
    void markSaved();

private:
    std::unique_ptr<Project> project_;
    // The project as last loaded or saved; none before the first markSaved().
    std::unique_ptr<Project> saved_;
};

} // namespace vistrola
