// Targa reader: any bytes give a picture or an error, never a crash or a read outside them.

#include "fuzz_imaging_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    fuzz::decodeAndCheck(data, size, detail::DecodeTga);
    QSize s;
    QString error;
    (void)detail::TgaSize(fuzz::bytes(data, size), s, error);
    return 0;
}
