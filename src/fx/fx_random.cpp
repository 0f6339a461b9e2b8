// The process-wide generator (see fx_random.h).

#include "fx/fx_random.h"

#include <atomic>
#include <chrono>

namespace vistrola {

namespace {

std::uint32_t clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    // The upper half of the nanosecond count is folded into the lower with XOR, so both halves
    // affect the seed.
    return std::uint32_t(std::uint64_t(ns) ^ (std::uint64_t(ns) >> 32));
}

// Seeded from the clock when the program starts.
std::atomic<std::uint32_t> g_seed{clockSeed()};

} // namespace

std::uint32_t FxRandom(std::uint32_t n)
{
    std::uint32_t old = g_seed.load(std::memory_order_relaxed);
    std::uint32_t next;
    do {
        next = old * 134775813u + 1u;
    } while (!g_seed.compare_exchange_weak(old, next, std::memory_order_relaxed));
    // The upper 32 bits of next * n lie in 0 .. n - 1; n = 0 gives 0, and next = 2^31 with n = 10
    // gives 5.
    return std::uint32_t((std::uint64_t(next) * n) >> 32);
}

std::uint32_t FxRandSeed()
{
    return g_seed.load(std::memory_order_relaxed);
}

void FxSetRandSeed(std::uint32_t seed)
{
    g_seed.store(seed, std::memory_order_relaxed);
}

void FxRandomize()
{
    g_seed.store(clockSeed(), std::memory_order_relaxed);
}

} // namespace vistrola
