// The preview window playing an album of 704 x 576 JPEG photos (one of them 4000 x 3000) with its
// music: how many frames a transition shows per second in the 352 x 240 view, how long the
// transitions last against their nominal time, and the longest time the window's event loop was
// held up from the moment the window opens until the menu page is back (a 2 ms timer measures the
// gaps between its ticks). On a loaded machine a gap can also be time the thread waited for a
// processor, so the processor time the window's thread used within the worst gap is given too
// (busy_*_ms): that part is the program's own.
//
//   bench_ui_preview                      # offscreen
//   QT_QPA_PLATFORM=xcb bench_ui_preview  # on a display

#include "app/qtmusicplayer.h"
#include "widgets/uiservices.h"
#include "model/project.h"
#include "preview/previewplayer.h"
#include "preview/propreview.h"
#include "preview/transitionplayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

using namespace vistrola;

namespace {

class QuietServices : public UiServices {
public:
    QMessageBox::StandardButton message(QWidget *, MsgIcon, const QString &, const QString &,
                                        QMessageBox::StandardButtons, const QString &, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
};

QString photo(const QString &dir, int i, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv((i * 53) % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv((i * 53 + 140) % 360, 200, 110));
    p.fillRect(img.rect(), g);
    QRandomGenerator rng{quint32(i)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 200; ++k) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(256), rng.bounded(256)));
        p.drawEllipse(rng.bounded(w), rng.bounded(h), rng.bounded(w / 6), rng.bounded(h / 6));
    }
    p.end();
    const QString path = QStringLiteral("%1/p%2.jpg").arg(dir).arg(i);
    img.save(path, "JPG", 90);
    return path;
}

// 30 s of a quiet tone, 44.1 kHz stereo.
QString music(const QString &dir)
{
    const QString path = dir + QStringLiteral("/music.wav");
    const int rate = 44100, seconds = 30;
    QByteArray pcm(rate * seconds * 4, '\0');
    auto *s = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < rate * seconds; ++i)
        s[2 * i] = s[2 * i + 1] = qint16(1500 * std::sin(i * 2 * M_PI * 440 / rate));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    auto le = [&](quint32 v, int n) {
        for (int k = 0; k < n; ++k)
            f.putChar(char((v >> (8 * k)) & 0xFF));
    };
    f.write("RIFF");
    le(36 + quint32(pcm.size()), 4);
    f.write("WAVEfmt ");
    le(16, 4), le(1, 2), le(2, 2), le(rate, 4), le(rate * 4, 4), le(4, 2), le(16, 2);
    f.write("data");
    le(quint32(pcm.size()), 4);
    f.write(pcm);
    return path;
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000 + double(ts.tv_nsec) / 1e6;
}

// The longest gap between ticks of a 2 ms timer, and the most processor time the thread used
// within one gap.
struct Watchdog {
    QTimer timer;
    QElapsedTimer sinceTick;
    double cpuAtTick = 0;
    double longest = 0, busiest = 0;

    Watchdog()
    {
        timer.setInterval(2);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
            const double cpu = threadCpuMs();
            busiest = std::max(busiest, cpu - cpuAtTick);
            cpuAtTick = cpu;
        });
        reset();
        timer.start();
    }
    void reset()
    {
        longest = busiest = 0;
        sinceTick.start();
        cpuAtTick = threadCpuMs();
    }
};

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Arg: the album's transition style (0: random choice, 1: the costliest effect).
void BM_PreviewAlbum(benchmark::State &state)
{
    QTemporaryDir dir;
    Project project;
    TAlbum *album = project.AddAlbum(QStringLiteral("基准"));
    album->Musics = {music(dir.path())};
    for (int i = 0; i < 8; ++i) {
        auto p = std::make_unique<TPhoto>();
        p->FileName = i == 4 ? photo(dir.path(), i, 4000, 3000) : photo(dir.path(), i, 704, 576);
        p->TransitionStyle = state.range(0) == 0 ? QStringLiteral("随机选择") : QStringLiteral("平滑对角淡入淡出");
        p->TransitionSpeed = 3; // 1333 ms
        p->PhotoDelay = 1;
        p->PhotoText = QStringLiteral("照片 %1").arg(i + 1);
        p->PhotoText_Position = 4;
        p->PhotoText_Font.Size = 14;
        album->AddPhoto(std::move(p));
    }

    for (auto _ : state) {
        Watchdog watchdog;
        QuietServices ui;
        TfrmProPreview w(project, ui, CreateMusicPlayer());
        w.show();
        spin(300);
        TPreviewPlayer &player = w.player();
        const double blockOpening = watchdog.longest, busyOpening = watchdog.busiest;

        int frames = 0;
        double transitionMs = 0, worstDeviation = 0;
        QElapsedTimer transition;
        QObject::connect(&player, &TPreviewPlayer::stateChanged, [&] {
            if (player.state() == TPreviewPlayer::State::Transition) {
                transition.start();
            } else if (transition.isValid()) {
                const double ms = double(transition.nsecsElapsed()) / 1e6;
                transitionMs += ms;
                frames += player.transitionPlayer().FramesShown();
                worstDeviation = std::max(worstDeviation, std::abs(ms - 1333) / 1333 * 100);
                transition.invalidate();
            }
        });
        QElapsedTimer clock;
        clock.start();
        watchdog.reset();
        w.findChild<QPushButton *>(QStringLiteral("btn1"))->click();
        while (player.state() != TPreviewPlayer::State::Menu)
            spin(2);
        spin(300); // the menu page comes back
        const double played = double(clock.nsecsElapsed()) / 1e6;
        watchdog.timer.stop();
        w.close();

        state.SetIterationTime(played / 1000);
        state.counters["frames_per_s"] = transitionMs > 0 ? frames / (transitionMs / 1000) : 0;
        state.counters["transition_ms"] = transitionMs / 7;
        state.counters["worst_dev_pct"] = worstDeviation;
        state.counters["block_open_ms"] = blockOpening;
        state.counters["busy_open_ms"] = busyOpening;
        state.counters["block_play_ms"] = watchdog.longest;
        state.counters["busy_play_ms"] = watchdog.busiest;
    }
}
BENCHMARK(BM_PreviewAlbum)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
