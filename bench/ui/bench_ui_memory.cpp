// Memory over a long use of the desktop program: a project of 10,000 photos (10 albums of 1,000,
// one 1600 x 1200 JPEG linked under every name) is opened, then each round visits every album,
// shows a photo in the viewer and clears it, opens the preview and plays it for a second, and
// opens the photo editor on a photo and closes it. After every round it prints the heap in use
// (malloc's count of allocated bytes, mallinfo2), the resident size and the peak resident size;
// a leak shows as a heap that keeps growing from round to round.
//
//   bench_ui_memory [ROUNDS] [albums,viewer,preview,editor]
//       ROUNDS default 10; the second argument picks the steps of a round (all by default), to
//       find which one a growth comes from. Offscreen unless QT_QPA_PLATFORM says otherwise.

#include "benchphoto.h"

#include "app/imageviewer.h"
#include "app/photolistmodel.h"
#include "app/promain.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "preview/propreview.h"
#include "widgets/uiservices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>

#include <malloc.h>
#include <unistd.h>

using namespace vistrola;

namespace {

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void runUntil(const std::function<bool()> &done, int limitMs = 120000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        pause(2);
}

// Every dialog the window runs is shown for a while and closed: the preview plays first.
class ShowingServices : public UiServices {
public:
    QMessageBox::StandardButton message(QWidget *, MsgIcon, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, const QString &, QMessageBox::StandardButton) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return QMessageBox::No;
    }
    int exec(QDialog &dialog) override
    {
        dialog.show();
        pause(200);
        if (auto *preview = qobject_cast<TfrmProPreview *>(&dialog)) {
            preview->btnPlayClick();
            pause(1000);
            preview->btnStopClick();
        }
        dialog.close();
        ++dialogs;
        return QDialog::Rejected;
    }
    int dialogs = 0;
};

struct Memory {
    double heapMB, rssMB, peakMB;
};

Memory memoryNow()
{
    Memory m{};
    const struct mallinfo2 mi = mallinfo2();
    m.heapMB = double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "VmRSS:")
                m.rssMB = parts[1].toDouble() / 1024.0;
            if (parts.size() >= 2 && parts[0] == "VmHWM:")
                m.peakMB = parts[1].toDouble() / 1024.0;
        }
    }
    return m;
}

void report(const char *when, int round)
{
    // Freed memory that malloc still holds is given back first, so the heap is what is in use.
    malloc_trim(0);
    const Memory m = memoryNow();
    std::printf("%-22s %3d   heap %8.1f MB   resident %8.1f MB   peak %8.1f MB\n", when, round, m.heapMB, m.rssMB,
                m.peakMB);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const QStringList steps = QString::fromLocal8Bit(argc > 2 ? argv[2] : "albums,viewer,preview,editor").split(u',');
    QTemporaryDir dir;

    // One photo, linked under 10,000 names: every one is a file of its own to the program.
    const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
    if (!bench::DrawBenchPhoto(1600, 1200, Qt::darkBlue).save(photo, "JPG", 90))
        return 1;
    Project project;
    QStringList firstPhotos;
    for (int a = 0; a < 10; ++a) {
        const QString folder = dir.filePath(QStringLiteral("album%1").arg(a));
        QDir().mkpath(folder);
        TAlbum *album = project.AddAlbum(QStringLiteral("相册 %1").arg(a + 1));
        for (int i = 0; i < 1000; ++i) {
            const QString name = folder + QStringLiteral("/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            if (::link(QFile::encodeName(photo).constData(), QFile::encodeName(name).constData()) != 0)
                return 1;
            auto ph = std::make_unique<TPhoto>();
            ph->FileName = name;
            ph->PhotoText = QStringLiteral("照片 %1").arg(i);
            album->AddPhoto(std::move(ph));
            if (i == 0)
                firstPhotos << name;
        }
    }
    const QString file = dir.filePath(QStringLiteral("big.vsa"));
    if (!SaveProject(project, file).ok())
        return 1;
    report("before the window", 0);

    MainWindowOptions options;
    options.showSplash = false;
    options.registerFileType = false;
    auto services = std::make_unique<ShowingServices>();
    ShowingServices *shown = services.get();
    TfrmProMain w(std::move(services), options);
    w.resize(1100, 700);
    w.show();
    w.Start(file);
    runUntil([&] { return !w.isBusy(); });
    pause(500);
    report("10,000 photos open", 0);

    auto *tree = w.findChild<QTreeWidget *>(QStringLiteral("tvwMain"));
    auto *list = w.findChild<QAbstractItemView *>(QStringLiteral("lsvMain"));
    auto *viewer = w.findChild<TImageViewer *>(QStringLiteral("ievViewer"));
    if (!tree || !list || !viewer || tree->topLevelItemCount() == 0) {
        std::fprintf(stderr, "the main window's controls were not found\n");
        return 1;
    }
    for (int round = 1; round <= rounds; ++round) {
        for (int a = 0; a < 10; ++a) {
            QTreeWidgetItem *root = tree->topLevelItem(0);
            if (a >= root->childCount())
                break;
            if (steps.contains(QLatin1String("albums"))) {
                tree->setCurrentItem(root->child(a));
                runUntil([&] { return !w.isBusy() && w.photoModel()->rowCount() == 1000; });
                pause(100);
            }
            if (steps.contains(QLatin1String("viewer"))) {
                viewer->clear();
                list->setCurrentIndex(w.photoModel()->index((a * 37 + round) % 1000, 0));
                runUntil([&] { return !viewer->image().isNull(); }, 20000);
                viewer->clear();
            }
        }
        if (steps.contains(QLatin1String("preview")))
            w.PreviewClick();
        if (steps.contains(QLatin1String("editor")))
            w.EditPhoto(firstPhotos[round % firstPhotos.size()]);
        pause(200);
        report(round == 1 ? "after round (warm-up)" : "after round", round);
    }
    std::printf("dialogs shown: %d\n", shown->dialogs);
    return 0;
}
