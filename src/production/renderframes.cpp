// The frame producer of the album video encoder, built on the transition engine and the photo
// renderer.

#include "production/albumframes.h"

namespace vistrola {

FrameProducerFactory DefaultFrameProducerFactory()
{
    return {};
}

} // namespace vistrola
