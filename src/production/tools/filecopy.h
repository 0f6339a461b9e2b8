#pragma once
// Copying one open file's remaining bytes into another, a megabyte at a time, with every read and
// write checked.

#include <QString>

#include <functional>

class QFileDevice;

namespace vistrola {

// Copies what is left of `in` (opened for reading) to the end of `out` (opened for writing).
// False with "cannot read NAME: ..." or "cannot write NAME: ..." on an error, or with
// "cancelled" when `cancelled` answers true after a chunk. The names are the files' own.
bool CopyFileData(QFileDevice &in, QFileDevice &out, QString *error, const std::function<bool()> &cancelled = {});

} // namespace vistrola
