#include "codecs/gif.h"
#include "codecs/giflzw.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace vistrola {

namespace {

// The context of this file's texts in the translation catalogues.
struct Gif {
    Q_DECLARE_TR_FUNCTIONS(Gif)
};

int u16(const std::uint8_t *p) { return p[0] | (p[1] << 8); }

bool readColorTable(ByteStream &s, int entries, std::vector<std::uint32_t> &table)
{
    if (s.remaining() < std::size_t(entries) * 3)
        return false;
    table.resize(std::size_t(entries));
    for (int i = 0; i < entries; ++i) {
        const std::uint8_t *p = s.data + s.pos + std::size_t(i) * 3;
        table[std::size_t(i)] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    s.pos += std::size_t(entries) * 3;
    return true;
}

// Skips data sub-blocks up to and including the zero-length terminator (or the end of the data).
void skipSubBlocks(ByteStream &s)
{
    while (s.remaining() > 0) {
        const std::size_t n = s.data[s.pos++];
        if (n == 0)
            return;
        s.pos += std::min(n, s.remaining());
    }
}

bool isGif(const std::uint8_t *data, std::size_t size)
{
    return size >= 6 && std::memcmp(data, "GIF", 3) == 0
           && (std::memcmp(data + 3, "87a", 3) == 0 || std::memcmp(data + 3, "89a", 3) == 0);
}

} // namespace

bool ReadGifSize(const std::uint8_t *data, std::size_t size, int &width, int &height)
{
    if (!isGif(data, size) || size < 13)
        return false;
    width = u16(data + 6);
    height = u16(data + 8);
    // The first image may reach past the logical screen: the picture then covers both.
    ByteStream s{data, size, 13};
    if (data[10] & 0x80)
        s.pos += std::min<std::size_t>(std::size_t(3) << ((data[10] & 7) + 1), s.remaining());
    while (s.remaining() > 0) {
        const int introducer = s.data[s.pos++];
        if (introducer == 0x21 && s.remaining() > 0) {
            ++s.pos;
            skipSubBlocks(s);
            continue;
        }
        if (introducer == 0x2C && s.remaining() >= 9) {
            const std::uint8_t *d = s.data + s.pos;
            width = std::max(width, u16(d) + u16(d + 4));
            height = std::max(height, u16(d + 2) + u16(d + 6));
        }
        break;
    }
    return true;
}

bool ReadGif(const std::uint8_t *data, std::size_t size, GifFile &gif, QString *error, const GifReadOptions &options)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    gif = GifFile();
    if (!isGif(data, size))
        return fail(Gif::tr("This is not a GIF file."));
    if (size < 13)
        return fail(Gif::tr("The GIF file is truncated."));
    ByteStream s{data, size, 6};
    gif.screenWidth = u16(data + 6);
    gif.screenHeight = u16(data + 8);
    const int flags = data[10];
    gif.backgroundIndex = data[11];
    s.pos = 13;
    if ((flags & 0x80) && !readColorTable(s, 2 << (flags & 7), gif.globalPalette))
        return fail(Gif::tr("The GIF file is truncated."));

    int transparent = -1;
    int delay = 0;
    int disposal = 0;
    std::int64_t pixelsSoFar = 0;
    while (s.remaining() > 0) {
        const int introducer = s.data[s.pos++];
        if (introducer == 0x3B) // trailer
            break;
        if (introducer == 0x21) {
            if (s.remaining() < 1)
                break;
            const int label = s.data[s.pos++];
            if (label == 0xF9 && s.remaining() >= 6 && s.data[s.pos] >= 4) {
                const std::uint8_t *p = s.data + s.pos + 1;
                disposal = (p[0] >> 2) & 7;
                delay = u16(p + 1);
                transparent = (p[0] & 1) ? p[3] : -1;
            }
            skipSubBlocks(s);
            continue;
        }
        if (introducer != 0x2C)
            break; // not a block we know: the rest of the file cannot be parsed

        if (s.remaining() < 9)
            break;
        const std::uint8_t *d = s.data + s.pos;
        GifFrame frame;
        frame.left = u16(d);
        frame.top = u16(d + 2);
        frame.width = u16(d + 4);
        frame.height = u16(d + 6);
        const int imageFlags = d[8];
        frame.interlaced = imageFlags & 0x40;
        s.pos += 9;
        if (imageFlags & 0x80) {
            if (!readColorTable(s, 2 << (imageFlags & 7), frame.palette))
                break;
        } else {
            frame.palette = gif.globalPalette;
        }
        frame.transparentIndex = transparent;
        frame.delay = delay;
        frame.disposal = disposal;
        transparent = -1;
        delay = 0;
        disposal = 0;

        const std::int64_t count = std::int64_t(frame.width) * frame.height;
        if (pixelsSoFar + count > options.maxPixels)
            return fail(Gif::tr("The GIF picture is too large (%1 × %2 pixels).").arg(frame.width).arg(frame.height));
        pixelsSoFar += count;
        if (options.headersOnly) {
            if (s.remaining() > 0)
                ++s.pos; // LZW minimum code size
            skipSubBlocks(s);
            gif.frames.push_back(std::move(frame));
            if (options.firstFrameOnly)
                break;
            continue;
        }
        frame.pixels.assign(std::size_t(count), std::uint8_t(frame.transparentIndex >= 0 ? frame.transparentIndex : 0));

        const std::size_t before = s.pos;
        GifLzwDecode(s, frame.height, frame.width, frame.interlaced, frame.pixels.data(), frame.pixels.size());
        if (s.pos == before) {
            // The coder refused the data and put the stream back: step over them ourselves.
            if (s.remaining() > 0)
                ++s.pos;
            skipSubBlocks(s);
        }
        gif.frames.push_back(std::move(frame));
        if (options.firstFrameOnly)
            break;
    }
    if (gif.frames.empty())
        return fail(Gif::tr("The GIF file holds no picture."));
    return true;
}

std::vector<std::uint8_t> WriteGif(int width, int height, const std::vector<std::uint32_t> &palette,
                                   const std::uint8_t *indices, int transparentIndex, bool interlaced)
{
    std::vector<std::uint8_t> out;
    auto put16 = [&out](int v) {
        out.push_back(std::uint8_t(v & 0xFF));
        out.push_back(std::uint8_t((v >> 8) & 0xFF));
    };
    int bits = 1;
    while ((1u << bits) < palette.size() && bits < 8)
        ++bits;
    const int entries = 1 << bits;

    out.reserve(800 + std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) / 2);
    for (char c : {'G', 'I', 'F', '8', '9', 'a'})
        out.push_back(std::uint8_t(c));
    put16(width);
    put16(height);
    out.push_back(std::uint8_t(0x80 | ((bits - 1) << 4) | (bits - 1))); // global table, colour resolution
    out.push_back(0);                                                   // background index
    out.push_back(0);                                                   // pixel aspect ratio
    for (int i = 0; i < entries; ++i) {
        const std::uint32_t c = std::size_t(i) < palette.size() ? palette[std::size_t(i)] : 0u;
        out.push_back(std::uint8_t((c >> 16) & 0xFF));
        out.push_back(std::uint8_t((c >> 8) & 0xFF));
        out.push_back(std::uint8_t(c & 0xFF));
    }
    if (transparentIndex >= 0 && transparentIndex < entries) {
        const std::uint8_t gce[] = {0x21, 0xF9, 4, 1, 0, 0, std::uint8_t(transparentIndex), 0};
        out.insert(out.end(), gce, gce + sizeof gce);
    }
    out.push_back(0x2C);
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    out.push_back(interlaced ? 0x40 : 0x00);
    GifLzwEncode(out, height, width, interlaced, indices, bits);
    out.push_back(0x3B);
    return out;
}

} // namespace vistrola
