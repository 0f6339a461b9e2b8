#pragma once
// The disc-image builder TMPG2VCD: a VCD or SVCD described by a DiscDescription becomes a CUE/BIN
// pair. The work is done by vcdxbuild (run through ToolProcess), which gets the description as
// its XML control file and reports through its --gui output; this class turns that output into
// the builder's events.

#include "model/result.h"
#include "production/tools/toolprocess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vistrola {

// Disc types of the image builder.
enum { kDiscTypeVcd = 3, kDiscTypeSvcd = 4 };

// Log levels of OnLogMsg, as the builder reports them.
enum BuilderLogLevel { blDebug = 1, blInformation = 2, blWarning = 3, blError = 4, blAssertion = 5 };

// A file of the disc's ISO file system: `Name` on the disc (ISO level 1, 8.3), `Source` on disk.
struct DiscFile {
    QString Name;
    QString Source;
};

struct DiscFolder {
    QString Name; // ISO level 1, at most 8 characters, no dot
    std::vector<DiscFolder> Folders;
    std::vector<DiscFile> Files;
};

// A still (or short motion) segment: menu pages, and album tracks of a stills disc.
struct DiscSegmentItem {
    QString Id;
    QString Source; // a multiplexed program stream
};

// A track of moving video with its entry point at time 0.
struct DiscSequenceItem {
    QString Id;
    QString Source;
    QString DefaultEntryId; // empty: no entry point of its own
};

// A menu: shows `PlayItem` and waits for the viewer's choice among `Selects` (numbered from Bsn).
struct DiscSelection {
    QString Id;
    int Bsn = 1;
    QString Prev, Next, Return; // empty: none
    int Wait = -1;              // seconds; -1 waits for ever
    QString PlayItem;
    QStringList Selects;
};

// Plays its items one after another, then goes on to `Next`.
struct DiscPlayList {
    QString Id;
    QString Next, Return; // empty: none
    QStringList PlayItems;
};

struct DiscDescription {
    int DiscType = kDiscTypeVcd;
    QString AlbumId;
    int VolumeCount = 1;
    int VolumeNumber = 1;
    QString VolumeId, SystemId, ApplicationId, PublisherId, PreparerId;
    std::vector<DiscFolder> Folders; // folders in the root of the ISO file system
    std::vector<DiscSegmentItem> Segments;
    std::vector<DiscSequenceItem> Sequences;
    // Playback control in list-id order: every selection first, then every play list. The first
    // entry is where a player starts.
    std::vector<DiscSelection> Selections;
    std::vector<DiscPlayList> PlayLists;
};

// True for a name ISO 9660 level 1 can hold: a folder of 1..8 characters, or a file of 1..8
// characters with an optional extension of up to 3, all of A-Z, a-z (the image upper-cases them),
// 0-9 and "_".
bool IsIsoLevel1Name(const QString &name, bool folder);

// The first thing wrong with the description (ids, references, names, texts), empty when it is
// fit for the builder.
QString ValidateDisc(const DiscDescription &disc);

// The description as vcdxbuild's XML control file (UTF-8, every text escaped).
QByteArray DiscDescriptionXml(const DiscDescription &disc);

// One line of vcdxbuild's --gui output.
struct BuilderLine {
    enum Kind { Other, Log, Progress };
    Kind kind = Other;
    int level = 0;          // Log: a BuilderLogLevel
    QString text;           // Log: the message; Other: the line
    QString session;        // Progress: "scan", "write", ...
    QString id;             // Progress: the item being scanned
    qint64 position = 0;    // Progress
    qint64 size = 0;        // Progress
};
BuilderLine ParseBuilderLine(const QString &line);

// Whether a log message of the builder ends the run: errors do, except the harmless
// "failed to create VCD object".
bool IsBuilderFailure(const QString &msg, int logType);

class TMPG2VCD {
public:
    // The disc the next BuildImage writes; failed when the description is not fit for it.
    OpResult DescribeDisc(const DiscDescription &disc);
    const DiscDescription &Disc() const { return disc_; }

    // Writes the image to `binPath` and its cue (CueFileFor), on the calling thread (a worker),
    // reporting through the events below as it goes, and returns how it ended:
    // - done: the pair is complete under its names; OnProgress(100, "write") came just before;
    // - cancelled: cancelRequested turned true and the builder was stopped;
    // - failed with the reason: either before the builder ran (`started` false: a description
    //   not fit for it, a source file missing, no builder, a folder that cannot be written), or
    //   by the running builder (`started` true), which has then stopped at its first error and
    //   sent the reason as an OnLogMsg of level blError.
    // The files appear under their names only when complete; a previous image of the same
    // names stays until then, and nothing else is left behind.
    ToolResult BuildImage(const QString &binPath);

    // The cue file of an image: the .bin name with ".cue" for ".bin", or ".cue" appended.
    static QString CueFileFor(const QString &binPath);

    // The builder program; "vcdxbuild" from PATH unless set (a path with "/" as it is).
    void setProgram(const QString &program) { program_ = program; }

    // Percent done of `session`: "scan" for each item read, "write" for the image; 100 of
    // "write" comes once, when the image is complete under its final names.
    std::function<void(int position, const QString &session)> OnProgress;
    std::function<void(const QString &Msg, int Log_type)> OnLogMsg;
    // Lines of the builder that are neither log nor progress: code 0 standard output, 1 error.
    std::function<void(const QString &Msg, int MsgCode)> OnDebug;
    // Polled while the builder runs; true stops it.
    std::function<bool()> cancelRequested;

private:
    struct Run;
    void handleLine(Run &run, const QString &line);
    QString realNames(const QString &text) const;

    DiscDescription disc_;
    QString program_ = QStringLiteral("vcdxbuild");
    QStringList sources_; // the real file behind each staged link "sources/N"
};

} // namespace vistrola
