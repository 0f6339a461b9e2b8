// The effect registry, the transition name list and the drawing primitives.

#include "fx/fx_effect.h"

#include "fx/fx_catalogue.h"
#include "model/project.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vistrola {

namespace {

// Pairs a name (QT_TRANSLATE_NOOP only marks it for extraction and yields the literal itself) with
// the mask procedure for that table position.
struct CatalogueEntry {
    const char *name;
    TkfxMaskProc proc;
};

// The catalogue in registration order; the number of an effect is its position + 1.
const CatalogueEntry kCatalogue[kfxEffectCount] = {
    {QT_TRANSLATE_NOOP("Transition", "平滑对角淡入淡出"), fxcat::Effect01},
    {QT_TRANSLATE_NOOP("Transition", "平滑对角淡入"), fxcat::Effect02},
    {QT_TRANSLATE_NOOP("Transition", "平滑对角淡出"), fxcat::Effect03},
    {QT_TRANSLATE_NOOP("Transition", "平滑向下淡入淡出"), fxcat::Effect04},
    {QT_TRANSLATE_NOOP("Transition", "平滑淡入"), fxcat::Effect05},
    {QT_TRANSLATE_NOOP("Transition", "平滑淡出"), fxcat::Effect06},
    {QT_TRANSLATE_NOOP("Transition", "平滑交叉淡出"), fxcat::Effect07},
    {QT_TRANSLATE_NOOP("Transition", "平滑交叉淡入"), fxcat::Effect08},
    {QT_TRANSLATE_NOOP("Transition", "平滑矩形淡入"), fxcat::Effect09},
    {QT_TRANSLATE_NOOP("Transition", "平滑矩形淡出"), fxcat::Effect10},
    {QT_TRANSLATE_NOOP("Transition", "滑动对角淡入淡出"), fxcat::Effect11},
    {QT_TRANSLATE_NOOP("Transition", "滑动对角淡入"), fxcat::Effect12},
    {QT_TRANSLATE_NOOP("Transition", "滑动对角淡出"), fxcat::Effect13},
    {QT_TRANSLATE_NOOP("Transition", "下滑淡入淡出"), fxcat::Effect14},
    {QT_TRANSLATE_NOOP("Transition", "滑动淡入"), fxcat::Effect15},
    {QT_TRANSLATE_NOOP("Transition", "滑动淡出"), fxcat::Effect16},
    {QT_TRANSLATE_NOOP("Transition", "滑动交叉淡出"), fxcat::Effect17},
    {QT_TRANSLATE_NOOP("Transition", "滑动交叉淡入"), fxcat::Effect18},
    {QT_TRANSLATE_NOOP("Transition", "滑动矩形淡出"), fxcat::Effect19},
    {QT_TRANSLATE_NOOP("Transition", "滑动矩形淡入"), fxcat::Effect20},
    {QT_TRANSLATE_NOOP("Transition", "过渡"), fxcat::Effect21},
    {QT_TRANSLATE_NOOP("Transition", "对角淡入淡出"), fxcat::Effect22},
    {QT_TRANSLATE_NOOP("Transition", "对角淡入"), fxcat::Effect23},
    {QT_TRANSLATE_NOOP("Transition", "对角淡出"), fxcat::Effect24},
    {QT_TRANSLATE_NOOP("Transition", "向下过渡"), fxcat::Effect25},
    {QT_TRANSLATE_NOOP("Transition", "淡入"), fxcat::Effect26},
    {QT_TRANSLATE_NOOP("Transition", "淡出"), fxcat::Effect27},
    {QT_TRANSLATE_NOOP("Transition", "交叉淡出"), fxcat::Effect28},
    {QT_TRANSLATE_NOOP("Transition", "交叉淡入"), fxcat::Effect29},
    {QT_TRANSLATE_NOOP("Transition", "矩形淡出"), fxcat::Effect30},
    {QT_TRANSLATE_NOOP("Transition", "矩形淡入"), fxcat::Effect31},
    {QT_TRANSLATE_NOOP("Transition", "像素"), fxcat::Effect32},
    {QT_TRANSLATE_NOOP("Transition", "像素过渡"), fxcat::Effect33},
    {QT_TRANSLATE_NOOP("Transition", "像素行淡入淡出"), fxcat::Effect34},
    {QT_TRANSLATE_NOOP("Transition", "圆形滑动淡出"), fxcat::Effect35},
    {QT_TRANSLATE_NOOP("Transition", "圆形减弱淡出"), fxcat::Effect36},
    {QT_TRANSLATE_NOOP("Transition", "圆形平滑淡出"), fxcat::Effect37},
    {QT_TRANSLATE_NOOP("Transition", "圆形滑动淡入"), fxcat::Effect38},
    {QT_TRANSLATE_NOOP("Transition", "圆形减弱淡入"), fxcat::Effect39},
    {QT_TRANSLATE_NOOP("Transition", "圆形平滑淡入"), fxcat::Effect40},
    {QT_TRANSLATE_NOOP("Transition", "圆形滑动淡入淡出"), fxcat::Effect41},
    {QT_TRANSLATE_NOOP("Transition", "圆形减弱 "), fxcat::Effect42}, // the trailing blank is part of the name
    {QT_TRANSLATE_NOOP("Transition", "圆形平滑减弱"), fxcat::Effect43},
    {QT_TRANSLATE_NOOP("Transition", "菱形滑动淡入"), fxcat::Effect44},
    {QT_TRANSLATE_NOOP("Transition", "菱形淡入"), fxcat::Effect45},
    {QT_TRANSLATE_NOOP("Transition", "菱形平滑淡入"), fxcat::Effect46},
    {QT_TRANSLATE_NOOP("Transition", "菱形滑动淡出"), fxcat::Effect47},
    {QT_TRANSLATE_NOOP("Transition", "菱形淡出"), fxcat::Effect48},
    {QT_TRANSLATE_NOOP("Transition", "菱形平滑淡出"), fxcat::Effect49},
    {QT_TRANSLATE_NOOP("Transition", "旋转滑动淡入淡出"), fxcat::Effect50},
    {QT_TRANSLATE_NOOP("Transition", "旋转减弱淡入淡出"), fxcat::Effect51},
    {QT_TRANSLATE_NOOP("Transition", "旋转平滑淡入淡出"), fxcat::Effect52},
    {QT_TRANSLATE_NOOP("Transition", "流动渐变"), fxcat::Effect53},
    {QT_TRANSLATE_NOOP("Transition", "不规则渐变"), fxcat::Effect54},
};

} // namespace

// A linear scan checks the name and the procedure before anything is built. The exception is
// thrown before push_back, so a rejected call leaves the list unchanged.
void TkfxProcList::Register(const QString &name, std::uint8_t kind, TkfxMaskProc proc)
{
    for (const auto &item : m_items) {
        // Procedures are compared only when `proc` is non-null, so several entries with a null
        // procedure are accepted as long as their names differ.
        if (item->Name.compare(name, Qt::CaseInsensitive) == 0 || (proc && item->Proc == proc))
            throw EProcItemError(QStringLiteral("效果生成 %1 已经在列表中存在").arg(name));
    }
    auto item = std::make_unique<TkfxProcItem>();
    item->Kind = kind;
    item->Proc = proc;
    item->Name = name;
    m_items.push_back(std::move(item));
}

// A linear scan in registration order; with letter case ignored, the earliest matching entry wins.
const TkfxProcItem *TkfxProcList::FindEffect(const QString &name) const
{
    for (const auto &item : m_items) {
        if (item->Name.compare(name, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return nullptr;
}

// A function-local static: the lambda runs once, on the first call. The entries of kCatalogue must
// have distinct names (letter case ignored) and distinct procedures, or Register throws from
// inside this initializer.
TkfxProcList &EffectList()
{
    // Engine start-up: the catalogue is registered once, in table order, on first use.
    static TkfxProcList *list = [] {
        auto *l = new TkfxProcList;
        for (const CatalogueEntry &e : kCatalogue)
            l->Register(QString::fromUtf8(e.name), 0, e.proc);
        return l;
    }();
    return *list;
}

// Goes through EffectList(), so the catalogue is registered before this entry. Catalogue effects
// therefore keep registry positions 0..53, and later registrations follow them.
void RegisterEffect(const QString &name, std::uint8_t kind, TkfxMaskProc proc)
{
    EffectList().Register(name, kind, proc);
}

// The stored name is the source text in the "Transition" context, the same context the catalogue
// marks with QT_TRANSLATE_NOOP. With no translation loaded, Qt returns the source text unchanged.
QString TransitionDisplayName(const QString &name)
{
    return QCoreApplication::translate("Transition", name.toUtf8().constData());
}

QStringList TransitionNames()
{
    // The two fixed names come first, so registry item i appears at list index i + 2. The list
    // holds 2 + Count() names, and that includes any effects added through RegisterEffect.
    QStringList names{kRandomTransition, kBitmapAnimation};
    const TkfxProcList &list = EffectList();
    for (int i = 0; i < list.Count(); ++i)
        names.append(list.Item(i).Name);
    return names;
}

TkfxMaskProc EffectProc(int number)
{
    // Reads kCatalogue directly, not the registry, so effects added later are never reachable by
    // number. Number 1 maps to kCatalogue[0].
    return number >= 1 && number <= kfxEffectCount ? kCatalogue[number - 1].proc : nullptr;
}

QString EffectName(int number)
{
    // Returns the untranslated catalogue literal; pass it through TransitionDisplayName to get the
    // name shown to the user.
    return number >= 1 && number <= kfxEffectCount ? QString::fromUtf8(kCatalogue[number - 1].name) : QString();
}

// ---- primitives ---------------------------------------------------------------------------

void MaskLine(std::uint8_t *mask, int width, int height, int x1, int y1, int x2, int y2, std::uint8_t level)
{
    // The deltas are 64-bit so that extreme int ends cannot overflow, e.g. x2 = INT_MAX with x1 =
    // -1.
    const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
    const std::int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    // The walk has m + 1 rounds, one point per round, so a line whose ends coincide still sets one
    // point.
    const std::int64_t m = std::max(ax, ay);
    // Rows and columns: the walk visits every point between the ends, so they are a clipped fill.
    if (dy == 0) {
        // The unsigned cast rejects a negative y1 and y1 >= height in a single compare. A line
        // with both deltas zero also takes this branch and sets its single point.
        if (unsigned(y1) >= unsigned(height))
            return;
        // The span is clamped to 0..width - 1. For example, x1 = -5, x2 = 3 and width = 4 give lo
        // = 0 and hi = 3, so 4 bytes are set.
        const std::int64_t lo = std::max<std::int64_t>(std::min(x1, x2), 0);
        const std::int64_t hi = std::min<std::int64_t>(std::max(x1, x2), std::int64_t(width) - 1);
        if (lo <= hi)
            std::memset(mask + std::size_t(width) * std::size_t(y1) + std::size_t(lo), level, std::size_t(hi - lo + 1));
        return;
    }
    if (dx == 0) {
        // Same clamp as the row case, applied to the column; rows outside 0..height - 1 are never
        // visited.
        if (unsigned(x1) >= unsigned(width))
            return;
        const std::int64_t lo = std::max<std::int64_t>(std::min(y1, y2), 0);
        const std::int64_t hi = std::min<std::int64_t>(std::max(y1, y2), std::int64_t(height) - 1);
        for (std::int64_t y = lo; y <= hi; ++y)
            mask[std::size_t(x1) + std::size_t(width) * std::size_t(y)] = level;
        return;
    }
    // The walk moves x after round t (t = 1 .. m + 1) M(t) = floor((t * ax - 1) / m) times, and
    // y likewise; the start point is also the point of round 1. Both counts only grow, so the
    // rounds that lie inside the mask form one range, found here from that closed form: only
    // those rounds are walked. The points are exactly those of the full walk.
    std::int64_t tLo = 1, tHi = m + 1;
    // Narrows [tLo, tHi] to the rounds whose coordinate on one axis stays in 0..size - 1. An empty
    // result is signalled as tLo = 1, tHi = 0.
    auto clipAxis = [&](std::int64_t start, std::int64_t delta, std::int64_t a, std::int64_t size) {
        // Moves k with 0 <= start +- k <= size - 1.
        std::int64_t kLo, kHi;
        // A positive delta moves the coordinate to start + k and a negative one to start - k, so
        // the allowed k range is mirrored.
        if (delta > 0) {
            kLo = -start;
            kHi = size - 1 - start;
        } else {
            kLo = start - (size - 1);
            kHi = start;
        }
        // k counts moves made so far, so it lies in 0..a: no moves before the first round and a
        // moves by the last.
        kLo = std::max<std::int64_t>(kLo, 0);
        kHi = std::min<std::int64_t>(kHi, a);
        // Every position on this axis lies outside the mask, so no round of the line can be drawn.
        if (kLo > kHi) {
            tLo = 1;
            tHi = 0;
            return;
        }
        if (a == 0)
            return; // never moves, and the start lies inside
        // M(t) >= k  <=>  t >= ceil((k * m + 1) / a);  M(t) <= k  <=>  t <= floor((k + 1) * m / a)
        const std::int64_t first = kLo == 0 ? 1 : (kLo * m + 1 + a - 1) / a;
        // Same example: with kHi = 1, last = 2 * 4 / 2 = 4, and indeed M(5) = 2. When kHi reaches
        // a, every round up to m + 1 stays in range.
        const std::int64_t last = kHi >= a ? m + 1 : ((kHi + 1) * m) / a;
        tLo = std::max(tLo, first);
        tHi = std::min(tHi, last);
    };
    // x is clipped first. y is clipped only if x leaves some rounds, since an empty range stays
    // empty.
    clipAxis(x1, dx, ax, width);
    if (tLo <= tHi)
        clipAxis(y1, dy, ay, height);
    if (tLo > tHi)
        return;
    const int stepX = dx > 0 ? 1 : -1, stepY = dy > 0 ? 1 : -1;
    // The walk is started at round tLo using the closed form. In the example, tLo = 3 gives movesX
    // = (6 - 1) / 4 = 1.
    const std::int64_t movesX = ax == 0 ? 0 : (tLo * ax - 1) / m;
    const std::int64_t movesY = ay == 0 ? 0 : (tLo * ay - 1) / m;
    std::int64_t x = x1 + stepX * movesX, y = y1 + stepY * movesY;
    // Each running sum is rebuilt as the full walk would hold it at round tLo, a value in 1..m. In
    // the example, sx = 6 - 4 = 2.
    std::int64_t sx = tLo * ax - m * movesX, sy = tLo * ay - m * movesY;
    // Each round plots its point first and then advances; the loop breaks before advancing past
    // tHi, so the point of tHi is the last one set.
    for (std::int64_t t = tLo;;) {
        if (x >= 0 && x < width && y >= 0 && y < height) // always true by the clipping; kept as a guard
            mask[std::size_t(x) + std::size_t(width) * std::size_t(y)] = level;
        if (++t > tHi)
            break;
        sx += ax;
        // The strict test (> m) makes the move fall on the round where the sum passes m, as the
        // closed form requires. In the example, t = 4 gives sx = 4 (no move) and t = 5 gives sx =
        // 6 (move, sx back to 2).
        if (sx > m) {
            sx -= m;
            x += stepX;
        }
        sy += ay;
        if (sy > m) {
            sy -= m;
            y += stepY;
        }
    }
}

// Levels fall linearly from 2p (scaled by 255/100) at i = 0 towards 0 at i = n, where 2p - n * s
// vanishes up to rounding. The max with 0 absorbs any small negative result of that rounding.
std::uint8_t RampLevel(int n, int i, int percent)
{
    // n = 0 uses the step 2p; with i = 0, the only line, it does not affect the result.
    const double s = n == 0 ? double(2 * percent) : fxcat::Dbl((long double)(2 * percent) / n);
    const std::int64_t v = MulDiv(Round((long double)(2 * percent) - (long double)i * s), 255, 100);
    if (percent == 100 || v > 255)
        return 255;
    return std::uint8_t(std::max<std::int64_t>(v, 0));
}

void MaskCircle(std::uint8_t *mask, int width, int height, int cx, int cy, int r, std::uint8_t level)
{
    // Each octant point is drawn together with its neighbour one step further out (g = x, x + 1
    // and g = y, y + 1). This extra width lets circles of consecutive radii touch with no gaps
    // between them.
    auto plotOctants = [&](int x, int y) {
        for (int g = x; g <= x + 1; ++g) {
            MaskSet(mask, width, height, cx + g, cy + y, level);
            MaskSet(mask, width, height, cx + g, cy - y, level);
            MaskSet(mask, width, height, cx - g, cy - y, level);
            MaskSet(mask, width, height, cx - g, cy + y, level);
        }
        for (int g = y; g <= y + 1; ++g) {
            MaskSet(mask, width, height, cx + g, cy + x, level);
            MaskSet(mask, width, height, cx + g, cy - x, level);
            MaskSet(mask, width, height, cx - g, cy - x, level);
            MaskSet(mask, width, height, cx - g, cy + x, level);
        }
    };
    int x = 0, y = r;
    // The classic integer decision value for a circle, kept 64-bit so the 4 * x terms cannot
    // overflow for large r.
    std::int64_t d = 3 - 2 * std::int64_t(r);
    // Walks one octant from the top of the circle until x meets y; plotOctants mirrors each step
    // into all eight octants.
    while (x < y) {
        plotOctants(x, y);
        if (d < 0)
            d += 4 * std::int64_t(x) + 6;
        else {
            d += 4 * (std::int64_t(x) - y) + 10;
            --y;
        }
        ++x;
    }
    // This plots the diagonal point when the walk lands exactly on it. For r = 0 the loop never
    // runs and this call draws the three-point centre.
    if (x == y)
        plotOctants(x, y);
}

std::uint8_t PlainLevel(int percent)
{
    // p = 0 gives 0 and p = 100 gives 255; percentages above 100 would not fit the byte.
    return std::uint8_t(MulDiv(percent, 255, 100));
}

void MakeInEffect(TkfxMaskProc out, TkfxInRule rule, std::uint8_t *mask, int width, int height, std::uint8_t percent)
{
    // At p = 0 the mask is left all zero, i.e. entirely the "from" picture, whatever the rule.
    if (percent == 0)
        return;
    // `out` runs at the mirrored percentage on the zeroed mask. For example, p = 30 draws the out
    // shape of 70 %, which the switch then turns around.
    out(mask, width, height, std::uint8_t(100 - percent));
    const std::size_t n = std::size_t(width) * std::size_t(height);
    switch (rule) {
    case TkfxInRule::ComplementTo255:
        for (std::size_t i = 0; i < n; ++i)
            mask[i] = mask[i] ? 0 : 255;
        break;
    case TkfxInRule::ComplementToLevel: {
        // The level comes from p itself, not from 100 - p, so the uncovered area brightens as the
        // in effect proceeds.
        const std::uint8_t level = PlainLevel(percent);
        for (std::size_t i = 0; i < n; ++i)
            mask[i] = mask[i] ? 0 : level;
        break;
    }
    case TkfxInRule::Invert:
        for (std::size_t i = 0; i < n; ++i)
            mask[i] = std::uint8_t(255 - mask[i]);
        break;
    }
}

} // namespace vistrola
