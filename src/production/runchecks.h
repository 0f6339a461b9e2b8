#pragma once
// What a production run checks before it encodes anything: the photos, music files and background
// picture it will read, the place its output goes, its work folder and the room on their disks.
// The run does these checks first and stops with every problem found; the wizard and the command
// line call the same functions to show the problems before starting, and `vistrola-make info`
// lists the project's missing files.

#include "production/jobtypes.h"

#include "model/trtext.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace vistrola {

class Project;

// One file of the project that is missing or cannot be read.
struct FileProblem {
    enum Kind { Photo, Music, Background };
    Kind kind = Photo;
    int album = -1; // index in Albums; -1 for the background picture
    QString albumName;
    QString path;
    QString cause; // "does not exist", "is a folder", "cannot be read (Permission denied)"
};

// Why the file at `path` cannot be read, or an empty string when it can.
QString FileReadProblem(const QString &path);

// The files a run of `settings` reads and cannot: every photo, every music file (not on stills
// discs, which use no music) and, for the operations that make menu pages, a background picture
// that exists but cannot be read (menu pages without their background picture use the background
// colour).
std::vector<FileProblem> CheckRunFiles(const Project &project, const ProductionSettings &settings);

// Every photo, music file and background picture of the project that is missing or unreadable,
// whatever a run would use (for `info`).
std::vector<FileProblem> CheckProjectFiles(const Project &project);

// One message listing the problems, grouped by kind, each group headed by the message the run
// shows for such a file.
QString FileProblemsText(const std::vector<FileProblem> &problems);

// Why nothing can be written into `folder` (missing, not a folder, not writable), or empty.
QString FolderWriteProblem(const QString &folder);

// Why `folder` cannot be made or written, or empty when it exists (made now when missing) and
// takes files. `what` names the folder in the reason ("the work folder").
QString MakeFolderProblem(const QString &folder, const QString &what);

// Why a disc image cannot be written under `binPath`'s name, or empty: the cue sheet names the
// image in double quotes on one line, so the name holds neither a double quote nor a control
// character, and it must not be the cue file itself.
QString ImageFileNameProblem(const QString &binPath);

// The least room a run needs: its work files (kept until the run ends) and its output. Figures
// from the formats' data rates, on the low side, so a refusal means the run could not finish.
struct RunSpace {
    std::int64_t workBytes = 0;
    std::int64_t outputBytes = 0;
};
RunSpace EstimateRunSpace(const Project &project, const ProductionSettings &settings);

// Free bytes on the disk holding `path`, and whether two paths share a disk; replaceable in tests.
struct DiskInfo {
    std::function<std::int64_t(const QString &path)> freeBytes;
    std::function<bool(const QString &a, const QString &b)> sameDisk;
    static DiskInfo system();
};

// The messages of everything that would stop the run before its first step, in the order a
// user fixes them: output place, work folder, files, disk room. Empty when the run can start.
std::vector<JobMessage> CheckBeforeRun(const Project &project, const ProductionSettings &settings,
                                       const QString &workFolder, const DiskInfo &disks = DiskInfo::system());

// Message texts of the checks.
inline const TrText kPhotoFilesMissing{"Production", QT_TRANSLATE_NOOP("Production", "照片文件不存在或无法读取。")};
inline const TrText kMusicFileFailed{"Production", QT_TRANSLATE_NOOP("Production", "预处理音乐文件时发生错误。照片 VCD 制作进程必须立即中断。")};
inline const TrText kWorkFolderFailed{"Production", QT_TRANSLATE_NOOP("Production", "无法创建工作文件夹。")};
inline const TrText kOutputFolderFailed{"Production", QT_TRANSLATE_NOOP("Production", "无法写入输出文件夹。")};
inline const TrText kDiskFull{"Production", QT_TRANSLATE_NOOP("Production", "磁盘空间不足。")};

} // namespace vistrola
