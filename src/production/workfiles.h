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

} // namespace vistrola
