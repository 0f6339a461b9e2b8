#pragma once
// The XML project file (.vsa): the whole project, written and read in a fixed shape.

#include "model/progress.h"
#include "model/result.h"

#include "model/trtext.h"

#include <QString>

class QIODevice;

namespace vistrola {

class Project;

inline const TrText kProjectFileFilter{"Vistrola", QT_TRANSLATE_NOOP("Vistrola", "Vistrola 方案(*.vsa)|*.vsa")};
inline const TrText kSavingProjectText{"Vistrola", QT_TRANSLATE_NOOP("Vistrola", "正在保存方案.....")};
inline const TrText kLoadingProjectText{"Vistrola", QT_TRANSLATE_NOOP("Vistrola", "正在载入方案.....")};
inline const TrText kDoneText{"Vistrola", QT_TRANSLATE_NOOP("Vistrola", "已完成")};

// Writes the whole project to `path`. The previous file at `path` stays intact until the new one
// is complete: a failed or cancelled save leaves it and ProjectFileName unchanged. On success
// ProjectFileName becomes `path`.
OpResult SaveProject(Project &project, const QString &path, ProgressSink *progress = nullptr);

// The file's bytes for the project, written to any open device (SaveProject uses it; the main
// window compares these bytes to tell whether the project changed since it was saved).
OpResult WriteProjectTo(const Project &project, QIODevice &device, ProgressSink *progress = nullptr);

// Reads `path` into the project, whose album list the caller has emptied. A path with no file
// changes nothing and returns done. On a read error the albums read so far stay and the message
// says what was wrong; ProjectFileName becomes `path` only after a complete read. Relative photo,
// music and background paths (hand-written or moved projects) are taken from the project file's
// folder.
OpResult LoadProject(Project &project, const QString &path, ProgressSink *progress = nullptr);

// Makes the relative paths of the project absolute against `folder`.
void ResolveRelativePaths(Project &project, const QString &folder);

// The reading part of LoadProject, from any device; leaves ProjectFileName alone and paths as
// they are written. Running out of memory is a read error, not a crash.
OpResult LoadProjectFrom(Project &project, QIODevice &device, ProgressSink *progress = nullptr);

} // namespace vistrola
