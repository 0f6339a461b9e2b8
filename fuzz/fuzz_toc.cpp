// TOC files: the data statements of a TOC (which bytes of which files go on the disc) and the
// report `cdrdao show-toc` gives of one. Any text gives a layout or an error, never a negative
// offset or length.

#include "production/burn/cdrdaooutput.h"
#include "production/burn/cuesheet.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    TocLayout layout;
    QString error;
    if (ReadTocLayout(text, &layout, &error)) {
        if (layout.tracks < 0)
            __builtin_trap();
        for (const TocPiece &p : layout.pieces)
            if (p.offset < 0 || p.bytes < -1)
                __builtin_trap();
    } else if (error.isEmpty()) {
        __builtin_trap();
    }
    const ShowTocReport report = ParseShowToc(QString::fromUtf8(text).split(QLatin1Char('\n')));
    if (report.ok && (report.tracks < 0 || report.blocks < 0))
        __builtin_trap();
    return 0;
}
