#pragma once
// The effect registry of the transition engine, the list of transition names users pick from, and
// the drawing primitives the effect procedures share.
//
// An effect procedure draws a small grey-level mask for a completion percentage: `mask` holds
// width x height bytes, row-major (byte x + width * y), all 0 on entry; 0 shows the "from"
// picture, 255 the "to" picture. Procedures write only inside the mask.

#include "fx/fx_bitmap.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace vistrola {

using TkfxMaskProc = void (*)(std::uint8_t *mask, int width, int height, std::uint8_t percent);

// One registry entry. Kind 0 is a mask procedure, the only kind there is.
struct TkfxProcItem {
    std::uint8_t Kind = 0;
    TkfxMaskProc Proc = nullptr;
    QString Name;
};

// Raised by a duplicate registration: "效果生成 <name> 已经在列表中存在".
class EProcItemError : public EkfxError {
public:
    using EkfxError::EkfxError;
};

// An ordered list of effects that owns its entries.
class TkfxProcList {
public:
    // Appends an entry; a name already present (letter case ignored) or a procedure already
    // registered raises EProcItemError and leaves the list as it was.
    void Register(const QString &name, std::uint8_t kind, TkfxMaskProc proc);
    // The first entry whose name equals `name` with letter case ignored, or null.
    const TkfxProcItem *FindEffect(const QString &name) const;
    int Count() const { return int(m_items.size()); }
    const TkfxProcItem &Item(int index) const { return *m_items.at(std::size_t(index)); }
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<TkfxProcItem>> m_items;
};

// The process-wide registry. The 54 effects of the catalogue are registered, in their table order,
// the first time it is used (engine start-up); it lives until the process ends.
TkfxProcList &EffectList();
// Registers one more effect in the process-wide registry (see TkfxProcList::Register).
void RegisterEffect(const QString &name, std::uint8_t kind, TkfxMaskProc proc);

// The 56 names of every transition list, in order: kRandomTransition ("随机选择"),
// kBitmapAnimation ("位图动画"), then the registered effect names in registry order.
// Index 0 is the random choice.
QStringList TransitionNames();

// The name a list shows for a transition name as stored (in projects and TransitionNames()): its
// translation in the user's language. What is stored stays the name itself.
QString TransitionDisplayName(const QString &name);

// The catalogue by its table number 1..54 (what the registry holds in that order); null / empty
// outside 1..54.
TkfxMaskProc EffectProc(int number);
QString EffectName(int number);
inline constexpr int kfxEffectCount = 54;

// ---- Drawing primitives shared by the procedures -------------------------------------------

// Sets (x, y) to `level` when the point lies inside the mask.
inline void MaskSet(std::uint8_t *mask, int width, int height, int x, int y, std::uint8_t level)
{
    if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height))
        mask[std::size_t(x) + std::size_t(width) * std::size_t(y)] = level;
}

// A line from (x1, y1) to (x2, y2), both ends included: m = max(|dx|, |dy|) rounds of an error
// walk that moves x (y) by one whenever its running sum of |dx| (|dy|) passes m. Points outside
// the mask are skipped; the walk goes on.
void MaskLine(std::uint8_t *mask, int width, int height, int x1, int y1, int x2, int y2, std::uint8_t level);

// Level of line i = 0..n of a smooth ramp at percentage p: step s = 2p / n (2p when n = 0) as a
// double, v = MulDiv(Round(2p - i * s), 255, 100); 255 when p = 100 or v > 255.
std::uint8_t RampLevel(int n, int i, int percent);

// A thickened midpoint circle of radius r about (cx, cy): circles of radius 0, 1, 2, ... fill a
// disc without holes. Radius 0 sets (cx - 1, cy), (cx, cy), (cx + 1, cy).
void MaskCircle(std::uint8_t *mask, int width, int height, int cx, int cy, int r, std::uint8_t level);

// The uniform level of the plain style, MulDiv(p, 255, 100).
std::uint8_t PlainLevel(int percent);

// The three ways of making an "in" effect from an "out" effect of the same shape: at p = 0 the
// mask stays untouched; otherwise `out` runs at 100 - p and every byte is then changed.
enum class TkfxInRule {
    ComplementTo255,   // non-zero -> 0, zero -> 255
    ComplementToLevel, // non-zero -> 0, zero -> PlainLevel(p)
    Invert,            // v -> 255 - v
};
void MakeInEffect(TkfxMaskProc out, TkfxInRule rule, std::uint8_t *mask, int width, int height, std::uint8_t percent);

// The tables of effect 54 (irregular gradient), rebuilt by every call of it; for tests.
struct TkfxIrregularTables {
    int S[512];
    int C[512];
    std::uint8_t R[512];
};
void BuildIrregularTables(TkfxIrregularTables &tables);

} // namespace vistrola
