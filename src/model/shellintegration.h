#pragma once
// Registers the project file type with the desktop the XDG way: a shared-mime-info package for
// the extension and a desktop entry that opens such files with the program.

#include <QString>

namespace vistrola {

inline const QString kProjectMimeType = QStringLiteral("application/x-vistrola-project");

// Writes (or refreshes) the MIME package and the desktop entry under $XDG_DATA_HOME (default
// ~/.local/share) and asks the desktop databases to update. Returns false when something could not
// be written; a failure is never fatal to the caller.
bool RegisterFileType(const QString &extension, const QString &typeName, const QString &programPath);

// True when the program at `programPath` is installed together with its desktop entry and file
// type (<prefix>/bin beside <prefix>/share/applications and <prefix>/share/mime/packages) and the
// desktop reads that share folder (it is one of $XDG_DATA_DIRS or $XDG_DATA_HOME): the
// installation registers the type, and the program need not write its own copy.
bool FileTypeInstalledWith(const QString &programPath);

} // namespace vistrola
