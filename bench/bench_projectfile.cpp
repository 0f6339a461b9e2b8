// Saving and loading a project of 10 albums x 1,000 photos.

#include "model/project.h"
#include "model/projectfile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vistrola;

namespace {

void fill(Project &p)
{
    for (int i = 0; i < 10; ++i) {
        TAlbum *a = p.AddAlbum(QStringLiteral("相册 %1").arg(i + 1));
        a->Musics << QStringLiteral("/home/user/音乐/track %1.mp3").arg(i);
        for (int j = 0; j < 1000; ++j) {
            auto ph = std::make_unique<TPhoto>();
            ph->FileName = QStringLiteral("/home/user/照片/2024 假期/IMG_%1_%2.JPG").arg(i).arg(j, 4, 10, QLatin1Char('0'));
            ph->PhotoDate = QStringLiteral("2024:07:%1 12:00:00").arg(j % 28 + 1, 2, 10, QLatin1Char('0'));
            ph->PhotoText = QStringLiteral("第 %1 张照片").arg(j);
            a->AddPhoto(std::move(ph));
        }
    }
}

void BM_SaveProject(benchmark::State &state)
{
    QTemporaryDir dir;
    Project p;
    fill(p);
    const QString path = dir.filePath(QStringLiteral("bench.vsa"));
    for (auto _ : state) {
        if (!SaveProject(p, path).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.vsa"));
    {
        Project p;
        fill(p);
        SaveProject(p, path);
    }
    for (auto _ : state) {
        Project q;
        q.ClearProject();
        if (!LoadProject(q, path).ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(q.Albums.size());
    }
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

} // namespace
