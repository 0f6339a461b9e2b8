// The transition driver (see fx_ani.h).

#include "fx/fx_ani.h"

#include "fx/fx_random.h"
#include "model/numeric.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vistrola {

TkfxMaskGeometry MaskGeometryFor(int width, int height, int tileCount, int resolution)
{
    tileCount = std::max(tileCount, 1);
    resolution = std::max(resolution, 1);
    TkfxMaskGeometry g;
    g.MaskWidth = width / resolution / tileCount + 1;
    g.MaskHeight = height / resolution / tileCount + 1;
    g.TileWidth = g.MaskWidth * resolution;
    g.TileHeight = g.MaskHeight * resolution;
    g.TileCount = tileCount;
    return g;
}

// ---- stopwatch -----------------------------------------------------------------------------

TkfxTimer::TkfxTimer()
{
    const auto a = std::chrono::steady_clock::now();
    const auto b = std::chrono::steady_clock::now();
    m_cost = b - a;
    m_start = b;
}

void TkfxTimer::Start()
{
    m_start = std::chrono::steady_clock::now();
}

float TkfxTimer::Seconds()
{
    const auto stop = std::chrono::steady_clock::now();
    const auto d = stop - m_start - m_cost;
    return std::max(0.0f, std::chrono::duration<float>(d).count());
}

// ---- settings ------------------------------------------------------------------------------

void TkfxAnimationRec::SetTime(int ms)
{
    if (ms == m_time)
        return;
    m_time = std::clamp(ms, 50, 9000);
}

void TkfxAnimationRec::SetTileCount(int count)
{
    if (count == m_tileCount)
        return;
    m_tileCount = std::clamp(count, 1, 20);
}

void TkfxAnimationRec::SetResolution(int resolution)
{
    if (resolution == m_resolution)
        return;
    m_resolution = std::clamp(resolution, 1, 10);
}

void TkfxAnimationRec::Assign(const TkfxAnimationRec &source)
{
    if (&source == this)
        return;
    m_bitmap = source.m_bitmap;
    SetTime(source.m_time);
    SetResolution(source.m_resolution);
    SetTileCount(source.m_tileCount);
    m_effect = source.m_effect;
    m_rotation = source.m_rotation;
}

bool TkfxAnimationRec::DoAfterNewFrame(TkfxBitmap &frame)
{
    bool abort = false;
    if (OnAfterNewFrame)
        OnAfterNewFrame(frame, abort);
    return abort;
}

// ---- one run -------------------------------------------------------------------------------

struct TkfxAnimation::Run {
    bool found = false;
    bool bitmapAnimation = false;
    TkfxMaskProc proc = nullptr;
    TkfxMaskGeometry geometry;
    std::vector<std::uint8_t> mask;    // the mask the frame uses
    std::vector<std::uint8_t> scratch; // the unrotated mask when Rotation is set
    std::vector<std::uint8_t> level;   // level picture of the bitmap animation
    TkfxBitmap work;
};

TkfxAnimation::TkfxAnimation()
{
    EffectList(); // engine start-up: the catalogue is registered
}

TkfxAnimation::~TkfxAnimation() = default;

void TkfxAnimation::SetStartFrame(TkfxBitmap *picture)
{
    m_start = picture;
    if (picture)
        picture->SetAlpha(255);
}

void TkfxAnimation::SetEndFrame(TkfxBitmap *picture)
{
    m_end = picture;
    if (picture)
        picture->SetAlpha(255);
}

void TkfxAnimation::AdoptStartFrame(std::unique_ptr<TkfxBitmap> picture)
{
    m_ownedStart = std::move(picture);
    SetStartFrame(m_ownedStart.get());
}

void TkfxAnimation::AdoptEndFrame(std::unique_ptr<TkfxBitmap> picture)
{
    m_ownedEnd = std::move(picture);
    SetEndFrame(m_ownedEnd.get());
}

void TkfxAnimation::ReleaseFrames()
{
    m_start = nullptr;
    m_end = nullptr;
    m_ownedStart.reset();
    m_ownedEnd.reset();
}

bool TkfxAnimation::BeginRun(Run &run)
{
    m_lastEffect.clear();
    if (!m_start || m_start->IsEmpty())
        return false;
    m_start->SetAlpha(255);
    if (OnCaptureEndFrame)
        OnCaptureEndFrame(*this);
    if (!m_end || m_end->IsEmpty())
        return false;
    // Pictures of different sizes cannot be blended; such a run is refused like a missing one.
    if (m_end->Width() != m_start->Width() || m_end->Height() != m_start->Height())
        return false;
    if (OnStart)
        OnStart(*this);

    const TkfxProcList &list = EffectList();
    const TkfxProcItem *item = nullptr;
    if (Effect() == kRandomTransition) {
        // Never the bitmap animation: it is not in the registry.
        if (list.Count() > 0)
            item = list.FindEffect(list.Item(int(FxRandom(std::uint32_t(list.Count())))).Name);
    } else if (Effect() == kBitmapAnimation) {
        run.bitmapAnimation = true;
    } else {
        item = list.FindEffect(Effect());
    }
    if (!run.bitmapAnimation && (!item || !item->Proc))
        return true; // no procedure: the run goes straight to its end
    run.found = true;
    run.proc = run.bitmapAnimation ? nullptr : item->Proc;
    m_lastEffect = run.bitmapAnimation ? kBitmapAnimation : item->Name;

    run.work.SetSize(m_start->Width(), m_start->Height()); // may raise; nothing else is held yet
    run.geometry = MaskGeometryFor(m_start->Width(), m_start->Height(), TileCount(), Resolution());
    const std::size_t points = std::size_t(run.geometry.MaskWidth) * std::size_t(run.geometry.MaskHeight);
    run.mask.assign(points, 0);
    if (Rotation() != krNone)
        run.scratch.assign(points, 0);
    if (run.bitmapAnimation) {
        // Level picture: white, with Bitmap stretched over it; its blue byte is the start level.
        QImage levels(run.geometry.MaskWidth, run.geometry.MaskHeight, QImage::Format_RGB32);
        levels.fill(Qt::white);
        if (!Bitmap().isNull()) {
            QPainter painter(&levels);
            painter.drawImage(QRect(0, 0, levels.width(), levels.height()), Bitmap());
        }
        run.level.resize(points);
        for (int y = 0; y < levels.height(); ++y) {
            const auto *px = reinterpret_cast<const std::uint32_t *>(levels.constScanLine(y));
            for (int x = 0; x < levels.width(); ++x)
                run.level[std::size_t(x) + std::size_t(y) * std::size_t(levels.width())] = std::uint8_t(px[x] & 0xFF);
        }
    }
    return true;
}

void TkfxAnimation::EndRun(Run &run)
{
    run.mask.clear();
    run.mask.shrink_to_fit();
    run.scratch.clear();
    run.scratch.shrink_to_fit();
    run.level.clear();
    run.level.shrink_to_fit();
    run.work = TkfxBitmap();
}

void TkfxAnimation::Compose(Run &run, int percent)
{
    const int mw = run.geometry.MaskWidth, mh = run.geometry.MaskHeight;
    const std::size_t points = run.mask.size();
    if (run.bitmapAnimation) {
        const int add = int(MulDiv(510, percent, 100)) - 255;
        for (std::size_t i = 0; i < points; ++i)
            run.mask[i] = std::uint8_t(std::clamp(int(run.level[i]) + add, 0, 255));
    } else if (Rotation() == krNone) {
        std::memset(run.mask.data(), 0, points);
        run.proc(run.mask.data(), mw, mh, std::uint8_t(percent));
    } else {
        // The effect draws upright (on the transposed size for quarter turns), then the drawing
        // is turned clockwise into the mask.
        std::memset(run.scratch.data(), 0, points);
        const bool quarter = Rotation() == krRotate90 || Rotation() == krRotate270;
        const int sw = quarter ? mh : mw, sh = quarter ? mw : mh;
        run.proc(run.scratch.data(), sw, sh, std::uint8_t(percent));
        for (int y = 0; y < mh; ++y) {
            for (int x = 0; x < mw; ++x) {
                int sx, sy;
                switch (Rotation()) {
                case krRotate90: sx = y; sy = sh - 1 - x; break;
                case krRotate180: sx = sw - 1 - x; sy = sh - 1 - y; break;
                default: sx = sw - 1 - y; sy = x; break; // krRotate270
                }
                run.mask[std::size_t(x) + std::size_t(y) * mw] = run.scratch[std::size_t(sx) + std::size_t(sy) * sw];
            }
        }
    }

    if (Resolution() == 1) {
        // One mask point per pixel: the single-pass kernel gives the step-by-step result.
        ComposeTiledFrame(*m_start, *m_end, run.work, run.mask.data(), mw, mh, kfxKeyColor);
        return;
    }
    m_start->CopyOnto(run.work, 0, 0);
    const TkfxMaskGeometry &g = run.geometry;
    for (int j = 0; j < g.TileCount; ++j)
        for (int i = 0; i < g.TileCount; ++i)
            StretchMaskToAlpha(*m_end, run.mask.data(), mw, mh, QRect(i * g.TileWidth, j * g.TileHeight, g.TileWidth, g.TileHeight));
    ClearKeyAlpha(*m_end, kfxKeyColor);
    BlendBitmapOver(*m_end, run.work);
}

void TkfxAnimation::RenderList(const std::vector<int> &percents)
{
    Run run;
    if (!BeginRun(run))
        return;
    if (run.found) {
        for (int p : percents) {
            Compose(run, std::clamp(p, 0, 100));
            if (DoAfterNewFrame(run.work))
                break;
        }
        Compose(run, 100); // restores the alpha of "to"
        EndRun(run);
    }
    if (OnFinish)
        OnFinish(*this);
}

void TkfxAnimation::RenderFrames()
{
    const int step = std::max(Step(), 1);
    std::vector<int> percents;
    int p = 0;
    do {
        p = std::min(p + step, 100);
        percents.push_back(p);
    } while (p < 100);
    RenderList(percents);
}

void TkfxAnimation::RenderPercents(const std::vector<int> &percents)
{
    RenderList(percents);
}

void TkfxAnimation::Animate(const DrawFn &draw)
{
    m_animatePercents.clear();
    Run run;
    if (!BeginRun(run))
        return;
    if (run.found) {
        float elapsed = 0.01f;
        TkfxTimer timer;
        while (float(Time()) > elapsed) {
            timer.Start();
            const int p = int(std::min<std::int64_t>(Round((long double)elapsed / Time() * 100), 100));
            Compose(run, p);
            m_animatePercents.push_back(p);
            const float next = elapsed + timer.Seconds() * 1000;
            // A clock too coarse to see the composition must not stall the run.
            elapsed = next > elapsed ? next : std::nextafter(elapsed, std::numeric_limits<float>::infinity());
            if (draw)
                draw(run.work);
            if (DoAfterNewFrame(run.work))
                break;
        }
        Compose(run, 100);
        if (draw)
            draw(*m_end);
        EndRun(run);
    }
    if (draw)
        draw(*m_end);
    if (OnFinish)
        OnFinish(*this);
}

bool TkfxAnimation::BeginFrames()
{
    m_stepRun.reset();
    auto run = std::make_unique<Run>();
    if (!BeginRun(*run))
        return false;
    if (!run->found) {
        if (OnFinish)
            OnFinish(*this);
        return false;
    }
    m_stepRun = std::move(run);
    return true;
}

const TkfxBitmap &TkfxAnimation::FrameAt(int percent)
{
    Compose(*m_stepRun, std::clamp(percent, 0, 100));
    return m_stepRun->work;
}

void TkfxAnimation::EndFrames()
{
    if (!m_stepRun)
        return;
    // The run is over even if a picture went away meanwhile: only the closing pass needs them.
    const std::unique_ptr<Run> run = std::move(m_stepRun);
    if (m_start && m_end)
        Compose(*run, 100);
    EndRun(*run);
    if (OnFinish)
        OnFinish(*this);
}

void TkfxAnimation::Animate(QPainter &surface, int x, int y)
{
    Animate([&](const TkfxBitmap &picture) { picture.Draw(surface, x, y); });
}

void TkfxAnimation::Animate(QImage &surface, int x, int y)
{
    Animate([&](const TkfxBitmap &picture) { picture.Draw(surface, x, y); });
}

} // namespace vistrola
