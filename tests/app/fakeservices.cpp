/*
 * FakeServices replaces every UiServices dialog with recorded calls and scripted answers. Messages
 * go into messages, and answers are taken in order from answers and inputs. File dialogs return
 * the fixed results the test sets, while noting the folder and filter they were given. The free
 * helpers build a main window on top of FakeServices and a shared FakeClock, wait until the window
 * is idle, drive the clock frame by frame, write photos, replay a row drag and read the album
 * nodes of the tree. makeWindow must come first, because it hands the caller the fake that the
 * window owns.
 */
#include "fakeservices.h"

#include "app/listviews.h"
#include "common/testutil.h"
#include "preview/transitionplayer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QImage>
#include <QTreeWidget>

namespace vistrola::test {

QMessageBox::StandardButton FakeServices::message(QWidget *parent, MsgIcon icon, const QString &caption, const QString &text,
                                                  QMessageBox::StandardButtons buttons, const QString &detail,
                                                  QMessageBox::StandardButton defaultButton)
{
    // Every message is recorded before it is answered, even one passed on to a real box.
    messages.push_back({icon, caption, text, detail, buttons, defaultButton});
    // Only a box offering both Yes and No counts as a question; with realQuestions set, such a box
    // goes to the real dialog.
    const bool question = (buttons & QMessageBox::Yes) && (buttons & QMessageBox::No);
    if (question && realQuestions)
        return UiServices::message(parent, icon, caption, text, buttons, detail, defaultButton);
    if (!answers.empty()) {
        const auto a = answers.front();
        answers.pop_front();
        return a;
    }
    // With no queued answer, the reply is Yes when offered, else Ok, whatever other buttons the
    // box has.
    return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
}

QString FakeServices::inputBox(QWidget *, const QString &, const QString &, const QString &proposed)
{
    proposals << proposed;
    // An empty queue behaves like OK on the proposed text. A queued nullopt stands for Cancel,
    // which here also gives the proposed text back.
    if (inputs.empty())
        return proposed;
    const std::optional<QString> a = inputs.front();
    inputs.pop_front();
    return a ? *a : proposed;
}

std::optional<QString> FakeServices::inputQuery(QWidget *, const QString &, const QString &, const QString &proposed)
{
    proposals << proposed;
    // Unlike inputBox, a queued nullopt is passed through, as a real Cancel would be.
    if (inputs.empty())
        return proposed;
    const std::optional<QString> a = inputs.front();
    inputs.pop_front();
    return a;
}

QString FakeServices::saveFileNameUnconfirmed(QWidget *, const QString &, const QString &dir, const QString &filter)
{
    lastDialogDir = dir;
    lastFilter = filter;
    // Queued results are used one per call first; after that the fixed saveResult applies.
    if (!saveResults.empty()) {
        const QString next = saveResults.front();
        saveResults.pop_front();
        return next;
    }
    return saveResult;
}

QStringList FakeServices::openFileNames(QWidget *, const QString &, const QString &dir, const QString &filter, bool)
{
    lastDialogDir = dir;
    lastFilter = filter;
    return openResult;
}

QStringList FakeServices::openPhotoFiles(QWidget *, const QString &, const QString &dir)
{
    lastDialogDir = dir;
    ++photoDialogs;
    return openResult;
}

QString FakeServices::saveFileName(QWidget *, const QString &, const QString &dir, const QString &, const QString &)
{
    lastDialogDir = dir;
    return saveResult;
}

QString FakeServices::chooseFolder(QWidget *, const QString &, const QString &dir)
{
    lastDialogDir = dir;
    return folderResult;
}

int FakeServices::exec(QDialog &dialog)
{
    // Without an onExec handler, every dialog is taken as cancelled.
    return onExec ? onExec(dialog) : int(QDialog::Rejected);
}

bool FakeServices::openUrl(const QUrl &url)
{
    opened.push_back(url);
    return true;
}

void FakeServices::openUrlOrTell(QWidget *parent, const QUrl &url, const QString &failedText)
{
    opened.push_back(url);
    // error() goes through the overridden message(), so the failure text is recorded in messages.
    if (openFails)
        error(parent, failedText);
}

bool idle(TfrmProMain &w)
{
    return waitFor([&] { return !w.isBusy(); });
}

FakeClock &windowClock()
{
    // Outlives every window: their timers unregister from it when they go.
    static FakeClock clock;
    return clock;
}

bool advanceUntil(const std::function<bool()> &done)
{
    return waitFor([&] {
        // Each poll moves the shared clock by one frame interval before checking, so timer-driven
        // playback advances between checks.
        windowClock().advance(TTransitionPlayer::kFrameIntervalMs);
        return done();
    });
}

std::unique_ptr<TfrmProMain> makeWindow(FakeServices *&fake, const QString &projectFile)
{
    auto services = std::make_unique<FakeServices>();
    fake = services.get();
    MainWindowOptions options;
    // The splash and the file-type registration are turned off for tests.
    options.showSplash = false;
    options.registerFileType = false;
    options.clock = &windowClock();
    // The window takes ownership of the services; fake stays valid only as long as the window
    // lives.
    auto w = std::make_unique<TfrmProMain>(std::move(services), options);
    w->Start(projectFile);
    EXPECT_TRUE(idle(*w));
    return w;
}

QString writePhoto(const QString &dir, const QString &name, QColor color)
{
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(color);
    const QString path = dir + QLatin1Char('/') + name;
    // The path is returned whether or not the save succeeded.
    img.save(path, "JPG");
    return path;
}

bool dropRows(QWidget *origin, QWidget *target, const std::vector<int> &rows, QPoint pos)
{
    // The enter, move and drop events are sent in that order with the same data, as a real drag
    // would send them; the result is whether the target accepted the drop.
    std::unique_ptr<QMimeData> data(MakeRowDragData(origin, rows));
    QDragEnterEvent enter(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(pos, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QStringList albumNodes(TfrmProMain &w)
{
    QStringList out;
    QTreeWidgetItem *root = child<QTreeWidget>(&w, "tvwMain")->topLevelItem(0);
    // Without a root item, the list comes back empty.
    for (int i = 0; root && i < root->childCount(); ++i)
        out << root->child(i)->text(0);
    return out;
}

QStringList FakeServices::texts() const
{
    QStringList out;
    // Texts come in the order the messages were shown.
    for (const Shown &s : messages)
        out << s.text;
    return out;
}

} // namespace vistrola::test
