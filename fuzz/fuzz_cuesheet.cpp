// Cue sheet reader behind `burn` (a cue sheet the user hands in), its layout check against data
// files of several lengths, and the TOC written from a sheet that passes: that TOC must read back
// with as many tracks as the sheet has.

#include "production/burn/cuesheet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    CueSheet sheet;
    QString error;
    if (!ParseCueSheet(text, &sheet, &error)) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (sheet.tracks.empty() || sheet.tracks.front().sectorSize <= 0)
        __builtin_trap();
    std::int64_t last = 0;
    for (const CueTrack &t : sheet.tracks)
        for (const CueIndex &i : t.indexes)
            last = std::max(last, i.sector);
    const std::int64_t sectorSize = sheet.tracks.front().sectorSize;
    for (const std::int64_t fileBytes : {std::int64_t(0), sectorSize * (last + 1), sectorSize * (last + 1) - 1,
                                         sectorSize * last}) {
        if (!CheckCueLayout(sheet, fileBytes).isEmpty())
            continue;
        if (CueDiscSectors(sheet, fileBytes) < fileBytes / sectorSize)
            __builtin_trap();
        const QByteArray toc = CueToToc(sheet, QStringLiteral("image.bin"), fileBytes);
        TocLayout layout;
        if (!ReadTocLayout(toc, &layout, &error) || layout.tracks != int(sheet.tracks.size()))
            __builtin_trap();
    }
    return 0;
}
