// HEIC/HEIF and AVIF reader (libheif with libde265, dav1d or libaom): any bytes give a picture or
// an error, never a crash or a read outside them.

#include "fuzz_imaging_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    for (ImageFormat format : {ImageFormat::Heif, ImageFormat::Avif}) {
        fuzz::decodeAndCheck(data, size, [format](detail::Bytes in, const ImageReadOptions &o, ImageReadResult &r) {
            return detail::DecodeHeif(in, format, o, r);
        });
    }
    // A small size asked for: a stored thumbnail picture may be decoded instead.
    fuzz::decodeAndCheck(data, size, [](detail::Bytes in, const ImageReadOptions &o, ImageReadResult &r) {
        ImageReadOptions reduced = o;
        reduced.atLeast = QSize(16, 12);
        return detail::DecodeHeif(in, ImageFormat::Heif, reduced, r);
    });
    QSize s;
    QString error;
    (void)detail::HeifSize(fuzz::bytes(data, size), ImageFormat::Heif, s, error);
    return 0;
}
