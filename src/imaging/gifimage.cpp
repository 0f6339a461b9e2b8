// GIF pictures for the image layer: the first image composed on its logical screen, and writing
// a picture with an exact or a dithered palette.

#include "codecs/gif.h"
#include "imaging/formats_p.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <vector>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Gif {
    // Gives Gif::tr, which the messages below use so they can be translated.
    Q_DECLARE_TR_FUNCTIONS(Gif)
};

// The dithered palette for pictures of more than 256 colours: 6 x 7 x 6 levels of red, green and
// blue (252 entries); entry 252 is left for transparency.
constexpr int kLevelsR = 6, kLevelsG = 7, kLevelsB = 6;

std::vector<std::uint32_t> cubePalette()
{
    std::vector<std::uint32_t> p;
    for (int r = 0; r < kLevelsR; ++r)
        for (int g = 0; g < kLevelsG; ++g)
            for (int b = 0; b < kLevelsB; ++b)
                p.push_back(0xFF000000u | (std::uint32_t(r * 255 / (kLevelsR - 1)) << 16)
                            | (std::uint32_t(g * 255 / (kLevelsG - 1)) << 8) | std::uint32_t(b * 255 / (kLevelsB - 1)));
    return p;
}

// Floyd-Steinberg error diffusion onto the cube palette.
void ditherToCube(const QImage &src, std::vector<std::uint8_t> &indices, int transparentIndex)
{
    const int w = src.width(), h = src.height();
    // There are two rows of error sums, for this row and the next, each with w + 2 cells of three
    // channels. Pixel x uses cell x + 1, so its left-below neighbour (cell x) and right neighbour
    // (cell x + 2) stay in range at both edges. Sums hold 16 times the error, so the weights 7, 3,
    // 5 and 1 stay whole numbers.
    std::vector<int> err0(std::size_t(w + 2) * 3, 0), err1(std::size_t(w + 2) * 3, 0);
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
        // The next row's sums must start at zero before this row spreads errors into them.
        std::fill(err1.begin(), err1.end(), 0);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = s[x];
            std::uint8_t &out = indices[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            // Mostly transparent pixels take the transparent entry and pass no error on.
            if (transparentIndex >= 0 && (p >> 24) < 128) {
                out = std::uint8_t(transparentIndex);
                continue;
            }
            int c[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
            const int levels[3] = {kLevelsR, kLevelsG, kLevelsB};
            int q[3];
            for (int k = 0; k < 3; ++k) {
                // The value plus the error diffused into it, divided back by 16 and clamped to a
                // byte.
                const int v = std::clamp(c[k] + err0[std::size_t(x + 1) * 3 + std::size_t(k)] / 16, 0, 255);
                // Rounds to the nearest level. For example, red v = 100 gives (500 + 127) / 255 =
                // 2, which is level value 102.
                q[k] = (v * (levels[k] - 1) + 127) / 255;
                // The error is measured against the level's actual value, computed as cubePalette
                // does: 100 - 102 = -2 in the example.
                const int e = v - q[k] * 255 / (levels[k] - 1);
                err0[std::size_t(x + 2) * 3 + std::size_t(k)] += e * 7;
                err1[std::size_t(x) * 3 + std::size_t(k)] += e * 3;
                err1[std::size_t(x + 1) * 3 + std::size_t(k)] += e * 5;
                err1[std::size_t(x + 2) * 3 + std::size_t(k)] += e;
            }
            out = std::uint8_t((q[0] * kLevelsG + q[1]) * kLevelsB + q[2]);
        }
        // The sums gathered for the next row become current. The old row is cleared at the top of
        // the next pass.
        std::swap(err0, err1);
    }
}

} // namespace

// Reads only the size that ReadGifSize reports; any failure gives the plain damaged-GIF message.
bool GifImageSize(Bytes in, QSize &size, QString &error)
{
    int w = 0, h = 0;
    if (!ReadGifSize(in.data, in.size, w, h)) {
        error = DamagedMessage(QStringLiteral("GIF"));
        return false;
    }
    size = QSize(w, h);
    return true;
}

bool DecodeGifImage(Bytes in, const ImageReadOptions &options, ImageReadResult &result)
{
    int sw = 0, sh = 0;
    // A header that gives no size is reported as damaged before the full read is tried.
    if (!ReadGifSize(in.data, in.size, sw, sh)) {
        result.error = DamagedMessage(QStringLiteral("GIF"));
        return false;
    }
    GifFile gif;
    GifReadOptions gifOptions;
    // Only the first image is read, and the caller's pixel limit goes to the reader.
    gifOptions.firstFrameOnly = true;
    gifOptions.maxPixels = options.maxPixels;
    QString why;
    if (!ReadGif(in.data, in.size, gif, &why, gifOptions)) {
        result.error = why;
        return false;
    }
    const GifFrame &f = gif.frames.front();
    // The canvas is the logical screen, widened where the frame reaches past it. For example, a
    // 100 × 80 screen with a 20-pixel-wide frame at left 90 gives w = 110.
    const int w = std::max(gif.screenWidth, f.left + f.width);
    const int h = std::max(gif.screenHeight, f.top + f.height);
    result.error = CheckImageSize(w, h, options);
    if (!result.error.isEmpty())
        return false;
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) {
        result.error = Gif::tr("Not enough memory to open the picture.");
        return false;
    }
    // Zero is fully transparent black, so any canvas the frame does not cover stays transparent.
    image.fill(0u);
    // Starts true when the frame leaves part of the canvas uncovered.
    bool transparent = f.left > 0 || f.top > 0 || f.left + f.width < w || f.top + f.height < h;
    for (int y = 0; y < f.height; ++y) {
        auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(f.top + y)) + f.left;
        const std::uint8_t *s = f.pixels.data() + std::size_t(y) * std::size_t(f.width);
        for (int x = 0; x < f.width; ++x) {
            const int i = s[x];
            if (i == f.transparentIndex) {
                transparent = true;
                continue;
            }
            // An index past the palette's end becomes opaque black.
            d[x] = std::size_t(i) < f.palette.size() ? f.palette[std::size_t(i)] : 0xFF000000u;
        }
    }
    // Relabels the same bytes as RGB32, whose alpha byte is ignored, when no pixel was left
    // transparent.
    if (!transparent)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    result.fullSize = image.size();
    result.image = std::move(image);
    return true;
}

bool EncodeGifImage(const QImage &image, QByteArray &out, QString &error)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height();
    // GIF stores its width and height in 16 bits.
    if (w > 65535 || h > 65535) {
        error = Gif::tr("GIF pictures are at most 65535 × 65535 pixels.");
        return false;
    }
    bool hasTransparent = false;
    QHash<std::uint32_t, int> colours;
    bool exact = true;
    // Counts distinct opaque colours, keeping each one's first-seen order as its palette index. It
    // stops at the 257th colour, because the outer condition also tests exact.
    for (int y = 0; y < h && exact; ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Alpha below 128 counts as fully transparent; alpha 128 and above counts as fully
            // opaque.
            if ((s[x] >> 24) < 128) {
                hasTransparent = true;
                continue;
            }
            // Forcing alpha to 255 makes colours that differ only in partial alpha share one
            // entry.
            const std::uint32_t c = s[x] | 0xFF000000u;
            if (!colours.contains(c)) {
                if (colours.size() >= 256) {
                    exact = false;
                    break;
                }
                colours.insert(c, int(colours.size()));
            }
        }
    }
    // The transparent entry needs one more slot: 256 colours plus it would make 257.
    if (exact && hasTransparent && colours.size() > 255)
        exact = false;

    std::vector<std::uint8_t> indices(std::size_t(w) * std::size_t(h), 0);
    std::vector<std::uint32_t> palette;
    int transparentIndex = -1;
    if (exact) {
        palette.assign(std::size_t(colours.size()), 0);
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            palette[std::size_t(it.value())] = it.key();
        if (hasTransparent) {
            transparentIndex = int(palette.size());
            palette.push_back(0);
        }
        // Happens only when the picture has no pixels, so WriteGif still gets one entry.
        if (palette.empty())
            palette.push_back(0xFF000000u);
        for (int y = 0; y < h; ++y) {
            const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                indices[std::size_t(y) * std::size_t(w) + std::size_t(x)] = std::uint8_t(
                    (s[x] >> 24) < 128 ? transparentIndex : colours.value(s[x] | 0xFF000000u));
            }
        }
    } else {
        // Too many colours: the 252-entry cube is used, and the transparent entry, if needed,
        // becomes index 252.
        palette = cubePalette();
        if (hasTransparent) {
            transparentIndex = int(palette.size());
            palette.push_back(0);
        }
        ditherToCube(src, indices, transparentIndex);
    }
    const std::vector<std::uint8_t> bytes = WriteGif(w, h, palette, indices.data(), transparentIndex, false);
    out = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    // Nothing after the size check fails, so this path always reports success.
    return true;
}

} // namespace vistrola::detail
