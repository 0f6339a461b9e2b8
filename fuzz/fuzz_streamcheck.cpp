// The MPEG stream scanners that check what the encoder and the multiplexer wrote: video sequence
// headers and picture counts, audio frames walked from the start. What they report must lie
// inside the bytes they were given.

#include "production/tools/streamcheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const VideoStreamInfo video = ScanVideoStream(bytes);
    if (video.pictures < 0 || video.pictures * 4 > qint64(size))
        __builtin_trap();
    if (video.valid && (video.width < 0 || video.width > 4095 || video.height < 0 || video.height > 4095))
        __builtin_trap();
    const AudioStreamInfo audio = ScanAudioStream(bytes);
    if (audio.bytes < 0 || audio.bytes > qint64(size) || audio.frames < 0)
        __builtin_trap();
    if (audio.valid && (audio.sampleRate <= 0 || audio.layer < 1 || audio.layer > 3))
        __builtin_trap();
    return 0;
}
