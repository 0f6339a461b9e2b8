// The file commands of the main window: new, open, save, save as, exit, and the question about
// unsaved changes before the project is dropped.

#include "app/musiclistmodel.h"
#include "model/trtext.h"
#include "app/photolistmodel.h"
#include "app/photopage.h"
#include "app/promain.h"
#include "app/transitionpage.h"
#include "model/appinfo.h"
#include "model/projectfile.h"
#include "model/settings.h"
#include "model/utilfuncs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace vistrola {

namespace {

const QString kLastProjectPath = QStringLiteral("LastProjectPath");
const TrText kIncompleteProjectStatus{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "方案未完整载入（未命名）")};

} // namespace

void TfrmProMain::markSaved()
{
    StoreSelectedAlbum();
    session_.markSaved();
}

bool TfrmProMain::IsModified()
{
    StoreSelectedAlbum();
    return session_.isModified();
}

bool TfrmProMain::confirmDiscardChanges(std::function<void()> afterSave)
{
    if (!IsModified())
        return true;
    switch (services_->message(this, MsgIcon::Question, kAppTitle, tr("当前方案已经修改。是否保存修改？"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        saveProject([afterSave = std::move(afterSave)](bool saved) {
            if (saved && afterSave)
                afterSave();
        });
        return false;
    case QMessageBox::No: return true;
    default: return false;
    }
}

void TfrmProMain::NewProjectClick()
{
    if (isBusy())
        return;
    if (!services_->askYesNo(this, tr("你确认想要清除所有当前工程的数据吗？")))
        return;
    const auto makeNew = [this] {
        // A new project has no file yet; keeping the old name would let Save overwrite the old
        // project with the new one.
        session_.forgetFileName();
        resetToFirstAlbum();
        markSaved();
    };
    if (confirmDiscardChanges(makeNew))
        makeNew();
}

void TfrmProMain::OpenProjectClick()
{
    if (isBusy())
        return;
    const QStringList files = services_->openFileNames(this, tr("打开方案"), ReadSetting(kLastProjectPath),
                                                       kProjectFileFilter, false);
    if (files.isEmpty() || files.constFirst().isEmpty())
        return;
    const QString file = files.constFirst();
    const auto open = [this, file] {
        WriteSetting(kLastProjectPath, FolderOf(file));
        loadFrom(file, [this] { markSaved(); });
    };
    if (confirmDiscardChanges(open))
        open();
}

void TfrmProMain::loadFrom(const QString &path, std::function<void()> then)
{
    // The file is read into a project of its own on a worker thread; the window's project is
    // replaced only afterwards.
    photoModel_->clear();
    musicModel_->clear();
    std::shared_ptr<ProjectSession::Load> load = session_.beginLoad(path);
    rebuildTree();

    stbPanel0->setText(kLoadingProjectText);
    busy_.start([load](ThreadedProgress &progress) { load->run(progress); }, {},
                [this, load, then = std::move(then)] {
                    session_.finishLoad(*load);
                    showFirstAlbum([this, load, then] {
                        if (load->result().ok()) {
                            stbPanel0->setText(kDoneText);
                        } else {
                            // What was read stays on screen as an untitled project.
                            stbPanel0->setText(kIncompleteProjectStatus);
                            if (load->result().isFailed())
                                services_->error(this, tr("无法完整载入方案文件“%1”，方案不完整。已读入的部分作为未命名方案显示，保存时请另选文件名。\n\n%2")
                                                           .arg(QDir::toNativeSeparators(load->path()), load->result().message));
                        }
                        if (then)
                            then();
                    });
                });
}

void TfrmProMain::saveTo(const QString &path, std::function<void(bool)> then)
{
    // The worker writes a copy, so the window may repaint (and even be edited) meanwhile.
    std::shared_ptr<ProjectSession::Save> save = session_.beginSave(path);
    saving_ = true;
    stbPanel0->setText(kSavingProjectText);
    busy_.start([save](ThreadedProgress &progress) { save->run(progress); }, {},
                [this, save, then = std::move(then)] {
                    saving_ = false;
                    const bool saved = session_.finishSave(*save);
                    if (saved) {
                        stbPanel0->setText(kDoneText);
                    } else {
                        stbPanel0->clear();
                        if (save->result().isFailed())
                            services_->error(this, save->result().message);
                    }
                    if (then)
                        then(saved);
                });
}

void TfrmProMain::SaveProjectClick()
{
    saveProject({});
}

void TfrmProMain::SaveAsClick()
{
    saveProjectAs({});
}

void TfrmProMain::saveProject(std::function<void(bool)> then)
{
    if (isBusy())
        return;
    if (session_.fileName().isEmpty()) {
        saveProjectAs(std::move(then));
        return;
    }
    StoreSelectedAlbum();
    saveTo(session_.fileName(), std::move(then));
}

void TfrmProMain::saveProjectAs(std::function<void(bool)> then)
{
    if (isBusy())
        return;
    QString file = services_->saveFileName(this, tr("另存为"), ReadSetting(kLastProjectPath), kProjectFileFilter,
                                           kProjectSuffix);
    if (file.isEmpty()) {
        if (then)
            then(false);
        return;
    }
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + kProjectSuffix;
    StoreSelectedAlbum();
    saveTo(file, [file, then = std::move(then)](bool saved) {
        if (saved)
            WriteSetting(kLastProjectPath, FolderOf(file));
        if (then)
            then(saved);
    });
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
    // After "Yes" the window closes once the save has written the project.
    if (!confirmDiscardChanges([this] { close(); })) {
        event->ignore();
        return;
    }
    StopMusic();
    event->accept();
}

} // namespace vistrola
