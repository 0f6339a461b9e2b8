#pragma once
// Reads files into rows of the photo or music list: the files added or dropped onto an album, and
// an album's own files when it is shown. run() reads on a worker thread, one file at a time, and
// stops at the next file after a cancel; the rows read so far can be taken at any moment from
// another thread, so a long list fills visibly and a cancel keeps what was read.

#include "model/progress.h"
#include "session/listrows.h"

#include <QStringList>
#include <mutex>
#include <vector>

namespace vistrola {

class RowReader {
public:
    enum class Kind { Photos, Music };

    // For photos, `newPhotos` makes a fresh photo for each path from `defaults`; otherwise
    // `existing[i]` holds the settings of paths[i]. Files that do not exist are skipped.
    RowReader(Kind kind, QStringList paths, bool newPhotos = false, std::vector<TPhoto> existing = {},
              PhotoDefaults defaults = {});

    Kind kind() const { return kind_; }
    // Reads every path (on any thread); progress counts files.
    void run(ProgressSink &progress);
    // Moves the rows read since the last call to the end of `photos` and `music`.
    void takeRows(std::vector<PhotoRow> &photos, std::vector<MusicRow> &music);
    // New photos whose file no picture reader understands ("file: why" each): they are not added,
    // since they would only fail a disc later. Complete once run() has returned.
    QStringList notPictures() const;

private:
    void readPhoto(qsizetype i);
    void readMusic(qsizetype i);

    const Kind kind_;
    const QStringList paths_;
    const bool newPhotos_;
    const std::vector<TPhoto> existing_;
    const PhotoDefaults defaults_;
    mutable std::mutex mutex_;
    std::vector<PhotoRow> readyPhotos_;
    std::vector<MusicRow> readyMusic_;
    QStringList notPictures_;
};

} // namespace vistrola
