#pragma once
// The rows of the photo and music lists of the album being shown: what the lists show of each
// file, read once when the row is made. The list models in the windows hold them; the album's
// Photos and Musics are rebuilt from them when the album is stored.

#include "model/project.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace vistrola {

struct PhotoRow {
    enum class Thumb { Pending, Ready, Failed };

    TPhoto photo;
    std::int64_t fileSize = 0; // bytes, as counted into the album's TotalSize
    std::uint64_t id = 0;      // set by the model: identifies the row while it moves
    Thumb thumbState = Thumb::Pending;
    QImage thumbnail;
};

struct MusicRow {
    QString fileName;        // name with extension
    QString folder;          // the file's folder, ending with "/"
    QString typeName;        // the desktop's name of the file type
    std::int64_t lengthMs = 0;
    std::int64_t bytes = 0;

    QString path() const;
    // Everything a row shows, read from the file (safe on any thread); nothing when it is missing.
    static bool fromFile(const QString &path, MusicRow &row);
};

} // namespace vistrola
