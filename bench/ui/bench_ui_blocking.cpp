// The longest time the main window's event loop is held up (a 2 ms timer measures the gaps between
// its ticks) while it: saves a project of 10,000 photos, shows a 12-megapixel photo in the viewer
// under the album tree, and plays the transition sample of the transition page. Each is run five
// times; the median and the worst of the longest gaps are printed, with the wall time. The
// question whether that project is modified (asked before New, Open and closing) is a plain call
// on the UI thread: its own time is printed.
//
//   bench_ui_blocking                      # offscreen
//   QT_QPA_PLATFORM=xcb bench_ui_blocking  # on a display

#include "benchphoto.h"

#include "app/imageviewer.h"
#include "app/photolistmodel.h"
#include "app/promain.h"
#include "widgets/uiservices.h"
#include "model/project.h"
#include "model/projectfile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace vistrola;

namespace {

class SilentServices : public UiServices {
public:
    QMessageBox::StandardButton message(QWidget *, MsgIcon, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, const QString &, QMessageBox::StandardButton) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return QMessageBox::No;
    }
};

// Ticks every 2 ms and keeps the longest gap between two ticks.
class Watchdog {
public:
    Watchdog()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
            last_ = clock_.nsecsElapsed();
        });
    }
    void start()
    {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double stopMs()
    {
        timer_.stop();
        longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
        return longest_ / 1e6;
    }
    double elapsedMs() const { return clock_.nsecsElapsed() / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// Lets the event loop run until `done` holds (at most 120 s).
void runUntil(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 120000) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::unique_ptr<TfrmProMain> window(const QString &projectFile)
{
    MainWindowOptions options;
    options.showSplash = false;
    options.registerFileType = false;
    auto w = std::make_unique<TfrmProMain>(std::make_unique<SilentServices>(), options);
    w->resize(1100, 700);
    w->show();
    w->Start(projectFile);
    runUntil([&] { return !w->isBusy(); });
    pause(200);
    return w;
}

// Runs `act` five times and prints the longest gaps and wall times.
void measure(const char *what, const std::function<void()> &act, const std::function<bool()> &done)
{
    std::vector<double> gaps, walls;
    for (int i = 0; i < 5; ++i) {
        Watchdog dog;
        dog.start();
        QTimer::singleShot(0, act);
        pause(5);
        runUntil(done);
        walls.push_back(dog.elapsedMs());
        gaps.push_back(dog.stopMs());
        pause(100);
    }
    std::sort(gaps.begin(), gaps.end());
    std::sort(walls.begin(), walls.end());
    std::printf("%-34s longest UI-thread block: median %8.1f ms, worst %8.1f ms   (wall median %8.1f ms)\n", what,
                gaps[2], gaps[4], walls[2]);
    std::fflush(stdout);
}

QString writeBigPhoto(const QString &dir)
{
    const QString path = dir + QStringLiteral("/big.jpg");
    bench::DrawBenchPhoto(4000, 3000, Qt::darkCyan).save(path, "JPG", 92);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    {
        // 10,000 photos in 10 albums; the files need not exist to be saved.
        Project p;
        for (int a = 0; a < 10; ++a) {
            TAlbum *album = p.AddAlbum(QStringLiteral("相册 %1").arg(a + 1));
            for (int i = 0; i < 1000; ++i) {
                auto photo = std::make_unique<TPhoto>();
                photo->FileName = dir.filePath(QStringLiteral("photos/%1/IMG_%2.jpg").arg(a).arg(i, 4, 10, QLatin1Char('0')));
                photo->PhotoText = QStringLiteral("照片 %1").arg(i);
                album->AddPhoto(std::move(photo));
            }
        }
        const QString file = dir.filePath(QStringLiteral("big.vsa"));
        if (!SaveProject(p, file).ok())
            return 1;
        auto w = window(file);
        bool started = false;
        measure("save a 10,000-photo project", [&] {
            started = true;
            w->SaveProjectClick();
        }, [&] { return started && !w->isBusy(); });

        std::vector<double> asks;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            const bool modified = w->IsModified();
            asks.push_back(t.nsecsElapsed() / 1e6);
            if (modified)
                std::fprintf(stderr, "modified after a save\n");
        }
        std::sort(asks.begin(), asks.end());
        std::printf("%-34s on the UI thread: median %8.2f ms, worst %8.2f ms\n", "is a 10,000-photo project modified",
                    asks[2], asks[4]);
    }
    {
        const QString photo = writeBigPhoto(dir.path());
        Project p;
        TAlbum *album = p.AddAlbum(QStringLiteral("相册 1"));
        for (int i = 0; i < 2; ++i) {
            auto ph = std::make_unique<TPhoto>();
            ph->FileName = photo;
            album->AddPhoto(std::move(ph));
        }
        const QString file = dir.filePath(QStringLiteral("one.vsa"));
        if (!SaveProject(p, file).ok())
            return 1;
        auto w = window(file);
        // Without the effect: the decode alone.
        w->findChild<QCheckBox *>(QStringLiteral("chkShowEffect"))->setChecked(true);
        auto *list = w->findChild<QAbstractItemView *>(QStringLiteral("lsvMain"));
        auto *viewer = w->findChild<TImageViewer *>(QStringLiteral("ievViewer"));
        int row = 0;
        measure("show a 12-megapixel photo", [&] {
            row = 1 - row;
            viewer->clear();
            list->setCurrentIndex(w->photoModel()->index(row, 0));
        }, [&] { return !viewer->image().isNull(); });

        w->findChild<QTabWidget *>(QStringLiteral("pclMain"))->setCurrentIndex(2);
        pause(1000);
        int played = 0;
        QObject::connect(w.get(), &TfrmProMain::transitionSamplePlayed, [&] { ++played; });
        int before = 0;
        measure("play the transition sample", [&] {
            before = played;
            w->findChild<QPushButton *>(QStringLiteral("btnPlay"))->click();
        }, [&] { return played > before; });
    }
    return 0;
}
