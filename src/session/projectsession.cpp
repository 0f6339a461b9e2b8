/*
 * Moves projects between the session and its load and save objects. A load reads into a fresh
 * project that replaces the session's project only in finishLoad. A save writes a clone taken in
 * beginSave, and after success that clone becomes the saved copy that isModified compares against.
 */
#include "session/projectsession.h"

#include "model/projectfile.h"

namespace vistrola {

void ProjectSession::Load::run(ProgressSink &progress)
{
    result_ = LoadProject(*project_, path_, &progress);
}

void ProjectSession::Save::run(ProgressSink &progress)
{
    result_ = SaveProject(*copy_, path_, &progress);
}

ProjectSession::ProjectSession() : project_(std::make_unique<Project>()) {}

std::shared_ptr<ProjectSession::Load> ProjectSession::beginLoad(const QString &path)
{
    auto load = std::make_shared<Load>();
    load->path_ = path;
    load->project_->DiscMenuBGMusic = project_->DiscMenuBGMusic;
    // The session's project is emptied here, before the load runs; only the menu music copied
    // above is carried into the new one.
    project_->ClearProject();
    return load;
}

void ProjectSession::finishLoad(Load &load)
{
    project_ = std::move(load.project_);
    project_->SelectedAlbum = nullptr;
    if (!load.result_.ok())
        project_->ProjectFileName.clear();
}

std::shared_ptr<ProjectSession::Save> ProjectSession::beginSave(const QString &path) const
{
    auto save = std::make_shared<Save>();
    save->path_ = path;
    save->copy_ = project_->Clone();
    return save;
}

bool ProjectSession::finishSave(Save &save)
{
    if (!save.result_.ok())
        return false;
    project_->ProjectFileName = save.path_;
    saved_ = std::move(save.copy_);
    return true;
}

bool ProjectSession::isModified() const
{
    // With no saved copy, as before any markSaved or successful save, the project always counts as
    // modified.
    return !saved_ || !SameStoredContent(*project_, *saved_);
}

void ProjectSession::markSaved()
{
    saved_ = project_->Clone();
}

} // namespace vistrola
