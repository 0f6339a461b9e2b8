#include "imaging/multiimage.h"
#include "codecs/gif.h"
#include "imaging/formats_p.h"
#include "imaging/orientation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace vistrola {

namespace {

// The context of this file's texts in the translation catalogues.
struct ImageIO {
    Q_DECLARE_TR_FUNCTIONS(ImageIO)
};

constexpr int kDefaultDelayMs = 100;

QString overBudget(std::int64_t maxTotalPixels)
{
    return ImageIO::tr("All pictures of this file together need more than %1 MB of memory. Open only its first picture.")
        .arg(maxTotalPixels * 4 / (1024 * 1024));
}

QString noMemory()
{
    return ImageIO::tr("There is not enough memory to read all pictures of this file.");
}

bool readBytes(const QString &path, QByteArray &bytes, QString &error)
{
    QFile file(path);
    if (!file.exists()) {
        error = ImageIO::tr("The file \"%1\" does not exist.").arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = ImageIO::tr("Cannot open \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = ImageIO::tr("Cannot read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

detail::Bytes view(const QByteArray &bytes)
{
    return {reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())};
}

// Plays the frames onto the logical screen as a viewer does: each frame is drawn over what the
// previous one left, which its disposal then clears to transparent (2) or restores (3). Every
// frame is kept as a picture of the whole screen, so the total is known before any is drawn;
// false with seq.error set when it exceeds the budget or memory runs out.
bool composeGif(const GifFile &gif, const ImageReadOptions &options, ImageSequence &seq)
{
    int w = gif.screenWidth, h = gif.screenHeight;
    if (!gif.frames.empty()) {
        const GifFrame &f = gif.frames.front();
        w = std::max(w, f.left + f.width);
        h = std::max(h, f.top + f.height);
    }
    if (!detail::CheckImageSize(w, h, options).isEmpty())
        return true; // the single-picture reader says why
    const bool restores = std::any_of(gif.frames.begin(), gif.frames.end(), [](const GifFrame &f) { return f.disposal == 3; });
    const std::int64_t canvases = std::int64_t(gif.frames.size()) + 1 + (restores ? 1 : 0);
    if (std::int64_t(w) * h > options.maxTotalPixels / std::max<std::int64_t>(canvases, 1)) {
        seq.error = overBudget(options.maxTotalPixels);
        return false;
    }
    QImage canvas(w, h, QImage::Format_ARGB32);
    if (canvas.isNull()) {
        seq.error = noMemory();
        return false;
    }
    canvas.fill(0u);
    for (const GifFrame &f : gif.frames) {
        const QImage before = f.disposal == 3 ? canvas.copy() : QImage();
        if (f.disposal == 3 && before.isNull()) {
            seq.error = noMemory();
            return false;
        }
        const int x0 = std::max(0, f.left), y0 = std::max(0, f.top);
        const int x1 = std::min(w, f.left + f.width), y1 = std::min(h, f.top + f.height);
        for (int y = y0; y < y1; ++y) {
            auto *d = reinterpret_cast<std::uint32_t *>(canvas.scanLine(y));
            const std::uint8_t *s = f.pixels.data() + std::size_t(y - f.top) * std::size_t(f.width);
            for (int x = x0; x < x1; ++x) {
                const int i = s[x - f.left];
                if (i == f.transparentIndex)
                    continue;
                d[x] = std::size_t(i) < f.palette.size() ? f.palette[std::size_t(i)] : 0xFF000000u;
            }
        }
        QImage shown = canvas.copy();
        if (shown.isNull()) {
            seq.error = noMemory();
            return false;
        }
        bool opaque = true;
        for (int y = 0; y < h && opaque; ++y) {
            const auto *p = reinterpret_cast<const std::uint32_t *>(shown.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if ((p[x] >> 24) != 0xFF) {
                    opaque = false;
                    break;
                }
            }
        }
        if (opaque)
            shown.reinterpretAsFormat(QImage::Format_RGB32);
        seq.images.push_back(std::move(shown));
        seq.delaysMs.push_back(f.delay > 0 ? f.delay * 10 : kDefaultDelayMs);
        if (f.disposal == 2) {
            for (int y = y0; y < y1; ++y)
                std::fill_n(reinterpret_cast<std::uint32_t *>(canvas.scanLine(y)) + x0, x1 - x0, 0u);
        } else if (f.disposal == 3) {
            canvas = before;
        }
    }
    return true;
}

// False with seq.error set when the pictures exceed the budget.
bool readQtImages(const QByteArray &bytes, const char *qtFormat, const ImageReadOptions &options, ImageSequence &seq)
{
    std::int64_t total = 0;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (size.isValid() && !detail::CheckImageSize(size.width(), size.height(), options).isEmpty())
            break;
        QImage image;
        if (!reader.read(&image) || !detail::CheckImageSize(image.width(), image.height(), options).isEmpty())
            break;
        total += std::int64_t(image.width()) * image.height();
        if (total > options.maxTotalPixels) {
            seq.error = overBudget(options.maxTotalPixels);
            return false;
        }
        seq.images.push_back(detail::To32Bit(image));
        seq.delaysMs.push_back(kDefaultDelayMs);
    }
    return true;
}

int qtImageCount(const QByteArray &bytes, const char *qtFormat)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    return std::max(1, reader.imageCount());
}

} // namespace

int CountImages(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!readBytes(path, bytes, error))
        return 0;
    return CountImagesInData(bytes, path);
}

int CountImagesInData(const QByteArray &bytes, const QString &path)
{
    switch (DetectImageFormat(bytes.left(64), path)) {
    case ImageFormat::Gif: {
        // Counted from the frames' headers: a few bytes may promise frames of many megapixels.
        GifFile gif;
        GifReadOptions options;
        options.headersOnly = true;
        if (!ReadGif(view(bytes).data, view(bytes).size, gif, nullptr, options))
            return 0;
        return int(gif.frames.size());
    }
    case ImageFormat::Tiff: return detail::TiffPageCount(view(bytes));
    case ImageFormat::Ico: return qtImageCount(bytes, "ico");
    case ImageFormat::Cur: return qtImageCount(bytes, "cur");
    case ImageFormat::Unknown:
    case ImageFormat::Wmf:
    case ImageFormat::Emf: return 0;
    default: {
        QSize size;
        return ReadImageDataSize(bytes, path, size) ? 1 : 0;
    }
    }
}

ImageSequence ReadAllImages(const QString &path, const ImageReadOptions &options)
{
    ImageSequence seq;
    QByteArray bytes;
    if (!readBytes(path, bytes, seq.error))
        return seq;
    return ReadAllImagesFromData(bytes, path, options);
}

ImageSequence ReadAllImagesFromData(const QByteArray &bytes, const QString &path, const ImageReadOptions &options)
{
    ImageSequence seq;
    const ImageFormat format = DetectImageFormat(bytes.left(64), path);
    // A file whose pictures together exceed the budget (or memory) gives no pictures and says so,
    // rather than a part of them.
    bool within = true;
    switch (format) {
    case ImageFormat::Gif: {
        GifFile gif;
        GifReadOptions gifOptions;
        // The frames' own pixels count against the budget of all pictures too, so a small file
        // of many large frames is refused before they are decoded, not after.
        gifOptions.maxPixels = std::min(options.maxPixels, options.maxTotalPixels);
        if (ReadGif(view(bytes).data, view(bytes).size, gif, &seq.error, gifOptions)) {
            within = composeGif(gif, options, seq);
        } else {
            // ReadGif fails on data that are no GIF and on frames beyond the limit: when the
            // first frame alone reads, it was the limit.
            GifFile first;
            GifReadOptions one;
            one.firstFrameOnly = true;
            one.maxPixels = options.maxPixels;
            if (ReadGif(view(bytes).data, view(bytes).size, first, nullptr, one)) {
                seq.error = overBudget(options.maxTotalPixels);
                within = false;
            }
        }
        break;
    }
    case ImageFormat::Tiff: {
        const int pages = detail::TiffPageCount(view(bytes));
        std::int64_t total = 0;
        for (int p = 0; p < pages; ++p) {
            ImageReadResult r;
            if (!detail::DecodeTiffPage(view(bytes), p, options, r) || r.image.isNull()) {
                if (p == 0)
                    seq.error = r.error;
                break;
            }
            total += std::int64_t(r.image.width()) * r.image.height();
            if (total > options.maxTotalPixels) {
                seq.error = overBudget(options.maxTotalPixels);
                within = false;
                break;
            }
            seq.images.push_back(ApplyOrientation(detail::To32Bit(r.image), r.orientation));
            seq.delaysMs.push_back(kDefaultDelayMs);
        }
        break;
    }
    case ImageFormat::Ico: within = readQtImages(bytes, "ico", options, seq); break;
    case ImageFormat::Cur: within = readQtImages(bytes, "cur", options, seq); break;
    default: break;
    }
    if (!within) {
        seq.images.clear();
        seq.delaysMs.clear();
        return seq;
    }
    if (seq.images.empty()) {
        // One picture, or a multi-picture reader that failed: the single-picture reader says why.
        ImageReadResult r = ReadImageData(bytes, path, options);
        if (!r.ok()) {
            seq.error = r.error;
            return seq;
        }
        seq.error.clear();
        seq.images.push_back(r.image);
        seq.delaysMs.push_back(kDefaultDelayMs);
    }
    return seq;
}

} // namespace vistrola
