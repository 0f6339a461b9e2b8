#include "model/wavformat.h"

#include <QFile>
#include <QIODevice>

#include <cstring>
#include <limits>

namespace vistrola {

namespace {

// Chunks walked before giving up on finding "data": real files carry a handful (fmt, fact,
// LIST, bext, ...); the bound keeps a file of endless tiny chunks from being walked for ever.
constexpr int kMaxChunks = 4096;

quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const unsigned char *p)
{
    return quint16(p[0] | p[1] << 8);
}

bool readExactly(QIODevice &device, unsigned char *to, qint64 size)
{
    return device.read(reinterpret_cast<char *>(to), size) == size;
}

} // namespace

WavFormat ReadWavFormat(QIODevice &device)
{
    WavFormat w;
    unsigned char head[12];
    if (!readExactly(device, head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return w;
    w.isWave = true;
    const qint64 end = device.size();
    bool haveFormat = false;
    unsigned char chunk[8];
    for (int n = 0; n < kMaxChunks && readExactly(device, chunk, 8); ++n) {
        const quint32 size = le32(chunk + 4);
        const qint64 start = device.pos();
        const qint64 left = end - start;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !readExactly(device, fmt, 16))
                return w;
            const quint32 rate = le32(fmt + 4), byteRate = le32(fmt + 8);
            // Rates no audio has, which would not even fit the fields.
            if (rate > quint32(std::numeric_limits<int>::max()) || byteRate > quint32(std::numeric_limits<int>::max()))
                return w;
            w.formatTag = le16(fmt);
            w.channels = le16(fmt + 2);
            w.sampleRate = int(rate);
            w.byteRate = int(byteRate);
            w.bitsPerSample = le16(fmt + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return w;
            w.dataOffset = start;
            // A streaming writer may leave the size at 0 or 0xFFFFFFFF: take what the file holds.
            w.dataSize = (size == 0 || size == 0xFFFFFFFFu || qint64(size) > left) ? left : qint64(size);
            w.valid = true;
            return w;
        }
        // Chunks are padded to an even size. The walk ends at a chunk that runs past the end.
        const qint64 skip = qint64(size) + (size & 1);
        if (skip > left || !device.seek(start + skip))
            break;
    }
    return w;
}

WavFormat ReadWavFormat(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ReadWavFormat(f);
}

std::int64_t WavMilliseconds(const WavFormat &format)
{
    if (!format.valid || format.byteRate <= 0)
        return 0;
    return format.dataSize * 1000 / format.byteRate;
}

} // namespace vistrola
