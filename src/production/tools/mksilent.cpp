// Build-time tool: writes the silent audio file albums without music and menu pages get
// (one second of 44100 Hz stereo silence, MPEG-1 Layer II at 224 kbit/s).

#include "production/tools/audioutil.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vistrola-mksilent OUTPUT.mp2\n");
        return 2;
    }
    const vistrola::OpResult r = vistrola::WriteSilentMp2(QString::fromLocal8Bit(argv[1]), 1);
    if (!r.ok()) {
        std::fprintf(stderr, "vistrola-mksilent: %s\n", r.message.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
