#pragma once
// The GIF container (GIF87a/GIF89a) around the LZW coder: logical screen, global and local colour
// tables, graphic-control extensions (transparency, delay, disposal), interlaced images. Other
// extensions are skipped.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vistrola {

struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::vector<std::uint32_t> palette; // the colour table in effect (local, else global), 0xFFRRGGBB
    int transparentIndex = -1;          // from the graphic-control extension, -1 when none
    int delay = 0;                      // hundredths of a second
    int disposal = 0;
    std::vector<std::uint8_t> pixels;   // width x height palette indices, top row first
};

struct GifFile {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<std::uint32_t> globalPalette;
    int backgroundIndex = 0;
    std::vector<GifFrame> frames; // in file order
};

struct GifReadOptions {
    bool firstFrameOnly = false;
    // Only the frames' headers: their image data are stepped over and `pixels` stays empty (for
    // counting frames without allocating and decoding them).
    bool headersOnly = false;
    // Refuse images whose frames (together) exceed this many pixels, before allocating them.
    std::int64_t maxPixels = std::int64_t(512) * 1024 * 1024;
};

// Reads a GIF held in memory. False with `*error` set when the data are not a GIF or hold no
// image. Image data that end early or are damaged keep what was decoded (the rest of the frame
// holds the transparent index, else 0); a missing trailer is accepted.
bool ReadGif(const std::uint8_t *data, std::size_t size, GifFile &gif, QString *error,
             const GifReadOptions &options = {});

// The size of the picture ReadGif's first image composes onto: the logical screen, enlarged to
// hold the first image when it reaches past it. False when the data are not a GIF.
bool ReadGifSize(const std::uint8_t *data, std::size_t size, int &width, int &height);

// One image as a GIF89a file: global colour table (padded to a power of two, at least 2 entries),
// a graphic-control extension when `transparentIndex` >= 0, the image data and the trailer.
// Every index must be below palette.size(), which is 1..256.
std::vector<std::uint8_t> WriteGif(int width, int height, const std::vector<std::uint32_t> &palette,
                                   const std::uint8_t *indices, int transparentIndex = -1, bool interlaced = false);

} // namespace vistrola
