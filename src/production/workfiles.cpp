#include "production/workfiles.h"

#include "model/datapaths.h"

namespace vistrola {

QString MovieVideoName(int n) { return QStringLiteral("vst_movie_%1.m1v").arg(n); }
QString MovieWavName(int n, int m) { return QStringLiteral("vst_movie_%1_%2.wav").arg(n).arg(m); }
QString MovieAudioName(int n) { return QStringLiteral("vst_movie_%1.mp2").arg(n); }
QString MovieStreamName(int n) { return QStringLiteral("vst_movie_%1.mpg").arg(n); }
QString MenuVideoName(int p) { return QStringLiteral("vst_menu_%1.m1v").arg(p); }
QString MenuStreamName(int p) { return QStringLiteral("vst_menu_%1.mpg").arg(p); }
QString ExportName(int n) { return QStringLiteral("album_%1.mpg").arg(n + 1); }

QString SilentAudioPath() { return DataDir() + QStringLiteral("silent.mp2"); }

} // namespace vistrola
