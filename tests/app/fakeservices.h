#pragma once
// A scripted stand-in for the user: answers the window's questions from queues and records what
// it was shown, so widget tests never wait on a modal loop.

#include "app/promain.h"
#include "widgets/uiservices.h"
#include "common/fakeclock.h"

#include <QColor>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Readable test failures for texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vistrola::test {

class FakeServices : public UiServices {
public:
    struct Shown {
        MsgIcon icon;
        QString caption;
        QString text;
        QString detail;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    std::vector<Shown> messages;
    // Answers of question boxes, in order; Yes (or Ok) when the queue is empty.
    std::deque<QMessageBox::StandardButton> answers;

    // Input box answers; nullopt presses Cancel.
    std::deque<std::optional<QString>> inputs;
    QStringList proposals; // the texts the input box proposed

    QStringList openResult;
    QString saveResult;
    // Answers of the save dialogs in turn, before saveResult is used.
    std::deque<QString> saveResults;
    QString folderResult; // the folder dialog's answer (empty: cancelled)
    QString lastDialogDir;
    QString lastFilter;       // the filter of the last plain open dialog
    int photoDialogs = 0;     // photo open dialogs shown
    std::optional<TFont> fontResult;
    // Runs in place of a modal dialog; rejects when unset.
    std::function<int(QDialog &)> onExec;
    std::vector<QUrl> opened;
    bool openFails = false; // no program opens what openUrlOrTell is given

    QMessageBox::StandardButton message(QWidget *, MsgIcon icon, const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons buttons, const QString &detail,
                                        QMessageBox::StandardButton defaultButton) override;
    // Yes/No questions open as the real, modal message boxes (offscreen), for tests that watch
    // the box itself; they are still recorded.
    bool realQuestions = false;
    QString inputBox(QWidget *, const QString &caption, const QString &prompt, const QString &proposed) override;
    std::optional<QString> inputQuery(QWidget *, const QString &caption, const QString &prompt,
                                      const QString &proposed) override;
    QString saveFileNameUnconfirmed(QWidget *, const QString &, const QString &dir, const QString &filter) override;
    QStringList openFileNames(QWidget *, const QString &, const QString &dir, const QString &, bool) override;
    QStringList openPhotoFiles(QWidget *, const QString &, const QString &dir) override;
    QString saveFileName(QWidget *, const QString &, const QString &dir, const QString &, const QString &) override;
    QString chooseFolder(QWidget *, const QString &, const QString &dir) override;
    std::optional<TFont> chooseFont(QWidget *, const TFont &) override { return fontResult; }
    int exec(QDialog &dialog) override;
    bool openUrl(const QUrl &url) override;
    void openUrlOrTell(QWidget *parent, const QUrl &url, const QString &failedText) override;

    // The texts shown, in order.
    QStringList texts() const;
};

// A main window answering through a FakeServices, started with `projectFile` (or a new project)
// and idle: the file is loaded and the first album's lists are filled.
// Its transitions (the sample, the viewer's, the preview's) run on windowClock().
std::unique_ptr<TfrmProMain> makeWindow(FakeServices *&fake, const QString &projectFile = QString());

// Lets the window's file work on the worker thread (loading, saving, filling the lists) end;
// false when it did not within about 10 s.
bool idle(TfrmProMain &w);

// The clock of every window makeWindow makes: time moves only when a test moves it.
FakeClock &windowClock();
// Moves windowClock() on a frame at a time, letting the event loop run in between (for work on
// other threads: decodes, the sample's pictures), until `done` holds; false when it did not
// within about 10 s of real time.
bool advanceUntil(const std::function<bool()> &done);

// The window's child of that object name; fails the test when there is none.
template <class T>
T *child(QObject *parent, const char *name)
{
    T *c = parent->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        ADD_FAILURE() << "no control " << name;
    return c;
}

// Writes a small JPEG photo; returns its path.
QString writePhoto(const QString &dir, const QString &name, QColor color = Qt::darkCyan);

// Drags `rows` out of `origin` and drops them at `pos` of `target` (a view's viewport or the
// tree's), with the events a real drag delivers; returns whether the drop was accepted.
bool dropRows(QWidget *origin, QWidget *target, const std::vector<int> &rows, QPoint pos);

// The captions of the album nodes under the root, in tree order.
QStringList albumNodes(TfrmProMain &w);

} // namespace vistrola::test
