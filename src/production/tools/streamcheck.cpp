#include "production/tools/streamcheck.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace vistrola {

namespace {

constexpr qint64 kChunk = 1 << 20;

// Feeds a stream chunk by chunk, keeping 3 bytes of overlap so start codes across chunk
// borders are seen, and up to 16 bytes after a start code for its header fields. A visitor that
// returns bool stops the walk by returning false.
template <typename Visit>
void forEachStartCode(QIODevice &in, Visit visit)
{
    QByteArray buf;
    bool eof = false;
    qsizetype i = 0;
    while (true) {
        if (!eof && buf.size() - i < 20) {
            buf.remove(0, i);
            i = 0;
            // Ask for what is left when the size is known: a 1 MB read allocates a buffer of
            // that size however short the stream is.
            const qint64 left = in.isSequential() ? kChunk : in.size() - in.pos();
            const QByteArray more = left > 0 ? in.read(qMin(left, kChunk)) : QByteArray();
            if (more.isEmpty())
                eof = true;
            buf += more;
        }
        if (i + 3 >= buf.size())
            break;
        const auto *p = reinterpret_cast<const unsigned char *>(buf.constData());
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            if constexpr (std::is_same_v<decltype(visit(0u, p, qsizetype(0))), bool>) {
                if (!visit(p[i + 3], p + i + 4, buf.size() - (i + 4)))
                    break;
            } else {
                visit(p[i + 3], p + i + 4, buf.size() - (i + 4));
            }
            i += 4;
        } else {
            // The next start code can only begin two bytes before a byte 1: skip to it (or to the
            // last two bytes, kept when the buffer is refilled at the top of the loop).
            const qsizetype stop = buf.size();
            const qsizetype from = i + 3;
            const void *one = from < stop ? std::memchr(p + from, 1, size_t(stop - from)) : nullptr;
            i = one ? (static_cast<const unsigned char *>(one) - p) - 2 : std::max(i + 1, stop - 2);
        }
    }
}

VideoStreamInfo scanVideo(QIODevice &in)
{
    VideoStreamInfo info;
    int last = -1;
    forEachStartCode(in, [&](unsigned code, const unsigned char *p, qsizetype avail) {
        last = int(code);
        if (code == 0x00) {
            ++info.pictures;
        } else if (code == 0xB3 && !info.valid && avail >= 4) {
            info.valid = true;
            info.width = (p[0] << 4) | (p[1] >> 4);
            info.height = ((p[1] & 0x0F) << 8) | p[2];
            info.aspectCode = p[3] >> 4;
            info.frameRateCode = p[3] & 0x0F;
        } else if (code == 0xB5 && avail >= 1 && (p[0] >> 4) == 1) {
            info.mpeg2 = true;
        }
    });
    info.sequenceEnd = last == 0xB7;
    return info;
}

struct FrameHeader {
    int version = 0, layer = 0, bitrate = 0, rate = 0, channels = 0, length = 0;
};

bool parseAudioHeader(const unsigned char *h, FrameHeader &f)
{
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return false;
    const int versionBits = (h[1] >> 3) & 3;
    const int layerBits = (h[1] >> 1) & 3;
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return false;
    f.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    f.layer = 4 - layerBits;
    static const int rates[3] = {44100, 48000, 32000};
    f.rate = rates[rateIndex] / (f.version == 1 ? 1 : f.version == 2 ? 2 : 4);
    static const int v1[3][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    };
    static const int v2[2][15] = {
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    };
    f.bitrate = f.version == 1 ? v1[f.layer - 1][bitrateIndex] : v2[f.layer == 1 ? 0 : 1][bitrateIndex];
    f.channels = (h[3] >> 6) == 3 ? 1 : 2;
    if (f.layer == 1)
        f.length = (12 * f.bitrate * 1000 / f.rate + padding) * 4;
    else if (f.layer == 3 && f.version != 1)
        f.length = 72 * f.bitrate * 1000 / f.rate + padding;
    else
        f.length = 144 * f.bitrate * 1000 / f.rate + padding;
    return f.length > 4;
}

AudioStreamInfo scanAudio(QIODevice &in)
{
    AudioStreamInfo info;
    unsigned char h[4];
    while (in.read(reinterpret_cast<char *>(h), 4) == 4) {
        FrameHeader f;
        if (!parseAudioHeader(h, f))
            break;
        if (!info.valid) {
            info.valid = true;
            info.version = f.version;
            info.layer = f.layer;
            info.bitrateKbps = f.bitrate;
            info.sampleRate = f.rate;
            info.channels = f.channels;
        }
        const qint64 next = in.pos() - 4 + f.length;
        if (next > in.size())
            break;
        ++info.frames;
        info.bytes += f.length;
        if (!in.seek(next))
            break;
    }
    return info;
}

} // namespace

VideoStreamInfo ScanVideoStream(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return scanVideo(f);
}

VideoStreamInfo ScanVideoStream(const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return scanVideo(b);
}

AudioStreamInfo ScanAudioStream(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return scanAudio(f);
}

AudioStreamInfo ScanAudioStream(const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return scanAudio(b);
}

bool LooksLikeProgramStream(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    if (head != QByteArray("\x00\x00\x01\xBA", 4))
        return false;
    // The first video packet follows within the first few sectors: looked for in the first 64 kB,
    // then in the first 4 MB.
    for (const qint64 length : {qint64(64) << 10, qint64(4) << 20}) {
        f.seek(0);
        QBuffer start;
        start.setData(f.read(length));
        start.open(QIODevice::ReadOnly);
        bool video = false;
        forEachStartCode(start, [&](unsigned code, const unsigned char *, qsizetype) {
            video = code >= 0xE0 && code <= 0xEF;
            return !video;
        });
        if (video)
            return true;
        if (f.size() <= length)
            break;
    }
    return false;
}

} // namespace vistrola
