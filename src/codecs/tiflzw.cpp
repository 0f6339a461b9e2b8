#include "codecs/tiflzw.h"
#include "codecs/lzwhash.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vistrola {

namespace {

constexpr int kClear = 256;
constexpr int kEnd = 257;
constexpr int kFirstFree = 258;
constexpr int kTableSize = 4096;
// The longest string a table can hold: every entry one byte longer than the one before.
constexpr std::size_t kMaxString = kTableSize;

} // namespace

struct TiffLzwDecoderState {
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
    std::uint64_t bitPos = 0;
    std::size_t lineSize = 0;
    int codeWidth = 9;
    int nextFree = kFirstFree;
    int previous = -1;
    bool error = false;
    std::vector<std::uint8_t> line; // a row, its leftover and one string always fit
    std::size_t fill = 0;
    // One entry per code: the code of its string without the last byte, that last byte, the
    // string's first byte and its length. A string is written back to front along the chain.
    std::array<std::uint16_t, kTableSize> prefix{};
    std::array<std::uint8_t, kTableSize> suffix{};
    std::array<std::uint8_t, kTableSize> first{};
    std::array<std::uint16_t, kTableSize> length{};

    void reset()
    {
        nextFree = kFirstFree;
        codeWidth = 9;
    }

    // False at the end of the data, including an incomplete last code.
    bool readCode(int &code)
    {
        if (bitPos + std::uint64_t(codeWidth) > std::uint64_t(size) * 8)
            return false;
        const std::size_t byte = std::size_t(bitPos >> 3);
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (byte + k < size ? data[byte + k] : 0u);
        const int shift = 32 - int(bitPos & 7) - codeWidth;
        code = int((word >> shift) & ((1u << codeWidth) - 1));
        bitPos += std::uint64_t(codeWidth);
        return true;
    }

    void addEntry(int prev, int firstOf)
    {
        if (error)
            return;
        if (prev >= nextFree || firstOf >= nextFree || prev < 0 || firstOf < 0) {
            error = true;
            return;
        }
        const std::size_t e = std::size_t(nextFree);
        prefix[e] = std::uint16_t(prev);
        suffix[e] = first[std::size_t(firstOf)];
        first[e] = first[std::size_t(prev)];
        length[e] = std::uint16_t(length[std::size_t(prev)] + 1);
        ++nextFree;
        if (nextFree == 511)
            codeWidth = 10;
        else if (nextFree == 1023)
            codeWidth = 11;
        else if (nextFree == 2047)
            codeWidth = 12;
        else if (nextFree > kTableSize - 1)
            error = true;
    }

    void writeString(int code)
    {
        if (error)
            return;
        if (code >= nextFree || code < 0) {
            error = true;
            return;
        }
        const std::size_t n = length[std::size_t(code)];
        if (n == 0 || fill + n > line.size())
            return; // the clear and end codes carry no bytes; the buffer is sized so the rest fits
        std::size_t at = fill + n;
        int c = code;
        while (at > fill) {
            line[--at] = suffix[std::size_t(c)];
            c = prefix[std::size_t(c)];
        }
        fill += n;
    }
};

void TiffLzwDecoderStateDeleter::operator()(TiffLzwDecoderState *s) const { delete s; }

const std::uint8_t *TiffLzwDecode(const std::uint8_t *data, std::size_t size, std::size_t lineSize,
                                  TiffLzwDecoderHandle &state, std::size_t *valid)
{
    if (valid)
        *valid = 0;
    if (!data) {
        state.reset();
        return nullptr;
    }
    if (!state) {
        if (lineSize == 0 || lineSize > (std::size_t(1) << 30))
            return nullptr;
        state.reset(new TiffLzwDecoderState);
        TiffLzwDecoderState &s = *state;
        s.data = data;
        s.size = size;
        s.lineSize = lineSize;
        s.line.assign(lineSize + kMaxString + 8, 0);
        for (int c = 0; c < kTableSize; ++c) {
            s.prefix[std::size_t(c)] = 0;
            s.suffix[std::size_t(c)] = std::uint8_t(c);
            s.first[std::size_t(c)] = std::uint8_t(c);
            s.length[std::size_t(c)] = c < kClear ? 1 : 0;
        }
    }
    TiffLzwDecoderState &s = *state;
    if (s.error)
        return nullptr;

    if (s.fill > s.lineSize) {
        std::memmove(s.line.data(), s.line.data() + s.lineSize, s.fill - s.lineSize);
        s.fill -= s.lineSize;
    } else {
        s.fill = 0;
    }

    while (s.fill < s.lineSize) {
        int code = 0;
        if (!s.readCode(code))
            break;
        if (s.previous == -1)
            s.previous = code;
        if (code == kClear) {
            s.reset();
            if (!s.readCode(code) || code == kEnd)
                break;
            s.writeString(code);
            s.previous = code;
        } else if (code == kEnd) {
            break;
        } else if (code < s.nextFree) {
            s.writeString(code);
            s.addEntry(s.previous, code);
            s.previous = code;
        } else {
            s.addEntry(s.previous, s.previous);
            s.writeString(s.nextFree - 1);
            s.previous = code;
        }
        if (s.error)
            return nullptr;
    }
    if (valid)
        *valid = std::min(s.fill, s.lineSize);
    return s.line.data();
}

std::int64_t TiffLzwDecodeStrip(const std::uint8_t *data, std::size_t size, std::size_t lineSize, std::uint8_t *out,
                                std::size_t outSize)
{
    if (!data || lineSize == 0)
        return -1;
    TiffLzwDecoderHandle state;
    std::size_t done = 0;
    while (done < outSize) {
        std::size_t valid = 0;
        const std::uint8_t *row = TiffLzwDecode(data, size, lineSize, state, &valid);
        if (!row)
            return -1;
        const std::size_t take = std::min(valid, outSize - done);
        std::memcpy(out + done, row, take);
        done += take;
        if (valid < lineSize)
            break; // end code or end of data
    }
    return std::int64_t(done);
}

struct TiffLzwEncoderState {
    int codeWidth = 9;
    int topCode = 511;
    int nextFree = kFirstFree;
    bool clearFlag = false;
    int ent = 0;
    std::uint32_t accum = 0; // filled from its most significant end
    int bits = 0;
    LzwHashTable hash;

    void output(int code, std::vector<std::uint8_t> &out)
    {
        accum |= std::uint32_t(code) << (32 - bits - codeWidth);
        bits += codeWidth;
        while (bits >= 8) {
            out.push_back(std::uint8_t(accum >> 24));
            accum <<= 8;
            bits -= 8;
        }
        if (nextFree >= topCode || clearFlag) {
            if (clearFlag) {
                codeWidth = 9;
                topCode = 511;
                clearFlag = false;
            } else {
                ++codeWidth;
                topCode = codeWidth == 12 ? 4095 : (1 << codeWidth) - 1;
            }
        }
        if (code == kEnd) {
            while (bits > 0) {
                out.push_back(std::uint8_t(accum >> 24));
                accum <<= 8;
                bits -= 8;
            }
            bits = 0;
            accum = 0;
        }
    }
};

void TiffLzwEncoderStateDeleter::operator()(TiffLzwEncoderState *s) const { delete s; }

void TiffLzwEncode(const std::uint8_t *data, std::size_t count, std::vector<std::uint8_t> &out,
                   TiffLzwEncoderHandle &state)
{
    if (!data) {
        if (!state) {
            // A strip without a single byte still gets a well-formed code stream.
            TiffLzwEncoderState s;
            s.output(kClear, out);
            s.output(kEnd, out);
            return;
        }
        state->output(state->ent, out);
        state->output(kEnd, out);
        state.reset();
        return;
    }
    if (count == 0)
        return;
    std::size_t i = 0;
    if (!state) {
        state.reset(new TiffLzwEncoderState);
        state->ent = data[0];
        state->hash.clear();
        state->output(kClear, out);
        i = 1;
    }
    TiffLzwEncoderState &s = *state;
    for (; i < count; ++i) {
        const int c = data[i];
        int slot = 0;
        std::int32_t key = 0;
        if (s.hash.find(c, s.ent, slot, key))
            continue;
        s.output(s.ent, out);
        s.ent = c;
        if (s.nextFree < kTableSize - 2) {
            s.hash.store(slot, key, s.nextFree);
            ++s.nextFree;
        } else {
            s.hash.clear();
            s.nextFree = kFirstFree;
            s.clearFlag = true;
            s.output(kClear, out);
        }
    }
}

std::vector<std::uint8_t> TiffLzwEncodeStrip(const std::uint8_t *data, std::size_t size, std::size_t lineSize)
{
    std::vector<std::uint8_t> out;
    TiffLzwEncoderHandle state;
    if (lineSize == 0)
        lineSize = size ? size : 1;
    for (std::size_t at = 0; at < size; at += lineSize)
        TiffLzwEncode(data + at, std::min(lineSize, size - at), out, state);
    TiffLzwEncode(nullptr, 0, out, state);
    return out;
}

} // namespace vistrola
