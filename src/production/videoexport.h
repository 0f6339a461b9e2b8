#pragma once
// The HD video export of a production run: the albums (or one album) as one MP4 file, a stage
// object like the album, menu, image and burn stages. It runs on the run's worker thread,
// reports through the run and stops at its cancel flag.

#include "production/albumstage.h"

#include <vector>

namespace vistrola {

class ProductionRun;

class VideoExportStage {
public:
    explicit VideoExportStage(ProductionRun &run) : run_(run), albums_(run) {}

    // Writes the file. False when it failed or was cancelled (after its message).
    bool Run();

private:
    // The albums chosen for the file, in their order.
    std::vector<int> chosenAlbums() const;

    ProductionRun &run_;
    // Prepares each album's music as the disc's album stage does.
    AlbumStage albums_;
};

} // namespace vistrola
