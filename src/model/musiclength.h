#pragma once
// Playing length of a music file, measured from the file itself (no sound device involved).

#include <QString>
#include <cstdint>

namespace vistrola {

// Length in whole milliseconds (truncated) of an MP3 (constant or variable bit rate) or WAV file;
// 0 for a file that cannot be read.
std::int64_t MeasureLength(const QString &path);

} // namespace vistrola
