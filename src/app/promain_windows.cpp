// The windows the main window opens, each from one handler: preview, disc menu, production
// wizard, photo editor, help, home page and about. Preview and burning first check that every
// album has a photo.

#include "app/about.h"
#include "app/imageviewer.h"
#include "app/photolistmodel.h"
#include "app/photopage.h"
#include "app/promain.h"
#include "app/qtmusicplayer.h"
#include "app/transitionpage.h"
#include "editor/prophotoeditor.h"
#include "model/datapaths.h"
#include "model/language.h"
#include "preview/propreview.h"
#include "production/ui/discmenudialog.h"
#include "production/ui/promakevcd.h"

#include <QFileInfo>
#include <QUrl>

namespace vistrola {

QString TfrmProMain::HomePageUrl()
{
    return QStringLiteral("https://vistrola.org/");
}

QString TfrmProMain::HelpFilePath()
{
    // The page in the language the window shows: Chinese, or English for every other language.
    return DataDir() + (ShownLanguage() == UiLanguage::Chinese ? QStringLiteral("help/index.html") : QStringLiteral("help/en/index.html"));
}

bool TfrmProMain::checkAlbumsHavePhotos(const QString &beforeWhat)
{
    StopMusic();
    StoreSelectedAlbum();
    for (const auto &album : project().Albums) {
        if (album->Photos.empty()) {
            // %2 says before what: "在预览视频前" or "在刻录视频 CD 前".
            services_->info(this, tr("抱歉，你还没有添加照片到相册 [%1]。%2每个相册应该至少有一张照片。").arg(album->Name, beforeWhat));
            return false;
        }
    }
    return true;
}

void TfrmProMain::notAvailableYet(const QString &what)
{
    services_->info(this, tr("“%1”功能在此版本中尚未提供。").arg(what));
}

void TfrmProMain::PreviewClick()
{
    if (isBusy() || !checkAlbumsHavePhotos(tr("在预览视频前")))
        return;
    // The viewer's transition and the sample would only compete with the preview for the screen.
    photoPage_->abortViewerTransition();
    transitionPage_->abortSample();
    TPreviewServices previewServices;
    previewServices.clock = options_.clock;
    TfrmProPreview preview(project(), *services_, options_.createPlayer ? options_.createPlayer() : CreateMusicPlayer(), this,
                           previewServices);
    services_->exec(preview);
}

void TfrmProMain::DiscMenuClick()
{
    if (isBusy())
        return;
    StoreSelectedAlbum();
    TfrmDiscMenu dialog(project(), *services_, this);
    services_->exec(dialog);
    // Closed either way, the disc has a menu or not as the check box says.
    project().NoDiscMenu = dialog.noMenuChecked();
}

void TfrmProMain::BurnCDClick()
{
    if (isBusy() || !checkAlbumsHavePhotos(tr("在刻录视频 CD 前")))
        return;
    TfrmProMake wizard(project(), *services_, options_.proMake, this);
    services_->exec(wizard);
}

void TfrmProMain::EditPhoto(const QString &file)
{
    TfrmProPhotoEditor editor(*services_, this);
    if (!editor.LoadFile(file))
        return;
    services_->exec(editor);
    // What the editor wrote shows in the list at once: thumbnail, size and the viewer's picture.
    QStringList saved = editor.savedFiles();
    saved.removeDuplicates();
    for (const QString &path : saved) {
        const std::int64_t delta = photoModel_->refreshFile(path);
        if (project().SelectedAlbum)
            project().SelectedAlbum->TotalSize += delta;
    }
    if (saved.contains(file) && !photoPage_->viewer()->image().isNull())
        photoPage_->viewer()->LoadFromFile(file);
    UpdateStatusCounts();
}

void TfrmProMain::HelpClick()
{
    const QString help = HelpFilePath();
    if (!QFileInfo(help).isFile()) {
        services_->error(this, tr("找不到帮助文件 %1。").arg(help));
        return;
    }
    services_->openUrlOrTell(this, QUrl::fromLocalFile(help),
                             tr("无法打开帮助文件 %1：没有找到可以打开它的网页浏览器。").arg(help));
}

void TfrmProMain::HomePageClick()
{
    services_->openUrlOrTell(this, QUrl(HomePageUrl()),
                             tr("无法打开主页 %1：没有找到可以打开它的网页浏览器。").arg(HomePageUrl()));
}

void TfrmProMain::AboutClick()
{
    TfrmAbout about(this);
    services_->exec(about);
}

} // namespace vistrola
