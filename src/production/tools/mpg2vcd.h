#pragma once
// The disc-image builder TMPG2VCD: a VCD or SVCD described by a DiscDescription becomes a CUE/BIN
// pair. The work is done by vcdxbuild, which gets the description as its XML control file and
// reports through its --gui output; this class turns that output into the builder's events.

#include "model/result.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTemporaryDir;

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

class TMPG2VCD : public QObject {
    Q_OBJECT
public:
    explicit TMPG2VCD(QObject *parent = nullptr);
    ~TMPG2VCD() override;

    // The disc the next BuildImage writes; failed when the description is not fit for it.
    OpResult DescribeDisc(const DiscDescription &disc);
    const DiscDescription &Disc() const { return disc_; }

    // Starts writing the image to `binPath` and its cue (CueFileFor). Returns failed, with the
    // reason, when the build cannot start (a source file missing, no builder, a folder that cannot
    // be written); otherwise the outcome arrives as events and exactly one
    // Finished. The files appear under their names only when complete; a previous image of the
    // same names stays until then.
    OpResult BuildImage(const QString &binPath);
    // Stops a running build; Finished(cancelled) follows and nothing is left behind.
    void Abort();
    bool IsRunning() const;

    // The cue file of an image: the .bin name with ".cue" for ".bin", or ".cue" appended.
    static QString CueFileFor(const QString &binPath);

    // The builder program; "vcdxbuild" from PATH unless set.
    void setProgram(const QString &program) { program_ = program; }

signals:
    // Percent done of `session`: "scan" for each item read, "write" for the image; 100 of
    // "write" comes once, when the image is complete under its final names.
    void OnProgress(int position, const QString &session);
    void OnLogMsg(const QString &Msg, int Log_type);
    void OnDebug(const QString &Msg, int MsgCode);
    void Finished(const vistrola::OpResult &result);

private:
    void readOutput();
    void readErrors();
    void handleLine(const QString &line);
    QString realNames(const QString &text) const;
    void processFinished(int exitCode, QProcess::ExitStatus status);
    void processError(QProcess::ProcessError error);
    void finish(const OpResult &result);
    OpResult moveIntoPlace();

    DiscDescription disc_;
    QString program_;
    QProcess *process_ = nullptr;
    std::unique_ptr<QTemporaryDir> stage_;
    QString binPath_, cuePath_;
    QStringList sources_; // the real file behind each staged link "sources/N"
    QByteArray outBuffer_, errBuffer_;
    QString lastProblem_;   // the latest warning or error, for a failure without its own message
    bool errorReported_ = false;
    bool aborting_ = false;
    int lastPercent_ = -1;
    QString lastSession_;
};

} // namespace vistrola
