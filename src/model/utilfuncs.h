#pragma once
// Small helpers the model and the windows share.

#include <QString>
#include <cstdint>

namespace vistrola {

// The program's version as "major.minor.release".
QString VersionText();

// Seconds as "hh:mm:ss"; hours take as many digits as they need (360000 s -> "100:00:00").
QString TimeText(std::int64_t seconds);

// A file or folder name as typed into a name box (which puts quotes round a name with blanks):
// trimmed; a name starting with a double quote becomes the text up to the next one; a name with a
// double quote anywhere else, or without a closing one, becomes empty.
QString UnquotedFileName(const QString &text);

// The folder a file is in, absolute and ending in "/" (how the last-used folders are stored).
QString FolderOf(const QString &file);

// Size of the file in bytes; all bits set (-1 as signed) when there is no such file.
std::uint64_t PhotoFileSize(const QString &path);

} // namespace vistrola
