#pragma once
// The layout of a Vistrola disc: which menu pages, album tracks, play lists and stored photos a
// project becomes, described for the image builder (production/tools/mpg2vcd.h).
//
// Identifiers: menu pages "menu-000", selections "selection-000", album tracks "movie-000" with
// entry points "entry-000", play lists "playlist-000" (one per album, and one more for the logo
// track "logo-000" where the disc has one).

#include "production/tools/mpg2vcd.h"

#include <QString>

namespace vistrola {

class Project;

// The production run's choices the disc depends on.
struct DiscOptions {
    int Format = 1;          // 1 VCD, 4 SVCD, 6 VCD stills, 7 SVCD stills (encoder/multiplexer codes)
    bool Ntsc = false;       // TV standard; PAL when false
    QString CdLabel;         // as the user typed it
    bool StorePhotos = true; // copy the original photo files into the folder "photos"
    QString WorkFolder;      // where the vst_menu_P.mpg and vst_movie_N.mpg streams are, ending with "/"
    QString DataFolder;      // where the logo tracks are, ending with "/"
};

inline bool IsStillsFormat(int format) { return format == 6 || format == 7; }
inline bool IsSvcdFormat(int format) { return format == 4 || format == 7; }
// 3 (VCD 2.0) for VCD and VCD stills, 4 (SVCD) for SVCD and SVCD stills.
inline int DiscTypeForFormat(int format) { return IsSvcdFormat(format) ? kDiscTypeSvcd : kDiscTypeVcd; }

// prefix + the number written with at least three digits: ("menu-", 7) -> "menu-007".
QString DiscItemId(const QString &prefix, int n);

// The volume identifier for a CD label: trimmed, upper-cased, each run of blanks and ASCII marks
// as one "_", other characters left out, at most 32; "VISTROLA" when nothing is left.
QString VolumeIdForLabel(const QString &label);

// Name of album a's folder in "photos": "Album_a" while that is a valid disc name (a <= 99),
// "A_a" beyond.
QString PhotoFolderName(int album);
// Extension of a stored photo: the file's own in lower case, ".jpeg" and ".jfif" as ".jpg",
// ".tiff" as ".tif"; an extension the disc cannot hold is cut to its first three characters, or
// left out when those are not all letters, digits or "_".
QString StoredPhotoExtension(const QString &path);

// File name of the logo track in the data folder for a disc format and TV standard; empty for a
// disc without one. SVCD and SVCD-stills discs carry the logo; so does a VCD-stills disc, whose
// albums are all stills and which needs one track of moving video.
QString LogoFileName(int format, bool ntsc);

// The whole disc of a project: identifiers, stored photos, menu pages and selections (unless the
// project has NoDiscMenu), album tracks (segments on stills discs), play lists, logo track.
DiscDescription DescribeDisc(const Project &project, const DiscOptions &options);

} // namespace vistrola
