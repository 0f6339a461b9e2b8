#pragma once
// The process-wide pseudo-random generator of the transition engine: a 32-bit seed; drawing a
// number below n sets seed = seed * 134775813 + 1 (mod 2^32) and returns the upper 32 bits of the
// 64-bit product seed * n, so 0 <= result < n. It picks the effect of a random transition, the
// callers' random tile count, and (reseeded with the mask size) the patterns of the pixel
// dissolves and the flowing curtain, whose final state the next draw continues from.
//
// The seed is taken from the clock when the program starts (FxRandomize does it again); tests set
// it with FxSetRandSeed. Draws are atomic, so two threads never lose or repeat a step, but the
// sequence one thread sees depends on the other's draws.

#include <cstdint>

namespace vistrola {

// One step of the generator on a private seed (used by the effects that reseed it).
struct TkfxRandom {
    std::uint32_t seed = 0;
    std::uint32_t Next(std::uint32_t n)
    {
        seed = seed * 134775813u + 1u;
        return std::uint32_t((std::uint64_t(seed) * n) >> 32);
    }
};

// Draws from the process-wide generator: a number in 0 .. n - 1 (0 when n is 0).
std::uint32_t FxRandom(std::uint32_t n);
std::uint32_t FxRandSeed();
void FxSetRandSeed(std::uint32_t seed);
// Seeds the process-wide generator from the clock.
void FxRandomize();

} // namespace vistrola
