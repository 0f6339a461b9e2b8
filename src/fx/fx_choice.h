#pragma once
// How every caller sets up a transition from a photo's settings: the video encoder, the preview,
// the transition sample of the main window and the photo list all call ChooseTransition, so that
// the random choice and the tile count follow one rule.
//
// The effect name goes to the animation as it is. For "随机选择" (kRandomTransition) the engine
// picks one of the 54 registered effects at the start of each run; the callers that draw the
// tile count at random (encoder, preview, transition sample) also draw r = FxRandom(10) here,
// before the run, and take it as the tile count when 1 <= r <= 20 (r = 0 keeps the animation's
// previous tile count: that of the previous photo of the run, or its initial value). Every other
// name, and every name for the photo list, takes the photo's own tile count.

#include <QString>

namespace vistrola {

class TkfxAnimation;

enum class TkfxTileRule {
    RandomForRandomChoice, // encoder, preview, transition sample
    PhotoTileCount,        // photo list: always the photo's tile count
};

// Sets `animation`'s Effect and TileCount for a transition of style `style` (one of
// TransitionNames()) whose own tile count is `tileCount`. Returns the tile count now set.
int ChooseTransition(TkfxAnimation &animation, const QString &style, int tileCount,
                     TkfxTileRule rule = TkfxTileRule::RandomForRandomChoice);

} // namespace vistrola
