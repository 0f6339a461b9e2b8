#pragma once
// CUE sheets of disc images and cdrdao's TOC files: reading a cue sheet and checking it against
// its data file, writing the same disc as a TOC file, and reading back which bytes a TOC file puts
// on the disc.
//
// cdrdao reads cue sheets itself, but takes the data file from the cue's own name rather than its
// FILE line, and places the INDEX 02 (and higher) entry points of a track as if their times
// counted from the track's start, while a cue sheet counts them from the start of the file. The
// TOC written here names the data file and counts every entry point from its track's start.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace vistrola {

constexpr int kFramesPerSecond = 75; // CD sectors per second

struct CueIndex {
    int number = 0;
    std::int64_t sector = 0; // from the start of the data file
};

struct CueTrack {
    int number = 0;
    QString mode;        // "MODE2/2352"
    int sectorSize = 0;  // bytes per sector in the data file
    bool copyPermitted = false; // FLAGS DCP
    std::int64_t pregap = 0;    // PREGAP: sectors the file does not hold
    std::int64_t postgap = 0;   // POSTGAP
    std::vector<CueIndex> indexes;

    // The first sector of the track in the file (INDEX 00 when there is one, else INDEX 01).
    std::int64_t dataStart() const;
    // INDEX 01; -1 when missing.
    std::int64_t start() const;
};

struct CueSheet {
    QString file;      // the FILE line's name, as written
    std::vector<CueTrack> tracks;
};

// Reads a cue sheet (UTF-8). False with the reason ("line 3: ...") when it is not one this
// program can burn: exactly one BINARY file; tracks of MODE1/2048, MODE1/2352, MODE2/2336,
// MODE2/2352 or AUDIO; FLAGS, INDEX, PREGAP, POSTGAP; REM, CATALOG and CD-TEXT lines are skipped.
bool ParseCueSheet(const QByteArray &text, CueSheet *sheet, QString *error);

// Checks the tracks against a data file of `fileBytes` bytes: every track has INDEX 01, the
// entries run forward, all tracks share one sector size, the file is a whole number of sectors
// and holds every track. Empty when all is well.
QString CheckCueLayout(const CueSheet &sheet, std::int64_t fileBytes);

// Sectors on the disc: the file's plus the gaps it does not hold.
std::int64_t CueDiscSectors(const CueSheet &sheet, std::int64_t fileBytes);

// The disc of a checked cue sheet as a cdrdao TOC file, reading its data from `dataFile` (a plain
// file name without quotes or control characters).
QByteArray CueToToc(const CueSheet &sheet, const QString &dataFile, std::int64_t fileBytes);

// "mm:ss:ff" of a count of sectors.
QString Msf(std::int64_t sectors);

// The bytes a TOC file puts on the disc, in order: data from a file, or zeros.
struct TocPiece {
    QString file;              // relative to the TOC's folder; empty for zeros
    std::int64_t offset = 0;   // in the file
    std::int64_t bytes = -1;   // -1: to the end of the file
};
struct TocLayout {
    std::vector<TocPiece> pieces;
    int tracks = 0;
};
// Reads the data statements of a TOC file (TRACK, DATAFILE with an optional #offset and length,
// ZERO, PREGAP). Audio files, FIFOs and silence are not data of a Video CD and are refused.
bool ReadTocLayout(const QByteArray &text, TocLayout *layout, QString *error);

} // namespace vistrola
