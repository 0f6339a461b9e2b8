// The file commands of the main window: new, open, save, save as, exit, and the question about
// unsaved changes before the project is dropped.

#include "app/musiclistmodel.h"
#include "app/photolistmodel.h"
#include "app/photopage.h"
#include "app/promain.h"
#include "app/transitionpage.h"
#include "model/appinfo.h"
#include "model/projectfile.h"
#include "model/settings.h"
#include "model/utilfuncs.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace vistrola {

namespace {

const QString kLastProjectPath = QStringLiteral("LastProjectPath");
const QString kIncompleteProjectStatus = QStringLiteral("方案未完整载入（未命名）");

} // namespace

QByteArray TfrmProMain::projectSnapshot(const Project &project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteProjectTo(project, buffer);
    return buffer.data();
}

void TfrmProMain::markSaved()
{
    StoreSelectedAlbum();
    savedSnapshot_ = projectSnapshot(*project_);
}

bool TfrmProMain::IsModified()
{
    StoreSelectedAlbum();
    return projectSnapshot(*project_) != savedSnapshot_;
}

bool TfrmProMain::confirmDiscardChanges()
{
    if (!IsModified())
        return true;
    switch (services_->message(this, MsgIcon::Question, kAppTitle, QStringLiteral("当前方案已经修改。是否保存修改？"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return SaveProjectClick();
    case QMessageBox::No: return true;
    default: return false;
    }
}

void TfrmProMain::NewProjectClick()
{
    if (isBusy())
        return;
    if (!services_->askYesNo(this, QStringLiteral("你确认想要清除所有当前工程的数据吗？")))
        return;
    if (!confirmDiscardChanges())
        return;
    // A new project has no file yet; keeping the old name would let Save overwrite the old
    // project with the new one.
    project_->ProjectFileName.clear();
    resetToFirstAlbum();
    markSaved();
}

void TfrmProMain::OpenProjectClick()
{
    if (isBusy())
        return;
    const QStringList files = services_->openFileNames(this, QStringLiteral("打开方案"), ReadSetting(kLastProjectPath),
                                                       kProjectFileFilter, false);
    if (files.isEmpty() || files.constFirst().isEmpty())
        return;
    if (!confirmDiscardChanges())
        return;
    const QString file = files.constFirst();
    WriteSetting(kLastProjectPath, FolderOf(file));
    loadFrom(file);
    showFirstAlbum();
    markSaved();
}

bool TfrmProMain::loadFrom(const QString &path)
{
    // The file is read into a project of its own on a worker thread; the window's project is
    // replaced only afterwards. ClearProject keeps the menu music, so the fresh project starts with
    // it. The file name is not carried over: only a complete load names the file Save writes to.
    auto loaded = std::make_unique<Project>();
    loaded->DiscMenuBGMusic = project_->DiscMenuBGMusic;

    photoModel_->clear();
    musicModel_->clear();
    project_->ClearProject();
    rebuildTree();

    OpResult result;
    stbPanel0->setText(kLoadingProjectText);
    busy_.run([&](ThreadedProgress &progress) { result = LoadProject(*loaded, path, &progress); });
    project_ = std::move(loaded);
    project_->SelectedAlbum = nullptr;
    if (result.ok()) {
        stbPanel0->setText(kDoneText);
        return true;
    }
    // What was read stays on screen, but as an untitled project: the file it came from (and the
    // project open before it) must not be overwritten by a part of it unless the user picks that
    // name in Save As.
    project_->ProjectFileName.clear();
    stbPanel0->setText(kIncompleteProjectStatus);
    if (result.isFailed())
        services_->error(this, QStringLiteral("无法完整载入方案文件“%1”，方案不完整。已读入的部分作为未命名方案显示，保存时请另选文件名。\n\n%2")
                                   .arg(QDir::toNativeSeparators(path), result.message));
    return false;
}

bool TfrmProMain::saveTo(const QString &path)
{
    // The worker writes a copy, so the window may repaint (and even be edited) meanwhile.
    std::unique_ptr<Project> copy = project_->Clone();
    OpResult result;
    saving_ = true;
    stbPanel0->setText(kSavingProjectText);
    busy_.run([&](ThreadedProgress &progress) { result = SaveProject(*copy, path, &progress); });
    saving_ = false;
    if (result.ok()) {
        project_->ProjectFileName = path;
        savedSnapshot_ = projectSnapshot(*copy);
        stbPanel0->setText(kDoneText);
        return true;
    }
    stbPanel0->clear();
    if (result.isFailed())
        services_->error(this, result.message);
    return false;
}

bool TfrmProMain::SaveProjectClick()
{
    if (isBusy())
        return false;
    if (project_->ProjectFileName.isEmpty())
        return SaveAsClick();
    StoreSelectedAlbum();
    return saveTo(project_->ProjectFileName);
}

bool TfrmProMain::SaveAsClick()
{
    if (isBusy())
        return false;
    QString file = services_->saveFileName(this, QStringLiteral("另存为"), ReadSetting(kLastProjectPath), kProjectFileFilter,
                                           kProjectSuffix);
    if (file.isEmpty())
        return false;
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + kProjectSuffix;
    StoreSelectedAlbum();
    if (!saveTo(file))
        return false;
    WriteSetting(kLastProjectPath, FolderOf(file));
    return true;
}

void TfrmProMain::ExitClick()
{
    close();
}

void TfrmProMain::closeEvent(QCloseEvent *event)
{
    transitionPage_->abortSample();
    photoPage_->abortViewerTransition();
    if (isBusy()) {
        // Close once the running work has ended; a save is allowed to finish, anything else
        // stops at its next item.
        closePending_ = true;
        if (!saving_)
            busy_.cancel();
        event->ignore();
        return;
    }
    if (!confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    StopMusic();
    event->accept();
}

} // namespace vistrola
