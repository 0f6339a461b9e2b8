// WAV header reader: any bytes give a header or "not usable", never a crash, a read outside
// them or an overflow in the length.

#include "model/wavformat.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const WavFormat w = ReadWavFormat(buffer);
    if (w.valid) {
        // What the header claims about the samples must lie inside the input.
        if (w.dataOffset < 0 || w.dataSize < 0 || w.dataOffset + w.dataSize > qint64(size))
            std::abort();
        if (w.sampleRate < 0 || w.byteRate < 0)
            std::abort();
    }
    if (WavMilliseconds(w) < 0)
        std::abort();
    (void)w.isCdAudio();
    return 0;
}
