#include "production/progressmath.h"

#include "model/numeric.h"

namespace vistrola {

namespace {
using R = long double;
// A bar cannot show more than its maximum.
R fraction(std::int64_t c, std::int64_t C)
{
    // A zero or negative maximum gives 0 instead of a division by zero; c is clamped into 0..C so
    // a bar never passes its share.
    if (C <= 0)
        return 0;
    return R(c > C ? C : (c < 0 ? 0 : c)) / R(C);
}
} // namespace

int TotalBar::albumFrame(int n, std::int64_t c, std::int64_t C) const
{
    return int(Round(R(n) / N * s.V + R(s.V) / N * (fraction(c, C) * 0.5L)) + s.M);
}

int TotalBar::albumVideoDone(int n) const
{
    return int(Round(R(n) / N * s.V + R(s.V) / N * 0.5L) + s.M);
}

int TotalBar::albumMusicDone(int n) const
{
    return int(Round(R(n) / N * s.V + R(s.V) / N * 0.75L) + s.M);
}

int TotalBar::albumAudioDone(int n) const
{
    return int(Round(R(n) / N * s.V + R(s.V) / N) + s.M);
}

int TotalBar::musicFile(int n, int k, int K) const
{
    const R share = K > 0 ? R(k) / K : 1;
    return int(Round(R(n) / N * s.V + R(s.V) / N * 0.5L + share * 0.25L * (R(s.V) / N)) + s.M);
}

int TotalBar::audioProgress(int n, int P) const
{
    return int(Round(R(n) / N * s.V + R(s.V) / N * 0.5L + R(s.V) / N * 0.25L + R(s.V) / N * (R(P) / 100 * 0.25L))
               + s.M);
}

int TotalBar::albumMuxed(int n) const
{
    return int(Round(R(n + 1) / N * s.V) + s.M);
}

int TotalBar::imageWrite(std::int64_t c, std::int64_t C) const
{
    return int(Round(fraction(c, C) * s.I) + s.M + s.V);
}

int TotalBar::burn(std::int64_t c, std::int64_t C) const
{
    return int(Round(fraction(c, C) * s.B) + s.M + s.V + s.I);
}

std::int64_t RemainingSeconds(int p, std::int64_t e)
{
    if (p <= 0)
        return 0;
    return Round((R(1000) - p) / p * R(e));
}

} // namespace vistrola
