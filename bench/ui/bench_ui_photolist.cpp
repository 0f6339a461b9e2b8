// The photo list of the desktop program with 1,000 photos: how long until they are listed, how
// long until every thumbnail is shown, and the longest time the window's event loop was held up
// meanwhile (a 2 ms timer measures the gaps between its ticks).
//
// Photos: the folder in VISTROLA_BENCH_PHOTOS (its *.jpg files, at most 1,000), or 1,000 generated
// 2048 x 1536 JPEG photos in a temporary folder (made before the timing starts).
//
//   bench_ui_photolist                      # offscreen
//   QT_QPA_PLATFORM=xcb bench_ui_photolist  # on a display

#include "app/photolistmodel.h"
#include "app/photopage.h"
#include "app/promain.h"
#include "widgets/uiservices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vistrola;

namespace {

class ScriptedServices : public UiServices {
public:
    QStringList photos;
    QStringList openPhotoFiles(QWidget *, const QString &, const QString &) override { return photos; }
    QMessageBox::StandardButton message(QWidget *, MsgIcon, const QString &, const QString &,
                                        QMessageBox::StandardButtons, const QString &, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
};

QStringList benchPhotos()
{
    static QTemporaryDir generated;
    static QStringList files;
    if (!files.isEmpty())
        return files;
    QString folder = qEnvironmentVariable("VISTROLA_BENCH_PHOTOS");
    if (folder.isEmpty()) {
        folder = generated.path();
        QRandomGenerator rng(7);
        for (int i = 0; i < 1000; ++i) {
            QImage img(2048, 1536, QImage::Format_RGB32);
            QPainter p(&img);
            QLinearGradient g(0, 0, 2048, 1536);
            g.setColorAt(0, QColor::fromHsv((i * 37) % 360, 200, 230));
            g.setColorAt(1, QColor::fromHsv((i * 37 + 120) % 360, 200, 120));
            p.fillRect(img.rect(), g);
            p.setPen(Qt::NoPen);
            for (int k = 0; k < 300; ++k) {
                p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(256), rng.bounded(256)));
                p.drawEllipse(rng.bounded(2048), rng.bounded(1536), rng.bounded(200), rng.bounded(200));
            }
            p.end();
            img.save(QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0')), "JPG", 88);
        }
    }
    const QDir dir(folder);
    for (const QString &f : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files, QDir::Name)) {
        files << dir.filePath(f);
        if (files.size() == 1000)
            break;
    }
    return files;
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Arg 0: the detail list is shown; 1: the thumbnails are.
void BM_Add1000Photos(benchmark::State &state)
{
    const QStringList photos = benchPhotos();
    for (auto _ : state) {
        auto services = std::make_unique<ScriptedServices>();
        services->photos = photos;
        MainWindowOptions options;
        options.showSplash = false;
        options.registerFileType = false;
        TfrmProMain w(std::move(services), options);
        w.Start();
        w.resize(1280, 800);
        w.show();
        if (state.range(0) == 1)
            w.findChild<QToolButton *>(QStringLiteral("btnThumbnails"))->click();
        spin(200);

        QElapsedTimer clock, sinceTick;
        std::int64_t longestBlock = 0;
        QTimer watchdog;
        watchdog.setInterval(2);
        QObject::connect(&watchdog, &QTimer::timeout, [&] { longestBlock = std::max<std::int64_t>(longestBlock, sinceTick.restart()); });
        watchdog.start();
        sinceTick.start();
        clock.start();
        w.photoPage().btnAddPhotoClick(); // returns once every row is listed; the event loop runs meanwhile
        const double listed = double(clock.nsecsElapsed()) / 1e6;
        const double blockWhileListing = double(longestBlock);
        while (w.photoModel()->pendingThumbnails() > 0)
            spin(2);
        w.repaint();
        const double thumbs = double(clock.nsecsElapsed()) / 1e6;
        watchdog.stop();

        state.SetIterationTime(thumbs / 1000);
        state.counters["photos"] = w.photoModel()->rowCount();
        state.counters["listed_ms"] = listed;
        state.counters["thumbnails_ms"] = thumbs;
        state.counters["block_listing_ms"] = blockWhileListing;
        state.counters["block_max_ms"] = double(longestBlock);
    }
}
BENCHMARK(BM_Add1000Photos)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
