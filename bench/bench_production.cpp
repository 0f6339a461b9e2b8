// Production benchmarks.
//
//   build/bin/bench_production
//   VISTROLA_BENCH_DIR=/some/dir build/bin/bench_production --benchmark_filter=Reference
//
// BM_EncodeVcdSlideshow / BM_Mpeg2encVcdSlideshow: the video encoder alone on the frames of a
// slideshow (10 sample photos, each held 50 frames, joined by 34-frame cross-fades: 806 frames),
// against mpeg2enc on the same frames.
//
// The reference album: 10 photos of 4000 x 3000 JPEG made here, delay 2, speed 3 (806 frames,
// 32.24 s of video); the detailed album: 60 photos full of fine detail, delay 5, speed 3 (9506
// frames, 380.24 s). BM_ReferenceAlbumMpeg and BM_DetailedAlbumMpeg run the whole
// `vistrola-make mpeg` on them as VCD (0) and SVCD (1); BM_ReferenceFramesMpeg2enc encodes the
// reference album's frames (as `vistrola-make frames` writes them) with mpeg2enc -f 1 / -f 4.
// With VISTROLA_BENCH_DIR set, each album stays in a folder of its own there (NAME/NAME.vsa,
// NAME/out/, and reference/vcd.y4m, reference/svcd.y4m) for timing whole commands by hand and for measuring
// picture quality with hold_psnr:
//
//   build/bin/hold_psnr DIR/reference/vcd.y4m DIR/reference/out/album_1.mpg DIR/reference/mpeg2enc_vcd.mpv

#include "model/datapaths.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/albumframes.h"
#include "production/tools/mpg2enc.h"
#include "production/tools/toolprocess.h"
#include "production/tools/videobackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

#include <benchmark/benchmark.h>

#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

using namespace vistrola;

namespace {

std::vector<QImage> slideshowFrames(int w, int h)
{
    const QStringList names = {"spring_1.jpg", "spring_2.jpg", "spring_3.jpg", "summer_1.jpg", "summer_2.jpg",
                               "summer_3.jpg", "autumn_1.jpg", "autumn_2.jpg", "autumn_3.png", "spring_1.jpg"};
    std::vector<QImage> photos;
    for (const QString &n : names)
        photos.push_back(QImage(DataDir() + QStringLiteral("sample/") + n)
                             .scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_RGB32));
    std::vector<QImage> frames;
    for (size_t i = 0; i < photos.size(); ++i) {
        if (i > 0) {
            for (int p = 3;; p += 3) {
                QImage f = photos[i - 1].copy();
                QPainter painter(&f);
                painter.setOpacity(std::min(p, 100) / 100.0);
                painter.drawImage(0, 0, photos[i]);
                painter.end();
                frames.push_back(f);
                if (p >= 100)
                    break;
            }
        }
        for (int k = 0; k < 50; ++k)
            frames.push_back(photos[i]); // shares the pixels, as the encoder's hold frames do
    }
    return frames;
}

const std::vector<QImage> &vcdFrames()
{
    static const std::vector<QImage> frames = slideshowFrames(352, 288);
    return frames;
}

void BM_EncodeVcdSlideshow(benchmark::State &state)
{
    const auto &frames = vcdFrames();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.m1v"));
    for (auto _ : state) {
        TMpg2enc enc;
        enc.Width = 352;
        enc.Height = 288;
        QString why;
        if (!enc.OpenOutput(path, &why)) {
            state.SkipWithError(why.toUtf8().constData());
            return;
        }
        for (const QImage &f : frames)
            enc.AddFrame(FrameView::of(f), &why);
        if (!enc.CloseOutput(&why))
            state.SkipWithError(why.toUtf8().constData());
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EncodeVcdSlideshow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same frames through mpeg2enc -f 1 (the VCD profile), fed YUV4MPEG on its input.
void BM_Mpeg2encVcdSlideshow(benchmark::State &state)
{
    const auto &frames = vcdFrames();
    if (ToolProcess::locate(QStringLiteral("mpeg2enc")).isEmpty()) {
        state.SkipWithError("mpeg2enc is not installed");
        return;
    }
    // Convert once, outside the timing.
    QByteArray y4m = "YUV4MPEG2 W352 H288 F25:1 Ip A0:0 C420jpeg\n";
    SwsContext *sws = sws_getContext(352, 288, AV_PIX_FMT_BGR0, 352, 288, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                     nullptr, nullptr);
    std::vector<uint8_t> yuv(352 * 288 * 3 / 2);
    for (const QImage &f : frames) {
        uint8_t *planes[3] = {yuv.data(), yuv.data() + 352 * 288, yuv.data() + 352 * 288 + 176 * 144};
        const int strides[3] = {352, 176, 176};
        const uint8_t *src[1] = {f.constBits()};
        const int srcStride[1] = {int(f.bytesPerLine())};
        sws_scale(sws, src, srcStride, 0, 288, planes, strides);
        y4m += "FRAME\n";
        y4m.append(reinterpret_cast<const char *>(yuv.data()), qsizetype(yuv.size()));
    }
    sws_freeContext(sws);
    QTemporaryDir dir;
    for (auto _ : state) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral("mpeg2enc"), {QStringLiteral("-v"), QStringLiteral("0"), QStringLiteral("-f"),
                                             QStringLiteral("1"), QStringLiteral("-o"), QStringLiteral("b.m1v")});
        p.waitForStarted();
        p.write(y4m);
        p.closeWriteChannel();
        p.waitForFinished(-1);
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Mpeg2encVcdSlideshow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// --- The reference album -----------------------------------------------------------------------

constexpr int kReferencePhotos = 10;

// A 4000 x 3000 photo-like picture: gradients, shapes and fine noise (so the JPEG is of a
// camera's size, a few megabytes).
QImage referencePhoto(int index)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator rng(quint32(1000 + index));
    QPainter p(&img);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor::fromHsv((index * 36) % 360, 160, 230));
    g.setColorAt(1, QColor::fromHsv((index * 36 + 120) % 360, 200, 90));
    p.fillRect(img.rect(), g);
    for (int k = 0; k < 60; ++k) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360)), 180, int(rng.bounded(60, 255))));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(rng.bounded(4000.0), rng.bounded(3000.0)), 40 + rng.bounded(560.0), 40 + rng.bounded(560.0));
    }
    p.end();
    for (int y = 0; y < 3000; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < 4000; ++x) {
            const int n = int(rng.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255), std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

// A 4000 x 3000 picture full of fine detail at every scale a disc frame sees: a mosaic of
// 7-pixel tiles of random colour over a gradient, with noise (the kind of photo whose I pictures
// are the largest there are).
QImage detailedPhoto(int index)
{
    QImage img = referencePhoto(index);
    QRandomGenerator rng(quint32(5000 + index));
    for (int ty = 0; ty < 3000; ty += 7) {
        for (int tx = 0; tx < 4000; tx += 7) {
            const int dr = int(rng.bounded(81)) - 40, dg = int(rng.bounded(81)) - 40, db = int(rng.bounded(81)) - 40;
            for (int y = ty; y < std::min(ty + 7, 3000); ++y) {
                auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
                for (int x = tx; x < std::min(tx + 7, 4000); ++x) {
                    const QRgb c = line[x];
                    line[x] = qRgb(std::clamp(qRed(c) + dr, 0, 255), std::clamp(qGreen(c) + dg, 0, 255),
                                   std::clamp(qBlue(c) + db, 0, 255));
                }
            }
        }
    }
    return img;
}

// --- The album family -------------------------------------------------------------------------
// Albums that pull the encoder different ways, so that no single album decides it: detailed
// (the mosaic above), noisy (a high-ISO look), flat graphics (plain areas and sharp edges, no
// noise), dark low-light (little signal, some noise) and mixed portrait/landscape.

// Noise of +-`amount` on every channel, the same on all three (luma noise) when `grey`.
void addNoise(QImage &img, QRandomGenerator &rng, int amount, bool grey)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(2 * amount + 1)) - amount;
            const int m = grey ? n : int(rng.bounded(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + m, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

// Soft shapes over a gradient, without noise, in a picture of `w` x `h`.
QImage scenePhoto(int index, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(quint32(7000 + index));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv((index * 47) % 360, 140, 220));
    g.setColorAt(1, QColor::fromHsv((index * 47 + 150) % 360, 190, 80));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 80; ++k) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360)), int(rng.bounded(60, 220)), int(rng.bounded(40, 255))));
        p.drawEllipse(QPointF(rng.bounded(double(w)), rng.bounded(double(h))), 20 + rng.bounded(w / 8.0),
                      20 + rng.bounded(h / 8.0));
    }
    return img;
}

QImage noisyPhoto(int index)
{
    QImage img = scenePhoto(index, 4000, 3000);
    QRandomGenerator rng(quint32(8000 + index));
    addNoise(img, rng, 28, false);
    return img;
}

QImage graphicsPhoto(int index)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator rng(quint32(9000 + index));
    img.fill(QColor::fromHsv((index * 61) % 360, 40, 245));
    QPainter p(&img);
    for (int k = 0; k < 40; ++k) {
        p.fillRect(QRectF(rng.bounded(3600.0), rng.bounded(2700.0), 100 + rng.bounded(900.0), 60 + rng.bounded(600.0)),
                   QColor::fromHsv(int(rng.bounded(360)), 200, int(rng.bounded(80, 255))));
    }
    // Lines of "text": thin dark strokes, the sharpest edges a slide shows.
    p.setPen(QPen(QColor(20, 20, 30), 9));
    for (int row = 0; row < 30; ++row) {
        const double y = 150 + row * 90;
        for (double x = 200; x < 3800; x += 30 + rng.bounded(40.0))
            p.drawLine(QPointF(x, y), QPointF(x + 10 + rng.bounded(20.0), y + (rng.bounded(2) ? 40 : 0)));
    }
    return img;
}

QImage darkPhoto(int index)
{
    QImage img = scenePhoto(index, 4000, 3000);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qRgb(qRed(line[x]) / 6, qGreen(line[x]) / 6, qBlue(line[x]) / 5);
    }
    QRandomGenerator rng(quint32(10000 + index));
    addNoise(img, rng, 6, true);
    return img;
}

QImage mixedPhoto(int index)
{
    QImage img = index % 2 ? scenePhoto(index, 3000, 4000) : scenePhoto(index, 4000, 3000);
    QRandomGenerator rng(quint32(11000 + index));
    addNoise(img, rng, 8, true);
    return img;
}

struct BenchAlbum {
    std::unique_ptr<QTemporaryDir> temp;
    QString dir, project, out;
    int frames = 0;
    double seconds = 0;
    bool ok = false;
    // The album's frames as `vistrola-make frames` writes them, for mpeg2enc and the quality tool.
    QString framesFile(const QString &format) const { return dir + QStringLiteral("/%1.y4m").arg(format); }
};

QString makeProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vistrola-make");
}

// An album of `count` photos made by `photo`, each held `delay` seconds, joined by cross-fades
// of speed `speed`, in VISTROLA_BENCH_DIR/NAME (kept) or a temporary folder; `withFrames`: also
// its frames as YUV4MPEG (1.4 GB for a VCD album of 380 s, so only for the reference album).
BenchAlbum makeAlbum(const QString &name, int count, QImage (*photo)(int), int delay, int speed, bool withFrames)
{
    BenchAlbum a;
    const QString base = qEnvironmentVariable("VISTROLA_BENCH_DIR");
    if (base.isEmpty()) {
        a.temp = std::make_unique<QTemporaryDir>();
        a.dir = a.temp->path();
    } else {
        a.dir = base + QLatin1Char('/') + name;
    }
    QDir().mkpath(a.dir);
    a.project = a.dir + QLatin1Char('/') + name + QStringLiteral(".vsa");
    a.out = a.dir + QStringLiteral("/out");
    QDir().mkpath(a.out);
    Project project;
    TAlbum *album = project.AddAlbum(name);
    album->PhotoDelay = delay;
    album->TransitionSpeed = speed;
    for (int i = 0; i < count; ++i) {
        const QString path = a.dir + QStringLiteral("/photo_%1.jpg").arg(i);
        if (!QFileInfo::exists(path))
            photo(i).save(path, "JPEG", 92);
        auto p = std::make_unique<TPhoto>();
        p->FileName = path;
        p->PhotoDelay = delay;
        p->TransitionSpeed = speed;
        p->TransitionStyle = QStringLiteral("交叉淡入");
        album->AddPhoto(std::move(p));
    }
    a.frames = count * delay * 25 + (count - 1) * (100 / speed + (100 % speed != 0));
    a.seconds = a.frames / 25.0;
    a.ok = SaveProject(project, a.project).ok();
    for (const char *format : {"vcd", "svcd"}) {
        const QString frames = a.framesFile(QString::fromLatin1(format));
        if (withFrames && a.ok && !QFileInfo::exists(frames)) {
            QProcess p;
            p.start(makeProgram(), {QStringLiteral("frames"), a.project, QStringLiteral("--album"), QStringLiteral("0"),
                                    QStringLiteral("--format"), QString::fromLatin1(format), QStringLiteral("--out"), frames});
            p.waitForFinished(-1);
            a.ok = p.exitCode() == 0;
        }
    }
    return a;
}

// The reference album: 10 photos, delay 2, speed 3 (806 frames, 32.24 s).
const BenchAlbum &referenceAlbum()
{
    static const BenchAlbum a = makeAlbum(QStringLiteral("reference"), kReferencePhotos, referencePhoto, 2, 3, true);
    return a;
}

// 60 detailed photos, delay 5, speed 3 (9506 frames, 380.24 s).
const BenchAlbum &detailedAlbum()
{
    static const BenchAlbum a = makeAlbum(QStringLiteral("detailed"), 60, detailedPhoto, 5, 3, false);
    return a;
}

// One album of the family (argument: 0 detailed, 1 noisy, 2 graphics, 3 dark, 4 mixed): 6
// photos, delay 2, speed 3 (470 frames), with its frames as YUV4MPEG for bench/quality.sh.
const BenchAlbum &familyAlbum(int kind)
{
    static const char *names[] = {"detailed", "noisy", "graphics", "dark", "mixed"};
    static QImage (*photos[])(int) = {detailedPhoto, noisyPhoto, graphicsPhoto, darkPhoto, mixedPhoto};
    static std::map<int, BenchAlbum> made;
    auto it = made.find(kind);
    if (it == made.end())
        it = made.emplace(kind, makeAlbum(QStringLiteral("family-%1").arg(QLatin1String(names[kind])), 6,
                                          photos[kind], 2, 3, true)).first;
    return it->second;
}

const char *formatName(int index)
{
    return index == 0 ? "vcd" : "svcd";
}

// The whole command, as a user runs it; argument 0 VCD, 1 SVCD.
void runMpeg(benchmark::State &state, const BenchAlbum &a, int formatIndex)
{
    if (!a.ok) {
        state.SkipWithError("the album could not be written");
        return;
    }
    const QString format = QString::fromLatin1(formatName(formatIndex));
    for (auto _ : state) {
        QProcess p;
        p.start(makeProgram(), {QStringLiteral("mpeg"), a.project, QStringLiteral("--out"), a.out,
                                QStringLiteral("--format"), format});
        p.waitForFinished(-1);
        if (p.exitCode() != 0) {
            state.SkipWithError(p.readAllStandardError().constData());
            return;
        }
    }
    state.counters["frames/s"] = benchmark::Counter(a.frames, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["x real time"] = benchmark::Counter(a.seconds, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReferenceAlbumMpeg(benchmark::State &state)
{
    runMpeg(state, referenceAlbum(), int(state.range(0)));
}
BENCHMARK(BM_ReferenceAlbumMpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DetailedAlbumMpeg(benchmark::State &state)
{
    runMpeg(state, detailedAlbum(), int(state.range(0)));
}
BENCHMARK(BM_DetailedAlbumMpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// mpeg2enc -f 1 (VCD) or -f 4 (SVCD) on the reference album's frames.
void BM_ReferenceFramesMpeg2enc(benchmark::State &state)
{
    const BenchAlbum &a = referenceAlbum();
    const QString format = QString::fromLatin1(formatName(int(state.range(0))));
    if (!QFileInfo(a.framesFile(format)).size()) {
        state.SkipWithError("no frames: this build has no frame renderer");
        return;
    }
    for (auto _ : state) {
        QProcess p;
        p.setWorkingDirectory(a.dir);
        p.setStandardInputFile(a.framesFile(format));
        p.start(QStringLiteral("mpeg2enc"), {QStringLiteral("-v"), QStringLiteral("0"), QStringLiteral("-f"),
                                             state.range(0) == 0 ? QStringLiteral("1") : QStringLiteral("4"),
                                             QStringLiteral("-o"), QStringLiteral("mpeg2enc_%1.mpv").arg(format)});
        p.waitForFinished(-1);
    }
    state.counters["frames/s"] = benchmark::Counter(a.frames, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReferenceFramesMpeg2enc)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Makes the album family (with VISTROLA_BENCH_DIR: DIR/family-NAME/) and times its VCD encode.
void BM_FamilyAlbumMpeg(benchmark::State &state)
{
    const BenchAlbum &a = familyAlbum(int(state.range(0)));
    state.SetLabel(QFileInfo(a.dir).fileName().toStdString());
    runMpeg(state, a, 0);
}
BENCHMARK(BM_FamilyAlbumMpeg)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
