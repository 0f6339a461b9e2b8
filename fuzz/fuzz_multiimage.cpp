// Files of several pictures: counting them and reading them all (GIF frames composed with their
// disposal, TIFF pages, icon sizes), as the photo editor does for animations.

#include "fuzz_imaging_common.h"
#include "imaging/multiimage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const ImageReadOptions limits = fuzz::smallLimits();
    const int count = CountImagesInData(bytes);
    if (count < 0)
        __builtin_trap();
    const ImageSequence seq = ReadAllImagesFromData(bytes, QString(), limits);
    if (seq.images.size() != seq.delaysMs.size())
        __builtin_trap();
    if (seq.error.isEmpty() == seq.images.empty())
        __builtin_trap();
    for (const QImage &image : seq.images) {
        if (image.isNull() || image.width() > limits.maxSide || image.height() > limits.maxSide)
            __builtin_trap();
    }
    return 0;
}
