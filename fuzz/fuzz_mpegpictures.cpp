// The picture-header reader of the encoder that joins coded pictures: start codes, the picture
// header and the MPEG-2 picture coding extension of any bytes, then the rewrites of a picture's
// place in the stream, done as the joining encoder does them (a GOP header only before a picture
// whose header is complete). A rewritten field must read back as written.

#include "production/tools/mpegpictures.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola::mpegvideo;
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype gop = -1, picture = -1;
    for (const StartCode &c : FindStartCodes(bytes)) {
        if (c.offset < 0 || c.offset + 3 >= bytes.size() || bytes[c.offset] != 0 || bytes[c.offset + 1] != 0
            || bytes[c.offset + 2] != 1 || std::uint8_t(bytes[c.offset + 3]) != c.code)
            __builtin_trap();
        if (c.code == kGopStart && gop < 0 && picture < 0)
            gop = c.offset;
        else if (c.code == kPictureStart && picture < 0)
            picture = c.offset;
    }
    PictureHeader header;
    if (picture < 0 || !ReadPictureHeader(bytes, picture, &header))
        return 0;
    if (header.temporalReference < 0 || header.temporalReference > 1023 || header.vbvDelay < 0 || header.vbvDelay > 0xFFFF)
        __builtin_trap();
    PictureCoding coding;
    (void)ReadPictureCoding(bytes, picture, &coding);
    const int reference = int(size % 1024), delay = int((size * 7919) % 0xFFFF);
    SetTemporalReference(bytes, picture, reference);
    SetVbvDelay(bytes, picture, delay);
    if (gop >= 0)
        SetGopHeader(bytes, gop, std::int64_t(size) * 13, 25, (size & 1) != 0);
    PictureHeader again;
    if (!ReadPictureHeader(bytes, picture, &again) || again.temporalReference != reference || again.vbvDelay != delay
        || again.type != header.type)
        __builtin_trap();
    return 0;
}
