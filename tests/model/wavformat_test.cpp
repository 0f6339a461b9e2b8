// The WAV header reader on hand-made headers: the chunk walk, the sizes it trusts and the ones
// it does not.

#include "model/wavformat.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace vistrola;

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray chunk(const char *id, quint32 statedSize, const QByteArray &body)
{
    return QByteArray(id, 4) + le32(statedSize) + body;
}

QByteArray fmt(int channels, quint32 rate, int bits, quint32 byteRate, int tag = 1, int size = 16)
{
    QByteArray b(size, '\0');
    qToLittleEndian(quint16(tag), b.data());
    qToLittleEndian(quint16(channels), b.data() + 2);
    qToLittleEndian(rate, b.data() + 4);
    qToLittleEndian(byteRate, b.data() + 8);
    qToLittleEndian(quint16(channels * bits / 8), b.data() + 12);
    qToLittleEndian(quint16(bits), b.data() + 14);
    return chunk("fmt ", quint32(size), b);
}

QByteArray wave(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

WavFormat read(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadWavFormat(buffer);
}

} // namespace

TEST(WavFormat, ChunkWalk)
{
    const QByteArray cd = fmt(2, 44100, 16, 176400);
    const QByteArray samples(1000, '\x01');
    struct Case {
        const char *what;
        QByteArray bytes;
        bool isWave, valid;
        std::int64_t dataOffset, dataSize;
    } cases[] = {
        {"plain", wave(cd + chunk("data", 1000, samples)), true, true, 44, 1000},
        {"odd chunk before fmt, padded", wave(chunk("LIST", 3, QByteArray("abc\0", 4)) + cd + chunk("data", 1000, samples)), true, true,
         56, 1000},
        {"extensible fmt of 40 bytes", wave(fmt(2, 44100, 16, 176400, 0xFFFE, 40) + chunk("data", 1000, samples)), true,
         true, 68, 1000},
        {"size left at 0 by a streaming writer", wave(cd + chunk("data", 0, samples)), true, true, 44, 1000},
        {"size unknown", wave(cd + chunk("data", 0xFFFFFFFFu, samples)), true, true, 44, 1000},
        {"size larger than the file", wave(cd + chunk("data", 5000, samples)), true, true, 44, 1000},
        {"data before fmt", wave(chunk("data", 1000, samples) + cd), true, false, 0, 0},
        {"fmt of 14 bytes", wave(chunk("fmt ", 14, QByteArray(14, '\1')) + chunk("data", 1000, samples)), true, false, 0, 0},
        {"fmt cut short", wave(cd.left(20)), true, false, 0, 0},
        {"chunk running past the end", wave(cd + chunk("junk", 0x7FFFFFF0u, "xx") + chunk("data", 4, "abcd")), true,
         false, 0, 0},
        {"no data chunk", wave(cd), true, false, 0, 0},
        {"byte rate beyond any audio", wave(fmt(2, 44100, 16, 0x90000000u) + chunk("data", 4, "abcd")), true, false, 0, 0},
        {"not RIFF", QByteArray("RIFX") + le32(100) + "WAVE" + cd, false, false, 0, 0},
        {"RIFF but not WAVE", QByteArray("RIFF") + le32(100) + "AVI " + cd, false, false, 0, 0},
        {"empty", QByteArray(), false, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WavFormat w = read(c.bytes);
        EXPECT_EQ(w.isWave, c.isWave);
        EXPECT_EQ(w.valid, c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(w.dataOffset, c.dataOffset);
        EXPECT_EQ(w.dataSize, c.dataSize);
        EXPECT_EQ(w.channels, 2);
        EXPECT_EQ(w.sampleRate, 44100);
        EXPECT_EQ(w.byteRate, 176400);
        EXPECT_EQ(w.bitsPerSample, 16);
    }
}

TEST(WavFormat, CdAudioAndLength)
{
    const QByteArray samples(176400 * 3 / 2, '\0'); // 1.5 s of CD audio
    const WavFormat cd = read(wave(fmt(2, 44100, 16, 176400) + chunk("data", quint32(samples.size()), samples)));
    EXPECT_TRUE(cd.isCdAudio());
    EXPECT_EQ(WavMilliseconds(cd), 1500);
    const WavFormat mono = read(wave(fmt(1, 22050, 16, 44100) + chunk("data", 4410, QByteArray(4410, '\0'))));
    EXPECT_FALSE(mono.isCdAudio());
    EXPECT_EQ(WavMilliseconds(mono), 100);
    // A byte rate of 0 has no length rather than a division by zero.
    const WavFormat zero = read(wave(fmt(2, 44100, 16, 0) + chunk("data", 4, "abcd")));
    EXPECT_TRUE(zero.valid);
    EXPECT_EQ(WavMilliseconds(zero), 0);
    // So many tiny chunks before the data that the walk gives up.
    QByteArray many;
    for (int i = 0; i < 5000; ++i)
        many += chunk("junk", 0, {});
    EXPECT_FALSE(read(wave(fmt(2, 44100, 16, 176400) + many + chunk("data", 4, "abcd"))).valid);
}
