#pragma once
// A CUE/BIN disc image made ready for a writer. Before anything is written the image is read and
// checked: the cue sheet against its data file, the disc as cdrdao will write it (`cdrdao
// show-toc` on the TOC made from the cue sheet) and the Video CD on it (`vcd-info`: a VCD 2.0 or
// SVCD with readable tracks and playback control). The TOC lives in a private folder of its own,
// where the data file is linked under a plain name, so no name from the image reaches the TOC and
// nothing is written beside the image.

#include "model/result.h"
#include "production/burn/cuesheet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QTemporaryDir;

namespace vistrola {

struct PreparedImage {
    PreparedImage();
    ~PreparedImage();
    PreparedImage(PreparedImage &&) noexcept;
    PreparedImage &operator=(PreparedImage &&) noexcept;

    QString cueFile;        // the image's cue sheet
    QString dataFile;       // the data file it names
    CueSheet sheet;
    std::int64_t sectors = 0; // on the disc
    std::int64_t bytes = 0;   // sectors × sector size
    QString format;         // "VCD 2.0" or "SVCD", as vcd-info says
    QString folder;         // the private folder, removed with this object
    QString tocFile;        // the disc for cdrdao, in `folder`

private:
    std::unique_ptr<QTemporaryDir> dir_;
    friend OpResult PrepareDiscImage(const QString &, PreparedImage *, const std::function<void(const QString &)> &);
};

// Reads and checks the image of `cueFile`; failed with the reason when it cannot be burnt.
// `log` gets what the tools said.
OpResult PrepareDiscImage(const QString &cueFile, PreparedImage *image,
                          const std::function<void(const QString &)> &log = {});

// What is wrong with the Video CD vcd-info describes (run with --show-format, --show-tracks,
// --show-info-all and --show-psd); empty when it is a VCD 2.0 or SVCD whose tracks and
// playback control could be read. `format` gets the detected format.
QString VcdInfoProblem(const QStringList &lines, QString *format = nullptr);

} // namespace vistrola
