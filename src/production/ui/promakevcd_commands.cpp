// The production wizard's smaller commands: the browse buttons of page 1, the report-bug
// command and the link to the world's TV standards.

#include "widgets/uiservices.h"
#include "model/appinfo.h"
#include "model/settings.h"
#include "production/ui/promakevcd.h"
#include "production/ui/wizardpages.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>

namespace vistrola {

namespace {

// The folder a file dialog starts in: the folder of what the edit names, when it exists.
QString startFolder(const QLineEdit *edit, bool folder)
{
    // The text is trimmed so a name with stray spaces still finds its folder; an empty edit goes
    // straight to the home folder.
    const QString text = edit->text().trimmed();
    if (!text.isEmpty()) {
        const QFileInfo info(text);
        // For a folder edit the named path itself is tried; for a file edit its parent is, so
        // "C:/out/disc.bin" starts in "C:/out" even before disc.bin exists.
        const QString dir = folder ? info.absoluteFilePath() : info.absolutePath();
        // A candidate that is missing or is not a folder is dropped, and the dialog opens in the
        // home folder.
        if (QFileInfo(dir).isDir())
            return dir;
    }
    return QDir::homePath();
}

} // namespace

QString TfrmProMake::TvStandardsUrl()
{
    // A blank or whitespace-only setting counts as unset, so the built-in address is used.
    const QString url = ReadSetting(QStringLiteral("TvStandardsUrl")).trimmed();
    return url.isEmpty() ? QStringLiteral("https://en.wikipedia.org/wiki/Broadcast_television_systems") : url;
}

QString TfrmProMake::SupportMailAddress()
{
    // An empty result means no support address is configured; btnReportBugClick then says so and
    // skips the mail step.
    return ReadSetting(QStringLiteral("SupportMailAddress")).trimmed();
}

void TfrmProMake::browseOutputFile()
{
    QLineEdit *edit = operationPage_->txtOutputFile;
    const QString file = services_.saveFileName(this, tr("保存视频 CD 映像文件"), startFolder(edit, false),
                                                tr("CUE/BIN 文件 (*.bin)|*.bin"), QStringLiteral("bin"));
    // An empty name means the dialog was cancelled, and the edit keeps its old text.
    if (!file.isEmpty())
        edit->setText(QDir::toNativeSeparators(file));
}

void TfrmProMake::browseMPEGDirectory()
{
    QLineEdit *edit = operationPage_->txtMPEGDirectory;
    const QString folder = services_.chooseFolder(this, tr("选择 MPEG 文件的输出文件夹"), startFolder(edit, true));
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

void TfrmProMake::browseVideoFile()
{
    QLineEdit *edit = operationPage_->txtVideoFile;
    const QString file = services_.saveFileName(this, tr("保存 MP4 视频文件"), startFolder(edit, false),
                                                tr("MP4 视频 (*.mp4)|*.mp4"), QStringLiteral("mp4"));
    if (!file.isEmpty())
        edit->setText(QDir::toNativeSeparators(file));
}

void TfrmProMake::browseExistingFile()
{
    QLineEdit *edit = operationPage_->txtExistingFile;
    const QStringList files = services_.openFileNames(this, tr("打开视频 CD 映像文件"), startFolder(edit, false),
                                                      tr("CUE/BIN 文件 (*.cue)|*.cue"), false);
    if (!files.isEmpty())
        edit->setText(QDir::toNativeSeparators(files.constFirst()));
}

void TfrmProMake::Label16Click()
{
    services_.openUrl(QUrl(TvStandardsUrl()));
}

void TfrmProMake::btnReportBugClick()
{
    const QString address = SupportMailAddress();
    services_.info(this, address.isEmpty()
                             ? tr("请把应用程序日志保存为一个文本文件。本程序没有设置技术支持的电子邮件地址"
                                              "（设置项 SupportMailAddress），请把这个文件附在你的问题报告中。")
                             : tr("请把应用程序日志保存为一个文本文件，然后把它作为附件用电子邮件发送到 %1。").arg(address));
    const QString file = services_.saveFileName(this, tr("保存应用程序日志到一个文本文件。"), QDir::homePath(),
                                                tr("日志文件 (*.txt)|*.txt"), QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file untouched.
    QSaveFile out(file);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        out.write(memLog->toPlainText().toUtf8());
        out.write("\n");
        // commit's result replaces open's, so written stays true only when both succeeded; either
        // failure is reported with out.errorString().
        written = out.commit();
    }
    if (!written) {
        services_.message(this, MsgIcon::Error, kAppTitle, tr("无法保存日志文件 “%1”。").arg(file), QMessageBox::Ok,
                          out.errorString());
        return;
    }
    // Without an address the log is saved but no mail is started.
    if (address.isEmpty())
        return;
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // The address becomes the mailto path; subject and body travel as query items that QUrl
    // percent-encodes.
    mail.setPath(address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), tr("%1 Bug 报告").arg(kAppTitle.text()));
    query.addQueryItem(QStringLiteral("body"), tr("请附上日志文件 %1。").arg(QDir::toNativeSeparators(file)));
    mail.setQuery(query);
    services_.openUrl(mail);
}

} // namespace vistrola
