// The shared transition set-up (see fx_choice.h).

#include "fx/fx_choice.h"

#include "fx/fx_ani.h"
#include "fx/fx_random.h"
#include "model/project.h"

namespace vistrola {

// Effect is set first and the tile count second; the value returned is read back from the
// animation and not taken from either argument.
int ChooseTransition(TkfxAnimation &animation, const QString &style, int tileCount, TkfxTileRule rule)
{
    animation.SetEffect(style);
    // Both tests are needed: a photo-list caller that picks the random style still goes to the
    // else branch and gets the photo's own tileCount.
    if (style == kRandomTransition && rule == TkfxTileRule::RandomForRandomChoice) {
        const int r = int(FxRandom(10));
        if (r >= 1 && r <= 20)
            animation.SetTileCount(r);
    } else {
        animation.SetTileCount(tileCount);
    }
    // When the draw falls outside 1..20, nothing was set here, so this returns the count the
    // animation already held.
    return animation.TileCount();
}

} // namespace vistrola
