// TIFF LZW coder: round trips, row-by-row output, code widths, clears and table limits.

#include "codecs/giflzw.h"
#include "codecs/tiflzw.h"

#include <gtest/gtest.h>

#include <random>

using namespace vistrola;

namespace {

// Bytes come from a generator seeded with `seed`, so each seed always gives the same data.
// `runBias` is the chance, out of ten, that a byte repeats the one before it, which makes runs for
// LZW to compress. With `runBias` 10 every byte repeats `last`, which starts at 0, so the result
// is all zero bytes.
std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed, int runBias = 0)
{
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    std::uint8_t last = 0;
    for (auto &b : v) {
        b = (runBias > 0 && int(rng() % 10) < runBias) ? last : std::uint8_t(rng());
        last = b;
    }
    return v;
}

// Most-significant-bit-first code writer following the decoder's table growth (early change).
class TiffCodeWriter {
public:
    // The clear code goes out at the width in force before the reset, which is how a decoder still
    // at 10 to 12 bits reads it. 256 and 257 are the clear and end codes, so the first free entry
    // is 258.
    void clear()
    {
        put(256);
        width_ = 9;
        nextFree_ = 258;
        afterClear_ = true;
    }
    // The first code after a clear adds no table entry. Each later code adds one. The width grows
    // one entry early: after a clear, the first code plus 253 more bring `nextFree_` to 511, and
    // the next code is written in 10 bits.
    void code(int c)
    {
        put(c);
        if (afterClear_) {
            afterClear_ = false;
            return;
        }
        ++nextFree_;
        if (nextFree_ == 511)
            width_ = 10;
        else if (nextFree_ == 1023)
            width_ = 11;
        else if (nextFree_ == 2047)
            width_ = 12;
    }
    void end() { put(257); }
    int nextFree() const { return nextFree_; }
    // Pads the last partial byte with zero bits on the right. For example, 3 pending bits 101
    // become the byte 10100000.
    std::vector<std::uint8_t> finish()
    {
        if (bits_ > 0)
            bytes_.push_back(std::uint8_t(accum_ << (8 - bits_)));
        return bytes_;
    }

private:
    // Appends `width_` bits most significant first and flushes whole bytes. The mask then keeps
    // only the fewer than 8 unflushed bits, so `accum_` never holds more than 19 bits.
    void put(int c)
    {
        accum_ = (accum_ << width_) | std::uint64_t(c);
        bits_ += width_;
        while (bits_ >= 8) {
            bytes_.push_back(std::uint8_t(accum_ >> (bits_ - 8)));
            bits_ -= 8;
        }
        accum_ &= (std::uint64_t(1) << bits_) - 1;
    }
    int width_ = 9;
    int nextFree_ = 258;
    bool afterClear_ = true;
    std::uint64_t accum_ = 0;
    // Bits in `accum_` not yet written to `bytes_`; always below 8 between calls.
    int bits_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// Reads a TIFF code stream the way the decoder grows its table and returns the decoder's next
// free code at every clear code after the first.
std::vector<int> tiffNextFreeAtClears(const std::vector<std::uint8_t> &data)
{
    std::vector<int> at;
    std::uint64_t bit = 0;
    int width = 9, nextFree = 258;
    bool first = true, afterClear = true;
    for (;;) {
        // Stops once fewer than `width` bits remain, so the zero padding from `finish` is never
        // read as a code.
        if (bit + std::uint64_t(width) > data.size() * 8)
            break;
        int code = 0;
        for (int k = 0; k < width; ++k, ++bit)
            code = (code << 1) | ((data[bit >> 3] >> (7 - (bit & 7))) & 1);
        if (code == 257)
            break;
        if (code == 256) {
            // The opening clear only starts the stream. Each later clear records how far the
            // encoder let the table grow.
            if (!first)
                at.push_back(nextFree);
            first = false;
            width = 9;
            nextFree = 258;
            afterClear = true;
            continue;
        }
        if (afterClear) {
            afterClear = false;
            continue;
        }
        ++nextFree;
        // The same early-change points as the writer: table sizes 511, 1023 and 2047 switch to 10,
        // 11 and 12 bits.
        width = nextFree >= 2047 ? 12 : nextFree >= 1023 ? 11 : nextFree >= 511 ? 10 : 9;
    }
    return at;
}

// The same for GIF data (least significant bit first, no early change); m is the minimum code size.
std::vector<int> gifNextFreeAtClears(const std::vector<std::uint8_t> &subBlocks)
{
    const int m = subBlocks[0];
    std::vector<std::uint8_t> data;
    // Data come in sub-blocks, each a length byte followed by that many bytes, and a zero length
    // ends them. For example, 3 AA BB CC 0 yields the three bytes AA BB CC.
    for (std::size_t pos = 1; pos < subBlocks.size() && subBlocks[pos] != 0; pos += subBlocks[pos] + 1u)
        data.insert(data.end(), subBlocks.begin() + std::ptrdiff_t(pos + 1),
                    subBlocks.begin() + std::ptrdiff_t(pos + 1 + subBlocks[pos]));
    std::vector<int> at;
    std::uint64_t bit = 0;
    // For `m` = 8 this is a 9-bit width, clear code 256, end code 257 and first free entry 258.
    int width = m + 1, nextFree = (1 << m) + 2;
    bool first = true, afterClear = true;
    for (;;) {
        if (bit + std::uint64_t(width) > data.size() * 8)
            break;
        int code = 0;
        for (int k = 0; k < width; ++k, ++bit)
            code |= ((data[bit >> 3] >> (bit & 7)) & 1) << k;
        if (code == (1 << m) + 1)
            break;
        if (code == (1 << m)) {
            if (!first)
                at.push_back(nextFree);
            first = false;
            width = m + 1;
            nextFree = (1 << m) + 2;
            afterClear = true;
            continue;
        }
        if (afterClear) {
            afterClear = false;
            continue;
        }
        if (nextFree < 4096)
            ++nextFree;
        // No early change: with a 9-bit width, the width grows only once `nextFree` reaches 512.
        if (nextFree >= (1 << width) && width < 12)
            ++width;
    }
    return at;
}

std::vector<std::uint8_t> decodeAll(const std::vector<std::uint8_t> &coded, std::size_t lineSize, std::size_t total)
{
    std::vector<std::uint8_t> out(total);
    const std::int64_t n = TiffLzwDecodeStrip(coded.data(), coded.size(), lineSize, out.data(), out.size());
    // A negative return (failure) gives an empty vector. Otherwise the output is cut to the bytes
    // actually decoded.
    out.resize(n < 0 ? 0 : std::size_t(n));
    return out;
}

} // namespace

TEST(TiffLzw, RoundTripsRowByRow)
{
    struct Case {
        std::size_t lineSize, rows;
        int runBias;
    };
    // The last case, with `runBias` 10, is 70000 zero bytes decoded one byte per row, so single
    // strings span thousands of rows.
    for (const Case &c : {Case{1, 1, 0}, Case{3, 1000, 9}, Case{17, 300, 5}, Case{1000, 50, 0}, Case{4000, 20, 8}, Case{1, 70000, 10}}) {
        SCOPED_TRACE(testing::Message() << "line " << c.lineSize << " rows " << c.rows);
        const auto data = randomBytes(c.lineSize * c.rows, unsigned(c.lineSize + c.rows), c.runBias);
        const auto coded = TiffLzwEncodeStrip(data.data(), data.size(), c.lineSize);
        // The handle starts empty, and each call hands back the next row from the same coded
        // buffer.
        TiffLzwDecoderHandle state;
        for (std::size_t r = 0; r < c.rows; ++r) {
            std::size_t valid = 0;
            const std::uint8_t *row = TiffLzwDecode(coded.data(), coded.size(), c.lineSize, state, &valid);
            ASSERT_NE(row, nullptr) << "row " << r;
            ASSERT_EQ(valid, c.lineSize);
            ASSERT_TRUE(std::equal(row, row + c.lineSize, data.begin() + std::ptrdiff_t(r * c.lineSize))) << "row " << r;
        }
        // A call with no data after the last row ends the decoding. The test expects the state to
        // be released then.
        EXPECT_EQ(TiffLzwDecode(nullptr, 0, c.lineSize, state), nullptr);
        EXPECT_FALSE(state) << "finishing frees the state";
    }
}

TEST(TiffLzw, StringsCrossingRowsContinueOnTheNextRow)
{
    // A run of 40 equal bytes is coded as a few long strings; with 7-byte rows each string spills over.
    const std::vector<std::uint8_t> data(42, 'A');
    // The strip is encoded as one 42-byte row but decoded as 7-byte rows, so strings must carry
    // across row ends.
    const auto coded = TiffLzwEncodeStrip(data.data(), data.size(), 42);
    TiffLzwDecoderHandle state;
    for (int r = 0; r < 6; ++r) {
        std::size_t valid = 0;
        const std::uint8_t *row = TiffLzwDecode(coded.data(), coded.size(), 7, state, &valid);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(valid, 7u);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(row), 7), "AAAAAAA");
    }
    // `valid` starts at 99 so the check below proves the call overwrote it.
    std::size_t valid = 99;
    ASSERT_NE(TiffLzwDecode(coded.data(), coded.size(), 7, state, &valid), nullptr);
    EXPECT_EQ(valid, 0u) << "the end code leaves an empty row";
}

TEST(TiffLzw, EncoderClearsAtFourThousandNinetyFourAndGifAtFourThousandNinetySix)
{
    // Random bytes without runs give few repeated strings, so the table fills quickly and the
    // encoders must clear many times.
    const auto data = randomBytes(60000, 5);
    const auto tiff = TiffLzwEncodeStrip(data.data(), data.size(), 600);
    const std::vector<int> tiffClears = tiffNextFreeAtClears(tiff);
    ASSERT_FALSE(tiffClears.empty());
    for (int n : tiffClears)
        EXPECT_EQ(n, 4094);
    EXPECT_EQ(decodeAll(tiff, 600, data.size()), data);

    std::vector<std::uint8_t> gif;
    GifLzwEncode(gif, 100, 600, false, data.data(), 8);
    const std::vector<int> gifClears = gifNextFreeAtClears(gif);
    ASSERT_FALSE(gifClears.empty());
    for (int n : gifClears)
        EXPECT_EQ(n, 4096);
}

TEST(TiffLzw, CodeWidthsGrowEarly)
{
    // 600 distinct two-byte strings need entries past 511, 1023 and 2047: the decoder must switch
    // widths exactly where the writer (early change) does.
    TiffCodeWriter w;
    w.clear();
    std::vector<std::uint8_t> expected;
    // The codes are single bytes, so the decoded output is exactly `expected`. One clear followed
    // by 3000 codes adds 2999 entries, bringing the table to 3257, past all three width changes
    // and below 4096.
    for (int i = 0; i < 3000; ++i) {
        const int c = (i * 7) & 0xFF;
        w.code(c);
        expected.push_back(std::uint8_t(c));
    }
    w.end();
    EXPECT_GT(w.nextFree(), 2047);
    const auto coded = w.finish();
    EXPECT_EQ(decodeAll(coded, 100, expected.size()), expected);
}

TEST(TiffLzw, DamagedStreamsFail)
{
    // A table that reaches 4096 entries.
    TiffCodeWriter w;
    w.clear();
    // Code 65 is repeated until `nextFree` reaches 4096, and one more code then needs entry 4096,
    // which a 12-bit table cannot hold.
    while (w.nextFree() < 4096)
        w.code(65);
    w.code(65);
    const auto full = w.finish();
    // The 16 MiB output and the 1 MiB line size leave room for every byte, so only the full table
    // can cause the -1.
    std::vector<std::uint8_t> out(1 << 24);
    EXPECT_EQ(TiffLzwDecodeStrip(full.data(), full.size(), 1 << 20, out.data(), out.size()), -1);

    // A string code that is not in the table.
    TiffCodeWriter bad;
    bad.clear();
    // Right after a clear the table holds only entries 0 to 257, so 300 names no string.
    bad.code(300);
    const auto data = bad.finish();
    TiffLzwDecoderHandle state;
    EXPECT_EQ(TiffLzwDecode(data.data(), data.size(), 10, state), nullptr);
    EXPECT_EQ(TiffLzwDecode(data.data(), data.size(), 10, state), nullptr) << "the strip stays failed";

    // Data that end early give a short row, never a read past the end.
    const auto good = randomBytes(1000, 9);
    const auto coded = TiffLzwEncodeStrip(good.data(), good.size(), 1000);
    // Half of the coded bytes stop the stream partway through, with no end code.
    const std::vector<std::uint8_t> cut(coded.begin(), coded.begin() + std::ptrdiff_t(coded.size() / 2));
    const auto part = decodeAll(cut, 1000, 1000);
    EXPECT_LT(part.size(), 1000u);
    // Whatever was decoded before the cut must match the start of the input.
    EXPECT_TRUE(std::equal(part.begin(), part.end(), good.begin()));
}
