#pragma once
// Helpers of the disc tests: small MPEG program streams made with ffmpeg and mjpegtools, a
// synchronous run of the image builder, and a reader of vcd-info's report.

#include "model/result.h"
#include "production/tools/mpg2vcd.h"

#include <QString>
#include <QStringList>

#include <map>
#include <ostream>
#include <vector>

// Readable QStrings in the test failures.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vistrola::test {

// Streams of one disc format (1 VCD, 4 SVCD, 6 VCD stills, 7 SVCD stills) and TV standard:
// `album` is two seconds of moving video with sound (formats 1 and 4) or two stills (6 and 7),
// `menu` one menu still of the disc's kind. Made once per process into a shared folder.
struct DiscStreams {
    QString album;
    QString menu;
};
// Empty album/menu and a message in `error` when a tool failed.
DiscStreams StreamsFor(int format, bool ntsc, QString *error);

// Copies the streams into `workFolder` as vst_menu_P.mpg (P < pages) and vst_movie_N.mpg.
bool LayOutWorkFolder(const DiscStreams &streams, const QString &workFolder, int pages, int albums);

// Runs the builder to the end and collects its events.
struct BuildRun {
    OpResult result = OpResult::failed(QStringLiteral("not run"));
    OpResult started;          // failed when the builder could not start

    QStringList logs;          // every OnLogMsg text
    QList<int> levels;         // their levels
    QList<int> writeProgress;  // positions of "write" progress
    int finishedCount = 0;     // outcomes of a builder that ran
};
BuildRun RunBuilder(const DiscDescription &disc, const QString &binPath, const QString &program = {});

// What vcd-info reads from a cue file.
struct VcdInfoPsd {
    bool selection = false;
    int prev = 0, next = 0, ret = 0;     // LIDs, 0 when disabled
    QString playItem;                    // "SEGMENT[3]", "SEQUENCE[0]"
    std::vector<int> selects;            // LIDs
};
struct VcdInfo {
    bool ok = false;
    QString detected;                    // "VCD 2.0", "SVCD"
    QString volumeId;
    int tracks = 0;                      // CD-ROM tracks, the ISO track included
    std::vector<bool> segmentContinues;  // per segment unit
    std::map<int, VcdInfoPsd> psd;       // by LID
    QStringList files;                   // "/PHOTOS/ALBUM_0/P_1.JPG", ...
    QString report;
    // The segment number where the i-th segment item (0-based) begins.
    int segmentItemStart(int item) const;
    int segmentItems() const;
};
VcdInfo ReadVcdInfo(const QString &cueFile);

// The links a disc must have, from the layout rules alone: selections first, then the album
// play lists, then the logo's; list ids become LIDs 1, 2, ... in that order.
struct ExpectedDisc {
    int albums, perPage;
    bool menu, stills, logo;
    std::vector<int> autoLoop;

    int pages() const { return menu ? (albums + perPage - 1) / perPage : 0; }
    int selectionLid(int p) const { return p + 1; }
    int playListLid(int i) const { return pages() + i + 1; }
};
// Checks vcd-info's playback control against the expectation (gtest assertions).
void CheckPsd(const VcdInfo &info, const ExpectedDisc &e);

} // namespace vistrola::test
