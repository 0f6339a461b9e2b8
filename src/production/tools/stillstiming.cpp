#include "production/tools/stillstiming.h"

#include <algorithm>
#include <limits>
#include <cstdint>
#include <optional>
#include <vector>
#include <QCoreApplication>

namespace vistrola {

namespace {

constexpr qsizetype kSector = 2324; // the pack size of (S)VCD program streams

using Ticks = qint64;

struct Pack {
    qsizetype offset = 0;
    Ticks scr = 0;
    bool paddingOnly = true;
    bool audio = false;
    // The video time stamps in this pack, when a still starts in it: offset of the 5-byte PTS,
    // and of the DTS (or -1).
    qsizetype pts = -1, dts = -1;
};

const unsigned char *u8(const QByteArray &b, qsizetype at)
{
    return reinterpret_cast<const unsigned char *>(b.constData()) + at;
}

Ticks readStamp(const unsigned char *p)
{
    return (Ticks((p[0] >> 1) & 7) << 30) | (Ticks(p[1]) << 22) | (Ticks(p[2] >> 1) << 15) | (Ticks(p[3]) << 7) | (p[4] >> 1);
}

// A PTS/DTS field: the 4-bit prefix kept, the 33-bit value and its marker bits written.
void writeStamp(QByteArray &b, qsizetype at, Ticks v)
{
    char *p = b.data() + at;
    p[0] = char((std::uint8_t(p[0]) & 0xF0) | ((v >> 29) & 0x0E) | 1);
    p[1] = char((v >> 22) & 0xFF);
    p[2] = char(((v >> 14) & 0xFE) | 1);
    p[3] = char((v >> 7) & 0xFF);
    p[4] = char(((v << 1) & 0xFE) | 1);
}

Ticks readScr(const QByteArray &b, qsizetype pack, bool mpeg2)
{
    const unsigned char *p = u8(b, pack + 4);
    if (!mpeg2)
        return readStamp(p);
    return (Ticks((p[0] >> 3) & 7) << 30) | (Ticks(p[0] & 3) << 28) | (Ticks(p[1]) << 20) | (Ticks(p[2] >> 3) << 15)
           | (Ticks(p[2] & 3) << 13) | (Ticks(p[3]) << 5) | (p[4] >> 3);
}

void writeScr(QByteArray &b, qsizetype pack, bool mpeg2, Ticks v)
{
    if (!mpeg2) {
        writeStamp(b, pack + 4, v);
        return;
    }
    // '01', base[32..30], marker, base[29..15], marker, base[14..0], marker, extension 0, marker.
    char *p = b.data() + pack + 4;
    p[0] = char(0x44 | ((v >> 27) & 0x38) | ((v >> 28) & 3));
    p[1] = char((v >> 20) & 0xFF);
    p[2] = char(((v >> 12) & 0xF8) | 4 | ((v >> 13) & 3));
    p[3] = char((v >> 5) & 0xFF);
    p[4] = char(((v << 3) & 0xF8) | 4);
    p[5] = char(1);
}

// The packs of the stream, or nothing when it is not made of (S)VCD packs.
std::optional<std::vector<Pack>> readPacks(const QByteArray &s, bool mpeg2, qsizetype *end)
{
    std::vector<Pack> packs;
    qsizetype at = 0;
    for (; at + kSector <= s.size(); at += kSector) {
        const unsigned char *h = u8(s, at);
        if (h[0] != 0 || h[1] != 0 || h[2] != 1 || h[3] != 0xBA)
            break;
        Pack p;
        p.offset = at;
        p.scr = readScr(s, at, mpeg2);
        qsizetype q = at + (mpeg2 ? 14 + (h[13] & 7) : 12);
        while (q + 6 <= at + kSector) {
            const unsigned char *e = u8(s, q);
            if (e[0] != 0 || e[1] != 0 || e[2] != 1)
                break;
            const int id = e[3];
            const qsizetype length = (qsizetype(e[4]) << 8) | e[5];
            if (id != 0xBE)
                p.paddingOnly = false;
            if (id >= 0xC0 && id <= 0xDF)
                p.audio = true;
            if (id >= 0xE0 && id <= 0xEF && p.pts < 0) {
                qsizetype f = q + 6;
                if (mpeg2) {
                    const int flags = u8(s, f)[1] >> 6;
                    if (flags >= 2) {
                        p.pts = f + 3;
                        p.dts = flags == 3 ? f + 8 : -1;
                    }
                } else {
                    while (f < at + kSector && u8(s, f)[0] == 0xFF)
                        ++f;
                    if ((u8(s, f)[0] >> 6) == 1)
                        f += 2;
                    const int prefix = u8(s, f)[0] >> 4;
                    if (prefix == 2 || prefix == 3) {
                        p.pts = f;
                        p.dts = prefix == 3 ? f + 5 : -1;
                    }
                }
            }
            q += 6 + length;
        }
        packs.push_back(p);
    }
    if (packs.size() < 2)
        return std::nullopt;
    *end = at;
    return packs;
}

} // namespace

bool RetimeStills(QByteArray &stream, qint64 intervalTicks, qint64 framePeriodTicks, bool constantRate,
                  QString *error)
{
    if (stream.size() < 14 || stream.left(4) != QByteArray("\x00\x00\x01\xBA", 4)) {
        *error = QCoreApplication::translate("Tools", "the stills stream does not start with a pack");
        return false;
    }
    const bool mpeg2 = (u8(stream, 4)[0] >> 6) == 1;
    qsizetype end = 0;
    const std::optional<std::vector<Pack>> read = readPacks(stream, mpeg2, &end);
    if (!read) {
        *error = QCoreApplication::translate("Tools", "the stills stream is not made of 2324-byte packs");
        return false;
    }
    const std::vector<Pack> &packs = *read;
    // The time one pack takes to arrive, from the multiplexer's own clock references.
    Ticks sector = 0;
    for (size_t i = 1; i < packs.size() && sector <= 0; ++i)
        sector = packs[i].scr - packs[i - 1].scr;
    const auto padding = std::find_if(packs.begin() + 1, packs.end(), [](const Pack &p) { return p.paddingOnly; });
    if (sector <= 0 || (constantRate && padding == packs.end())) {
        *error = QCoreApplication::translate("Tools", "the stills stream has no clock rate to follow");
        return false;
    }
    const auto firstStill = std::find_if(packs.begin(), packs.end(), [](const Pack &p) { return p.pts >= 0; });
    if (firstStill == packs.end()) {
        *error = QCoreApplication::translate("Tools", "the stills stream holds no still");
        return false;
    }
    const Ticks firstDts = readStamp(u8(stream, firstStill->dts >= 0 ? firstStill->dts : firstStill->pts));

    QByteArray out;
    out.reserve(stream.size());
    Ticks clock = packs.front().scr;
    int still = -1;
    qsizetype stampAt = -1, decodeAt = -1; // in `out`, of the still being sent
    Ticks decode = 0;                      // decoding time of the still being sent
    Ticks arrived = 0;                     // when the still being sent is all in the buffer
    const auto put = [&](const Pack &p) {
        const qsizetype at = out.size();
        out.append(stream.constData() + p.offset, kSector);
        writeScr(out, at, mpeg2, clock);
        clock += sector;
        return at;
    };
    // A still is decoded once all of it has arrived, and not before its place on the grid.
    const auto finishStill = [&]() -> bool {
        if (still < 0)
            return true;
        const Ticks due = firstDts + Ticks(still) * intervalTicks;
        if (arrived > due) {
            *error = QCoreApplication::translate("Tools", "still %1 needs longer than its display time to arrive").arg(still + 1);
            return false;
        }
        decode = due;
        if (decodeAt >= 0)
            writeStamp(out, decodeAt, decode);
        writeStamp(out, stampAt, decodeAt >= 0 ? decode + framePeriodTicks : decode);
        return true;
    };
    // Audio packs keep the times the multiplexer gave them (the audio buffer is small); the
    // video packs go as early as the stills buffer lets them, around the audio.
    std::vector<const Pack *> audio;
    for (const Pack &p : packs) {
        if (p.audio)
            audio.push_back(&p);
    }
    size_t nextAudio = 0;
    const auto putAudioDueBy = [&](Ticks time) {
        while (nextAudio < audio.size() && audio[nextAudio]->scr <= time) {
            clock = std::max(clock, audio[nextAudio]->scr);
            put(*audio[nextAudio++]);
        }
    };
    for (size_t i = 0; i < packs.size(); ++i) {
        const Pack &p = packs[i];
        if ((p.paddingOnly && i > 0) || p.audio)
            continue;
        Ticks earliest = clock;
        if (p.pts >= 0) {
            if (!finishStill())
                return false;
            ++still;
            // The stills buffer holds one still: the next one comes in once this one is decoded.
            if (still > 0)
                earliest = std::max(clock, decode);
        }
        putAudioDueBy(earliest);
        while (clock < earliest) {
            if (constantRate)
                put(*padding);
            else
                clock = earliest;
            putAudioDueBy(clock);
        }
        const qsizetype at = put(p);
        arrived = clock;
        if (p.pts >= 0) {
            stampAt = at + (p.pts - p.offset);
            decodeAt = p.dts >= 0 ? at + (p.dts - p.offset) : -1;
        }
    }
    putAudioDueBy(std::numeric_limits<Ticks>::max());
    if (!finishStill())
        return false;
    // The last still keeps the screen for its whole time too.
    if (constantRate) {
        while (clock < decode + framePeriodTicks + intervalTicks)
            put(*padding);
    }
    out.append(stream.constData() + end, stream.size() - end);
    stream = std::move(out);
    return true;
}

} // namespace vistrola
