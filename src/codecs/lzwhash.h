#pragma once
// The string table of the compress-style LZW encoders (GIF and TIFF): open addressing over 5003
// slots, a key per slot (-1 = empty) and the code stored there.

#include <array>
#include <cstdint>

namespace vistrola {

class LzwHashTable {
public:
    static constexpr int kSlots = 5003;
    // Shift that spreads the new byte over the slot index: 8 minus the doublings of 5003 up to 65536.
    static constexpr int kShift = 4;

    void clear() { keys_.fill(-1); }

    // Looks up the string `ent` followed by byte `c`. On a match `ent` becomes its code and the
    // result is true; otherwise `slot` and `key` say where and how to store it.
    bool find(int c, int &ent, int &slot, std::int32_t &key) const
    {
        key = (std::int32_t(c) << 12) + ent;
        int i = (c << kShift) ^ ent;
        if (keys_[std::size_t(i)] == key) {
            ent = codes_[std::size_t(i)];
            return true;
        }
        if (keys_[std::size_t(i)] >= 0) {
            const int step = i == 0 ? 1 : kSlots - i;
            do {
                i -= step;
                if (i < 0)
                    i += kSlots;
                if (keys_[std::size_t(i)] == key) {
                    ent = codes_[std::size_t(i)];
                    return true;
                }
            } while (keys_[std::size_t(i)] > 0);
        }
        slot = i;
        return false;
    }

    void store(int slot, std::int32_t key, int code)
    {
        keys_[std::size_t(slot)] = key;
        codes_[std::size_t(slot)] = std::uint16_t(code);
    }

private:
    std::array<std::int32_t, kSlots> keys_{};
    std::array<std::uint16_t, kSlots> codes_{};
};

} // namespace vistrola
