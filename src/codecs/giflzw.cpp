#include "codecs/giflzw.h"
#include "codecs/lzwhash.h"

#include <array>
#include <cstring>

namespace vistrola {

namespace {

constexpr int kTableSize = 4096;
constexpr int kMaxBits = 12;
constexpr int kPassStart[4] = {0, 4, 2, 1};
constexpr int kPassStep[4] = {8, 8, 4, 2};

// Least-significant-bit-first code reader over the collected sub-block bytes.
class LsbCodeReader {
public:
    explicit LsbCodeReader(const std::vector<std::uint8_t> &bytes) : bytes_(bytes) {}

    // False when fewer than `width` bits are left (an incomplete last code is dropped).
    bool read(int width, int &code)
    {
        while (bits_ < width) {
            if (index_ >= bytes_.size())
                return false;
            accum_ |= std::uint32_t(bytes_[index_++]) << bits_;
            bits_ += 8;
        }
        code = int(accum_ & ((1u << width) - 1));
        accum_ >>= width;
        bits_ -= width;
        return true;
    }
    bool usedUp(int width) const { return std::uint64_t(bits_) + 8 * std::uint64_t(bytes_.size() - index_) < std::uint64_t(width); }
    bool bytesLeft() const { return index_ < bytes_.size(); }

private:
    const std::vector<std::uint8_t> &bytes_;
    std::size_t index_ = 0;
    std::uint32_t accum_ = 0;
    int bits_ = 0;
};

// Places decoded bytes row by row (or in the interlaced pass order); bytes past the last row
// are dropped.
class PixelSink {
public:
    PixelSink(std::uint8_t *pixels, int width, int height, bool interlaced)
        : pixels_(pixels), width_(width), height_(height), interlaced_(interlaced)
    {
    }

    bool full() const { return row_ >= height_; }

    void put(std::uint8_t b)
    {
        if (row_ >= height_)
            return;
        pixels_[std::size_t(row_) * std::size_t(width_) + std::size_t(column_)] = b;
        if (++column_ >= width_) {
            column_ = 0;
            nextRow();
        }
    }

private:
    void nextRow()
    {
        if (!interlaced_) {
            ++row_;
            return;
        }
        row_ += kPassStep[pass_];
        while (row_ >= height_ && pass_ < 3) {
            ++pass_;
            row_ = kPassStart[pass_];
        }
    }

    std::uint8_t *pixels_;
    int width_;
    int height_;
    bool interlaced_;
    int row_ = 0;
    int column_ = 0;
    int pass_ = 0;
};

} // namespace

std::vector<int> GifRowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    if (height <= 0)
        return rows;
    rows.reserve(std::size_t(height));
    if (!interlaced) {
        for (int r = 0; r < height; ++r)
            rows.push_back(r);
        return rows;
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int r = kPassStart[pass]; r < height; r += kPassStep[pass])
            rows.push_back(r);
    return rows;
}

void GifLzwDecode(ByteStream &stream, int height, int width, bool interlaced, std::uint8_t *pixels,
                  std::size_t pixelsSize)
{
    const std::size_t start = stream.pos;
    if (stream.remaining() < 1)
        return;
    const int m = stream.data[stream.pos++];
    if (m < 2 || m > 9) {
        stream.pos = start;
        return;
    }

    // Collect the data sub-blocks; a count past the end takes what is there.
    std::vector<std::uint8_t> data;
    while (stream.remaining() > 0) {
        const std::size_t count = stream.data[stream.pos++];
        if (count == 0)
            break;
        const std::size_t take = count < stream.remaining() ? count : stream.remaining();
        data.insert(data.end(), stream.data + stream.pos, stream.data + stream.pos + take);
        stream.pos += take;
    }
    if (data.empty())
        return;

    const bool haveBuffer = pixels && width > 0 && height > 0
                            && pixelsSize / std::size_t(width) >= std::size_t(height);
    PixelSink sink(pixels, haveBuffer ? width : 0, haveBuffer ? height : 0, interlaced);

    const int clearCode = 1 << m;
    const int endCode = clearCode + 1;
    int codeWidth = m + 1;
    int nextFree = clearCode + 2;
    int limit = 1 << codeWidth;
    bool tableFull = false;
    int previous = -1;

    std::array<std::uint16_t, kTableSize> prefix{};
    std::array<std::uint8_t, kTableSize> suffix{};
    std::array<std::uint8_t, kTableSize> first{}; // first byte of each code's string
    std::array<std::uint8_t, kTableSize> stack{};
    for (int c = 0; c < clearCode && c < kTableSize; ++c) {
        suffix[std::size_t(c)] = std::uint8_t(c);
        first[std::size_t(c)] = std::uint8_t(c);
    }

    LsbCodeReader reader(data);
    auto putBack = [&] { stream.pos = start; };
    // Once every row is written, strings are no longer expanded: only the table is kept.
    auto pushString = [&](int code, int &depth) {
        depth = 0;
        if (sink.full())
            return;
        while (code >= clearCode + 2 && depth < kTableSize - 1) {
            stack[std::size_t(depth++)] = suffix[std::size_t(code)];
            code = prefix[std::size_t(code)];
        }
        stack[std::size_t(depth++)] = std::uint8_t(code);
    };
    auto addEntry = [&](int prefixCode, std::uint8_t suffixByte) {
        prefix[std::size_t(nextFree)] = std::uint16_t(prefixCode);
        suffix[std::size_t(nextFree)] = suffixByte;
        first[std::size_t(nextFree)] = first[std::size_t(prefixCode)];
        ++nextFree;
        if (nextFree >= limit) {
            if (codeWidth < kMaxBits) {
                limit *= 2;
                ++codeWidth;
            } else {
                tableFull = true;
            }
        }
    };

    int code = 0;
    if (!reader.read(codeWidth, code))
        return;
    for (;;) {
        int depth = 0;
        if (code == endCode)
            break;
        if (code == clearCode) {
            codeWidth = m + 1;
            nextFree = clearCode + 2;
            limit = 1 << codeWidth;
            do {
                if (!reader.read(codeWidth, code))
                    return;
            } while (code == clearCode);
            if (code == endCode) {
                if (reader.bytesLeft())
                    putBack();
                return;
            }
            if (code >= nextFree)
                code = 0;
            if (!sink.full()) {
                stack[0] = std::uint8_t(code);
                depth = 1;
            }
            previous = code;
        } else if (code < nextFree) {
            pushString(code, depth);
            // A stream that does not open with a clear code has no previous string yet.
            if (previous >= 0)
                addEntry(previous, first[std::size_t(code)]);
            previous = code;
        } else if (code == nextFree && previous >= 0) {
            addEntry(previous, first[std::size_t(previous)]);
            pushString(code, depth);
            previous = code;
        } else {
            putBack();
            return;
        }
        while (depth > 0)
            sink.put(stack[std::size_t(--depth)]);

        if (reader.usedUp(codeWidth))
            break;
        if (!reader.read(codeWidth, code))
            break;
        if (tableFull && code != clearCode) {
            putBack();
            return;
        }
        tableFull = false;
    }
}

namespace {

// The compress-style hashed LZW encoder, GIF flavour: codes least significant bit first, data in
// counted sub-blocks.
class GifEncoder {
public:
    GifEncoder(std::vector<std::uint8_t> &out, int initialSize) : out_(out), initialSize_(initialSize)
    {
        clearCode_ = 1 << initialSize_;
        endCode_ = clearCode_ + 1;
        nextFree_ = clearCode_ + 2;
        codeWidth_ = initialSize_ + 1;
        topCode_ = (1 << codeWidth_) - 1;
    }

    void encode(const std::uint8_t *pixels, int width, int height, bool interlaced)
    {
        hash_.clear();
        output(clearCode_);
        const std::vector<int> rows = GifRowOrder(height, interlaced);
        bool haveEnt = false;
        int ent = 0;
        for (int row : rows) {
            const std::uint8_t *p = pixels + std::size_t(row) * std::size_t(width);
            for (int x = 0; x < width; ++x) {
                const int c = p[x];
                if (!haveEnt) {
                    ent = c;
                    haveEnt = true;
                    continue;
                }
                int slot = 0;
                std::int32_t key = 0;
                if (hash_.find(c, ent, slot, key))
                    continue;
                output(ent);
                ent = c;
                if (nextFree_ < kTableSize) {
                    hash_.store(slot, key, nextFree_);
                    ++nextFree_;
                } else {
                    hash_.clear();
                    nextFree_ = clearCode_ + 2;
                    clearFlag_ = true;
                    output(clearCode_);
                }
            }
        }
        if (haveEnt)
            output(ent);
        output(endCode_);
        out_.push_back(0);
    }

private:
    void output(int code)
    {
        accum_ &= (1u << bits_) - 1;
        accum_ |= std::uint32_t(code) << bits_;
        bits_ += codeWidth_;
        while (bits_ >= 8) {
            put(std::uint8_t(accum_ & 0xFF));
            accum_ >>= 8;
            bits_ -= 8;
        }
        if (nextFree_ > topCode_ || clearFlag_) {
            if (clearFlag_) {
                codeWidth_ = initialSize_ + 1;
                topCode_ = (1 << codeWidth_) - 1;
                clearFlag_ = false;
            } else {
                ++codeWidth_;
                topCode_ = codeWidth_ == kMaxBits ? kTableSize : (1 << codeWidth_) - 1;
            }
        }
        if (code == endCode_) {
            while (bits_ > 0) {
                put(std::uint8_t(accum_ & 0xFF));
                accum_ >>= 8;
                bits_ -= 8;
            }
            flushBlock();
        }
    }

    void put(std::uint8_t b)
    {
        block_[std::size_t(blockLength_++)] = b;
        if (blockLength_ >= 254)
            flushBlock();
    }

    void flushBlock()
    {
        if (blockLength_ == 0)
            return;
        out_.push_back(std::uint8_t(blockLength_));
        out_.insert(out_.end(), block_.begin(), block_.begin() + blockLength_);
        blockLength_ = 0;
    }

    std::vector<std::uint8_t> &out_;
    int initialSize_;
    int clearCode_;
    int endCode_;
    int nextFree_;
    int codeWidth_;
    int topCode_;
    bool clearFlag_ = false;
    std::uint32_t accum_ = 0;
    int bits_ = 0;
    std::array<std::uint8_t, 254> block_{};
    int blockLength_ = 0;
    LzwHashTable hash_;
};

} // namespace

void GifLzwEncode(std::vector<std::uint8_t> &out, int height, int width, bool interlaced, const std::uint8_t *pixels,
                  int bitsPerPixel)
{
    const int m = bitsPerPixel <= 1 ? 2 : (bitsPerPixel > 8 ? 8 : bitsPerPixel);
    out.push_back(std::uint8_t(m));
    if (width < 0 || height < 0 || (!pixels && width > 0 && height > 0)) {
        width = 0;
        height = 0;
    }
    GifEncoder encoder(out, m);
    encoder.encode(pixels, width, height, interlaced);
}

} // namespace vistrola
