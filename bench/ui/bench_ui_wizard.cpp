// The production wizard and the disc-menu designer on their real work:
// - BM_WizardImageRun: "convert to an image file" of a project through the wizard's pages, from
//   "开始" to the end of the run, and the longest time the window's event loop was held up meanwhile
//   (a 2 ms timer measures the gaps between its ticks).
// - BM_MenuPreview: the designer's preview of a page of six albums whose first photos are
//   4000 x 3000 JPEGs: from a change of a setting to the new preview, and the longest gap.
//
// Project: VISTROLA_BENCH_PROJECT (a .vsa), or the sample photos and music in three albums.
//
//   bench_ui_wizard                      # offscreen
//   QT_QPA_PLATFORM=xcb bench_ui_wizard  # on a display

#include "widgets/colorbox.h"
#include "widgets/uiservices.h"
#include "model/datapaths.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/ui/discmenudialog.h"
#include "production/ui/promakevcd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

using namespace vistrola;

namespace {

class QuietServices : public UiServices {
public:
    QMessageBox::StandardButton message(QWidget *, MsgIcon, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, const QString &detail, QMessageBox::StandardButton) override
    {
        texts << text + (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')'));
        return QMessageBox::Ok;
    }
    QStringList texts;
};

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Measures the longest gap between the ticks of a 2 ms timer while it lives, and the processor
// time the window's thread used within it (on a loaded machine a gap may also be time spent
// waiting for a processor; the busy part is the program's own).
class BlockWatch {
public:
    BlockWatch()
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const std::int64_t gap = since_.restart();
            const double cpu = threadCpuMs();
            if (gap > longest_) {
                longest_ = gap;
                busy_ = cpu - cpu_;
            }
            cpu_ = cpu;
        });
        timer_.start();
        since_.start();
        cpu_ = threadCpuMs();
    }
    double longestMs() const { return double(longest_); }
    double busyMs() const { return busy_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    std::int64_t longest_ = 0;
    double cpu_ = 0, busy_ = 0;
};

std::unique_ptr<Project> benchProject()
{
    auto project = std::make_unique<Project>();
    const QString file = qEnvironmentVariable("VISTROLA_BENCH_PROJECT");
    if (!file.isEmpty()) {
        if (!LoadProject(*project, file).ok())
            qFatal("cannot load %s", qPrintable(file));
        return project;
    }
    const QString sample = DataDir() + QStringLiteral("sample/");
    const char *albums[3][3] = {{"spring_1.jpg", "spring_2.jpg", "spring_3.jpg"},
                                {"summer_1.jpg", "summer_2.jpg", "summer_3.jpg"},
                                {"autumn_1.jpg", "autumn_2.jpg", "autumn_3.png"}};
    for (int a = 0; a < 3; ++a) {
        TAlbum *album = project->AddAlbum(QStringLiteral("相册 %1").arg(a + 1));
        for (const char *name : albums[a]) {
            auto p = std::make_unique<TPhoto>();
            p->FileName = sample + QString::fromLatin1(name);
            p->PhotoDelay = 2;
            album->AddPhoto(std::move(p));
        }
        album->Musics << sample + QString::fromLatin1(a == 1 ? "melody.mp3" : "chimes.wav");
    }
    return project;
}

void BM_WizardImageRun(benchmark::State &state)
{
    auto project = benchProject();
    QTemporaryDir out;
    for (auto _ : state) {
        QuietServices services;
        TfrmProMake w(*project, services);
        w.show();
        w.findChild<QAbstractButton *>(QStringLiteral("rdbTransferCurProject"))->click();
        w.findChild<QLineEdit *>(QStringLiteral("txtOutputFile"))->setText(out.filePath(QStringLiteral("bench.bin")));
        auto *make = w.findChild<QAbstractButton *>(QStringLiteral("btnMake"));
        for (int i = 0; i < 3; ++i)
            make->click();
        spin(100);
        bool ended = false;
        QObject::connect(&w, &TfrmProMake::runEnded, [&] { ended = true; });
        BlockWatch watch;
        QElapsedTimer clock;
        clock.start();
        make->click();
        while (!ended)
            spin(2);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        state.counters["run_ms"] = ms;
        state.counters["block_max_ms"] = watch.longestMs();
        state.counters["busy_max_ms"] = watch.busyMs();
        spin(50);
        if (services.texts.size() != 1 || !services.texts[0].contains(QStringLiteral("bench.bin")))
            state.SkipWithError(qPrintable(services.texts.join(QLatin1Char('\n'))));
    }
}
BENCHMARK(BM_WizardImageRun)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

QString bigPhoto(const QString &dir, int i)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor::fromHsv((i * 53) % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv((i * 53 + 140) % 360, 200, 110));
    p.fillRect(img.rect(), g);
    QRandomGenerator rng{quint32(i)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 300; ++k) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(256), rng.bounded(256)));
        p.drawEllipse(rng.bounded(4000), rng.bounded(3000), rng.bounded(600), rng.bounded(600));
    }
    p.end();
    const QString path = QStringLiteral("%1/big%2.jpg").arg(dir).arg(i);
    img.save(path, "JPG", 90);
    return path;
}

void BM_MenuPreview(benchmark::State &state)
{
    QTemporaryDir dir;
    Project project;
    project.DiscMenuPageIcons = 6;
    for (int a = 0; a < 6; ++a) {
        auto p = std::make_unique<TPhoto>();
        p->FileName = bigPhoto(dir.path(), a);
        project.AddAlbum(QStringLiteral("相册 %1").arg(a + 1))->AddPhoto(std::move(p));
    }
    QuietServices services;
    TfrmDiscMenu dialog(project, services);
    dialog.show();
    while (dialog.isRendering())
        spin(2);
    auto *colour = dialog.findChild<TColorBox *>(QStringLiteral("ccbDiscMenuFrameColor"));
    int index = 0;
    for (auto _ : state) {
        bool shown = false;
        auto c = QObject::connect(&dialog, &TfrmDiscMenu::previewShown, [&] { shown = true; });
        BlockWatch watch;
        QElapsedTimer clock;
        clock.start();
        index = (index + 1) % 16;
        colour->setCurrentIndex(index);
        emit colour->activated(index);
        while (!shown)
            spin(1);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(c);
        state.SetIterationTime(ms / 1000);
        state.counters["preview_ms"] = ms;
        state.counters["block_max_ms"] = watch.longestMs();
        state.counters["busy_max_ms"] = watch.busyMs();
    }
}
BENCHMARK(BM_MenuPreview)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
