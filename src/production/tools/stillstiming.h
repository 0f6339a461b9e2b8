#pragma once
// The time stamps of a multiplexed stills stream (VCD or SVCD stills), set so that each still is
// shown for a fixed time.
//
// mplex shows every still for 30 frame periods plus the time its buffer takes to arrive: about
// 1.9 s with the still size a disc uses, where a stills album means one still per second of a
// photo's delay. The stream is rewritten pack by pack: each still's data follows the decoding
// of the still before it (the decoder's stills buffer holds one), the still is decoded one
// `interval` after that one and shown a frame period later; the packs' clock references follow
// the packs at the stream's own sector rate, and the padding mplex put between stills is left
// out (a constant-rate stream gets as much padding back as its schedule needs).

#include <QByteArray>
#include <QString>

namespace vistrola {

// Rewrites `stream` (an MPEG-1 or MPEG-2 program stream of 2324-byte packs as mplex writes for
// formats 6 and 7) so that its stills are `intervalTicks` (90 kHz) apart. `constantRate` keeps
// every sector's time filled (VCD). False with the reason when the stream is not what mplex
// writes or a still's data could not arrive in time.
bool RetimeStills(QByteArray &stream, qint64 intervalTicks, qint64 framePeriodTicks, bool constantRate,
                  QString *error);

} // namespace vistrola
