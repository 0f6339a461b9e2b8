#pragma once
// Names of the files a production run writes into its work folder (n album, m music file,
// p menu page, all counted from 0), and of the exported album streams.

#include <QString>

namespace vistrola {

QString MovieVideoName(int n);           // "vst_movie_n.m1v"
QString MovieWavName(int n, int m);      // "vst_movie_n_m.wav"
QString MovieAudioName(int n);           // "vst_movie_n.mp2"
QString MovieStreamName(int n);          // "vst_movie_n.mpg"
QString MenuVideoName(int p);            // "vst_menu_p.m1v"
QString MenuStreamName(int p);           // "vst_menu_p.mpg"
QString ExportName(int n);               // "album_" + (n + 1) + ".mpg"

// The silent audio file installed with the program.
QString SilentAudioPath();

// Removes the files runs write into `workFolder` (the names above, "videocd.bin"/".cue" and the
// ".part" files of steps that were interrupted); other files and folders stay. Returns how many
// files were removed.
int RemoveWorkFiles(const QString &workFolder);

// The template of the folder a disc image is staged in beside its destination (for
// QTemporaryDir): it carries the process id, so a later run can tell a killed run's folder from
// one in use.
QString ImageStagingTemplate(const QString &folder);
// Removes the staging folders in `folder` whose process has ended (a killed run's leftovers).
// Returns how many were removed.
int RemoveStaleImageStaging(const QString &folder);

} // namespace vistrola
