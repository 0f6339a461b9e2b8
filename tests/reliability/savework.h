#pragma once
// What the kill tests' child process writes again and again, and what the test expects to find
// afterwards: two versions of a project file and of an edited picture, of clearly different
// lengths, so a file cut short or mixed from both is told from either.

#include "editor/editimage.h"
#include "model/project.h"

#include <QByteArray>
#include <QString>

namespace vistrola::killtest {

// A project of one album with `photos` photos, each with a caption.
void FillProject(Project &project, int photos);
// The file SaveProject writes for version 0 or 1.
QByteArray ProjectBytes(int version);
void MakeProject(Project &project, int version);

// The picture the editor saves for version 0 or 1 (1 is larger).
EditImage EditorPicture(int version);

} // namespace vistrola::killtest
