// BMP, ICO, CUR and PNM through Qt's image plugins, behind our size checks. The first byte picks
// the format.

#include "fuzz_imaging_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    if (size < 1)
        return 0;
    static const char *const formats[] = {"bmp", "ico", "cur", "ppm", "pgm", "pbm"};
    const char *format = formats[data[0] % 6];
    fuzz::decodeAndCheck(data + 1, size - 1, [format](detail::Bytes in, const ImageReadOptions &o, ImageReadResult &r) {
        return detail::DecodeWithQt(in, format, o, r);
    });
    return 0;
}
