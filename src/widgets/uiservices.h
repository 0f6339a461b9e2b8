#pragma once
// Everything the windows ask of the user or the desktop goes through one object: message boxes,
// the input box, file and font dialogs, running a modal dialog, opening a document or web page.
// The desktop program uses the real dialogs; widget tests install a scripted replacement so that
// no modal loop ever waits for a person.

#include "model/appinfo.h"
#include "model/font.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QUrl;
class QWidget;

namespace vistrola {

class DesktopOpener;

enum class MsgIcon { Information, Question, Warning, Error, NoIcon };

// "desc|patterns|desc|patterns" as the project and music dialogs give it, turned into Qt's
// "desc (patterns);;..." form. Each pattern is also given in upper case, since file names are
// case-sensitive here (SONG.MP3). A description that ends with a list of its own in parentheses
// (as "Vistrola 方案(*.vsa)" or "音乐文件 (*.mp3,*.wav)") still gets the real patterns appended,
// and `*hideDetails` is set: the dialog then shows only the description as written
// (QFileDialog::HideNameFilterDetails).
QString QtFileFilter(const QString &pipeFilter, bool *hideDetails = nullptr);

class UiServices {
public:
    UiServices();
    virtual ~UiServices();

    // A modal message box. `buttons` is a combination of Ok, Yes, No, Retry, Cancel; the answer is
    // the button pressed (Cancel or No when the box was closed otherwise). A `detail` (the
    // technical reason behind the text) is shown on request below the text. The default button is
    // `defaultButton` when given, else Yes or Retry when offered.
    virtual QMessageBox::StandardButton message(QWidget *parent, MsgIcon icon, const QString &caption,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                const QString &detail = QString(),
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // An input box with OK and Cancel. Cancel gives the proposed text back, as the classic input
    // box of the program always did.
    virtual QString inputBox(QWidget *parent, const QString &caption, const QString &prompt,
                             const QString &proposed);

    // An input box whose Cancel is told apart from OK: nothing on Cancel.
    virtual std::optional<QString> inputQuery(QWidget *parent, const QString &caption, const QString &prompt,
                                              const QString &proposed);

    // File dialogs; an empty result means the user cancelled. `dir` is the folder to start in.
    virtual QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &pipeFilter, bool multiple);
    // The photo open dialog (with a preview of the chosen file), several files selectable, with
    // the filter entries of every photo format the program reads.
    virtual QStringList openPhotoFiles(QWidget *parent, const QString &caption, const QString &dir);
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &pipeFilter, const QString &defaultSuffix);

    // A save dialog that leaves the question about replacing an existing file to the caller.
    virtual QString saveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &dir,
                                            const QString &pipeFilter);
    // A folder dialog that may create the folder; empty when the user cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &caption, const QString &dir);

    // The font and colour dialog, starting from `initial`; nothing on Cancel.
    virtual std::optional<TFont> chooseFont(QWidget *parent, const TFont &initial);

    // Runs a modal dialog and returns its result code (QDialog::Accepted / Rejected).
    virtual int exec(QDialog &dialog);

    // Opens a document or web page with the desktop's default program.
    virtual bool openUrl(const QUrl &url);
    // Opens a document or web page like openUrl, and shows `failedText` in an error box when no
    // program opens it (none is set up for it, or the desktop's opener is missing). That answer
    // may come after this returns.
    virtual void openUrlOrTell(QWidget *parent, const QUrl &url, const QString &failedText);

    // Convenience wrappers over message().
    void info(QWidget *parent, const QString &text, const QString &caption = kAppTitle);
    void error(QWidget *parent, const QString &text, const QString &caption = kAppTitle);
    bool askYesNo(QWidget *parent, const QString &text, const QString &caption = kAppTitle);

private:
    std::unique_ptr<DesktopOpener> opener_;
};

} // namespace vistrola
