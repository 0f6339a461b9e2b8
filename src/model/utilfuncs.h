#pragma once
// Small helpers the model and the windows share.

#include <QString>
#include <cstdint>

namespace vistrola {

// The program's version as "major.minor.release".
QString VersionText();

// Seconds as "hh:mm:ss"; hours take as many digits as they need (360000 s -> "100:00:00").
QString TimeText(std::int64_t seconds);

// Size of the file in bytes; all bits set (-1 as signed) when there is no such file.
std::uint64_t PhotoFileSize(const QString &path);

} // namespace vistrola
