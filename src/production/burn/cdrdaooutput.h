#pragma once
// Pure parsers of what cdrdao prints: the drive list of `scanbus`, the report of `drive-info`,
// the lines of `write` / `simulate`, and the disc layout of `show-toc`.

#include "production/burn/discwriter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vistrola {

// A drive named by `cdrdao scanbus`: "/dev/sr0 : HL-DT-ST, DVDRAM GH24NSD1, LG00" (Linux, by
// device node) or "ATA:1,0,0 AOPEN , CD-RW CRW2440 , 2.02" (by bus address).
struct ScannedDrive {
    QString device, vendor, model, revision;
};
QList<ScannedDrive> ParseScanbus(const QStringList &lines);

// `cdrdao drive-info --device D`: the drive's name line ("D: VENDOR MODEL<tab>Rev: R") and its
// "Maximum writing speed: N kB/s" lines.
struct DriveInfoReport {
    bool found = false;    // the speed lines were there
    QString identity;      // "HL-DT-ST DVDRAM GH24NSD1"
    QString revision;
    QString driver;
    int maxReadKBps = 0, currentReadKBps = 0;
    int maxWriteKBps = 0, currentWriteKBps = 0;
    bool burnProof = false;
};
DriveInfoReport ParseDriveInfo(const QStringList &lines);

// cdrdao counts speeds in kB/s of CD audio data, 176.4 kB/s for 1X; the nearest multiple.
int SpeedMultipleOf(int kBps);

// One line of `cdrdao write` or `simulate`.
struct WriteLine {
    enum Kind {
        Other,
        Starting, // "Starting write at speed 16..."
        LeadIn,   // "Writing lead-in and gap..."
        Track,    // "Writing track 01 (mode MODE2_RAW/MODE2_RAW )..."
        Progress, // "Wrote 12 of 633 MB (Buffers 100%  98%)."
        Blocks,   // "Wrote 282528 blocks. Buffer fill min 93%/max 100%."
        LeadOut,  // "Writing lead-out..."
        Finished, // "Writing finished successfully."
        Warning,  // "WARNING: ..."
        Error,    // "ERROR: ..."
    };
    Kind kind = Other;
    int track = 0;
    std::int64_t doneMB = 0, totalMB = 0;
    std::int64_t blocks = 0;
    int speed = 0;
    QString text; // Warning/Error: the message without its prefix; otherwise the line
};
WriteLine ParseWriteLine(const QString &line);

// What an ERROR line of cdrdao says went wrong.
BurnProblem ProblemOf(const QString &errorText);

// `cdrdao show-toc FILE`: its tracks and the disc's length in blocks.
struct ShowTocReport {
    bool ok = false;
    QString type;           // "CD_ROM_XA"
    int tracks = 0;
    std::int64_t blocks = 0; // the END of the last track
};
ShowTocReport ParseShowToc(const QStringList &lines);

} // namespace vistrola
