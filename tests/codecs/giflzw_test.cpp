// GIF LZW coder: round trips, the stream edge cases and the limits of the decoder.

#include "codecs/gif.h"
#include "codecs/giflzw.h"

#include <gtest/gtest.h>

#include <random>

using namespace vistrola;

namespace {

std::vector<std::uint8_t> randomPixels(int w, int h, int bpp, unsigned seed, int runBias = 0)
{
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h));
    std::uint8_t last = 0;
    for (auto &p : px) {
        if (runBias > 0 && int(rng() % 10) < runBias) {
            p = last;
            continue;
        }
        p = std::uint8_t(rng() & ((1u << bpp) - 1));
        last = p;
    }
    return px;
}

std::vector<std::uint8_t> decode(const std::vector<std::uint8_t> &data, int w, int h, bool interlaced, std::size_t *endPos = nullptr)
{
    std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h), 0xEE);
    ByteStream s{data.data(), data.size(), 0};
    GifLzwDecode(s, h, w, interlaced, out.data(), out.size());
    if (endPos)
        *endPos = s.pos;
    return out;
}

// Writes GIF codes least significant bit first and wraps them in sub-blocks, following the code
// width a decoder uses (it grows when the next free code reaches the limit).
class GifCodeWriter {
public:
    explicit GifCodeWriter(int m) : m_(m) { reset(); }
    void reset()
    {
        width_ = m_ + 1;
        nextFree_ = (1 << m_) + 2;
        afterClear_ = true;
    }
    void clear()
    {
        put(1 << m_);
        reset();
    }
    // A code the decoder takes as a new table entry (any code but the first after a clear).
    void code(int c)
    {
        put(c);
        if (afterClear_) {
            afterClear_ = false;
            return;
        }
        if (nextFree_ < 4096)
            ++nextFree_;
        if (nextFree_ >= (1 << width_) && width_ < 12)
            ++width_;
    }
    void end() { put((1 << m_) + 1); }
    int nextFree() const { return nextFree_; }
    std::vector<std::uint8_t> finish()
    {
        if (bits_ > 0)
            bytes_.push_back(std::uint8_t(accum_ & 0xFF));
        std::vector<std::uint8_t> out{std::uint8_t(m_)};
        for (std::size_t i = 0; i < bytes_.size(); i += 255) {
            const std::size_t n = std::min<std::size_t>(255, bytes_.size() - i);
            out.push_back(std::uint8_t(n));
            out.insert(out.end(), bytes_.begin() + std::ptrdiff_t(i), bytes_.begin() + std::ptrdiff_t(i + n));
        }
        out.push_back(0);
        return out;
    }

private:
    void put(int c)
    {
        accum_ |= std::uint64_t(c) << bits_;
        bits_ += width_;
        while (bits_ >= 8) {
            bytes_.push_back(std::uint8_t(accum_ & 0xFF));
            accum_ >>= 8;
            bits_ -= 8;
        }
    }
    int m_;
    int width_ = 0;
    int nextFree_ = 0;
    bool afterClear_ = true;
    std::uint64_t accum_ = 0;
    int bits_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace

TEST(GifLzw, RoundTripsEveryDepthAndShape)
{
    struct Case {
        int w, h, bpp;
        bool interlaced;
        int runBias;
    };
    const Case cases[] = {
        {1, 1, 1, false, 0},   {1, 1, 8, true, 0},    {7, 3, 2, true, 0},     {10, 10, 3, true, 5},
        {64, 48, 4, false, 8}, {33, 17, 5, true, 0},  {100, 9, 6, false, 3},  {80, 60, 7, true, 0},
        {320, 240, 8, false, 0}, {320, 240, 8, true, 9}, {500, 400, 1, false, 0}, {1, 300, 8, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " bpp " << c.bpp << " interlaced " << c.interlaced);
        const auto px = randomPixels(c.w, c.h, c.bpp, unsigned(c.w * 31 + c.h), c.runBias);
        std::vector<std::uint8_t> coded;
        GifLzwEncode(coded, c.h, c.w, c.interlaced, px.data(), c.bpp);
        std::size_t end = 0;
        EXPECT_EQ(decode(coded, c.w, c.h, c.interlaced, &end), px);
        EXPECT_EQ(end, coded.size()) << "the stream is left after the terminator";
    }
}

TEST(GifLzw, EncoderWritesMinimumCodeSizeAndSubBlocks)
{
    const auto px = randomPixels(300, 200, 8, 7);
    std::vector<std::uint8_t> coded;
    GifLzwEncode(coded, 200, 300, false, px.data(), 8);
    EXPECT_EQ(coded[0], 8);
    std::size_t pos = 1;
    int blocks = 0;
    while (coded[pos] != 0) {
        EXPECT_LE(coded[pos], 254);
        pos += coded[pos] + 1u;
        ++blocks;
    }
    EXPECT_EQ(pos + 1, coded.size()) << "a zero count closes the data";
    EXPECT_GT(blocks, 100);

    std::vector<std::uint8_t> mono;
    const std::uint8_t one[4] = {0, 1, 1, 0};
    GifLzwEncode(mono, 2, 2, false, one, 1);
    EXPECT_EQ(mono[0], 2) << "1-bit images use the minimum code size 2";
}

TEST(GifLzw, EncoderClearsWhenTheTableIsFull)
{
    // Random 8-bit data fill the 4096-entry table quickly; the decoder must see clear codes (and
    // still decode everything).
    const auto px = randomPixels(400, 100, 8, 99);
    std::vector<std::uint8_t> coded;
    GifLzwEncode(coded, 100, 400, false, px.data(), 8);
    EXPECT_EQ(decode(coded, 400, 100, false), px);
}

TEST(GifLzw, RowOrderOfInterlacedImages)
{
    EXPECT_EQ(GifRowOrder(3, true), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(GifRowOrder(10, true), (std::vector<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));
    EXPECT_EQ(GifRowOrder(4, false), (std::vector<int>{0, 1, 2, 3}));

    // Stored row i holds the value of the row it lands on: decoded interlaced, row r holds r.
    const int w = 5, h = 10;
    const std::vector<int> order = GifRowOrder(h, true);
    std::vector<std::uint8_t> stored(std::size_t(w * h));
    for (int i = 0; i < h; ++i)
        std::fill_n(stored.begin() + i * w, w, std::uint8_t(order[std::size_t(i)]));
    std::vector<std::uint8_t> coded;
    GifLzwEncode(coded, h, w, false, stored.data(), 4);
    const auto rows = decode(coded, w, h, true);
    for (int r = 0; r < h; ++r)
        EXPECT_EQ(rows[std::size_t(r * w)], r);
}

TEST(GifLzw, MinimumCodeSizeOutsideTwoToNineIsRefused)
{
    for (int m : {0, 1, 10, 12}) {
        const std::vector<std::uint8_t> data = {std::uint8_t(m), 2, 0x44, 0x01, 0};
        std::size_t end = 99;
        const auto px = decode(data, 2, 2, false, &end);
        EXPECT_EQ(end, 0u) << "stream put back for m = " << m;
        EXPECT_EQ(px, std::vector<std::uint8_t>(4, 0xEE));
    }
    for (int m : {2, 9}) {
        GifCodeWriter w(m);
        w.clear();
        w.code(1);
        w.code(1);
        w.end();
        std::size_t end = 0;
        const auto data = w.finish();
        const auto px = decode(data, 2, 1, false, &end);
        EXPECT_EQ(end, data.size()) << "m = " << m;
        EXPECT_EQ(px, (std::vector<std::uint8_t>{1, 1}));
    }
}

TEST(GifLzw, FullTableNeedsAClearCode)
{
    auto fill = [](GifCodeWriter &w) {
        w.clear();
        w.code(0);
        while (w.nextFree() < 4096)
            w.code(0);
    };
    {
        GifCodeWriter w(8);
        fill(w);
        w.code(0); // not a clear: decoding stops and the stream is put back
        w.end();
        const auto data = w.finish();
        std::size_t end = 99;
        const auto px = decode(data, 100, 10, false, &end);
        EXPECT_EQ(end, 0u);
        EXPECT_EQ(px[0], 0) << "pixels decoded so far stay";
    }
    {
        GifCodeWriter w(8);
        fill(w);
        w.clear();
        w.code(7);
        w.end();
        const auto data = w.finish();
        std::size_t end = 0;
        decode(data, 100, 10, false, &end);
        EXPECT_EQ(end, data.size());
    }
}

TEST(GifLzw, DamagedStreamsStopSafely)
{
    // A code above the next free one: stream put back.
    GifCodeWriter w(2);
    w.clear();
    w.code(1);
    w.code(7); // next free is 6
    const auto data = w.finish();
    std::size_t end = 99;
    const auto px = decode(data, 4, 1, false, &end);
    EXPECT_EQ(end, 0u);
    EXPECT_EQ(px[0], 1);

    // An end code right after a clear while data remain: put back.
    GifCodeWriter e(2);
    e.clear();
    e.end();
    e.code(1);
    e.code(1);
    e.code(1);
    e.code(1);
    const auto data2 = e.finish();
    decode(data2, 4, 1, false, &end);
    EXPECT_EQ(end, 0u);

    // Data that end without an end code simply end the image.
    std::vector<std::uint8_t> coded;
    const auto full = randomPixels(50, 50, 8, 3);
    GifLzwEncode(coded, 50, 50, false, full.data(), 8);
    std::vector<std::uint8_t> cut(coded.begin(), coded.begin() + 200);
    const auto part = decode(cut, 50, 50, false, &end);
    EXPECT_EQ(end, cut.size());
    EXPECT_TRUE(std::equal(part.begin(), part.begin() + 100, full.begin()));
}

TEST(GifContainer, ReadsWhatItWrites)
{
    const std::vector<std::uint32_t> palette = {0xFF000000, 0xFFFF0000, 0xFF00FF00};
    const std::vector<std::uint8_t> px = {0, 1, 2, 2, 1, 0};
    const auto file = WriteGif(3, 2, palette, px.data(), 2, true);
    GifFile gif;
    QString error;
    ASSERT_TRUE(ReadGif(file.data(), file.size(), gif, &error)) << error.toStdString();
    ASSERT_EQ(gif.frames.size(), 1u);
    EXPECT_EQ(gif.screenWidth, 3);
    EXPECT_EQ(gif.frames[0].pixels, px);
    EXPECT_EQ(gif.frames[0].transparentIndex, 2);
    EXPECT_TRUE(gif.frames[0].interlaced);
    EXPECT_EQ(gif.frames[0].palette.size(), 4u) << "tables are padded to a power of two";

    GifReadOptions small;
    small.maxPixels = 5;
    EXPECT_FALSE(ReadGif(file.data(), file.size(), gif, &error, small));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ReadGif(file.data(), 10, gif, &error));
}

TEST(GifContainer, LocalColourTablesFramesAndTheLogicalScreen)
{
    // A 4 x 3 screen with a 2-colour global table; frame 1 (2 x 1 at 1, 1) has a graphic-control
    // extension (transparent index 1, delay 7) and a comment extension before it; frame 2 has a
    // 4-colour local table.
    std::vector<std::uint8_t> f = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 3, 0, 0x80, 0, 0,
                                   0, 0, 0, 255, 255, 255};
    f.insert(f.end(), {0x21, 0xFE, 3, 'h', 'i', '!', 0});
    f.insert(f.end(), {0x21, 0xF9, 4, 0x05, 7, 0, 1, 0});
    f.insert(f.end(), {0x2C, 1, 0, 1, 0, 2, 0, 1, 0, 0x00});
    const std::uint8_t px1[2] = {0, 1};
    GifLzwEncode(f, 1, 2, false, px1, 1);
    f.insert(f.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0x81, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    const std::uint8_t px2[1] = {3};
    GifLzwEncode(f, 1, 1, false, px2, 2);
    f.push_back(0x3B);

    GifFile gif;
    QString error;
    ASSERT_TRUE(ReadGif(f.data(), f.size(), gif, &error)) << error.toStdString();
    ASSERT_EQ(gif.frames.size(), 2u);
    EXPECT_EQ(gif.frames[0].left, 1);
    EXPECT_EQ(gif.frames[0].top, 1);
    EXPECT_EQ(gif.frames[0].transparentIndex, 1);
    EXPECT_EQ(gif.frames[0].delay, 7);
    EXPECT_EQ(gif.frames[0].disposal, 1);
    EXPECT_EQ(gif.frames[1].transparentIndex, -1) << "a graphic-control extension applies to one image";
    ASSERT_EQ(gif.frames[1].palette.size(), 4u);
    EXPECT_EQ(gif.frames[1].palette[3], 0xFF646E78u);
    EXPECT_EQ(gif.frames[1].pixels, std::vector<std::uint8_t>{3});

    GifReadOptions first;
    first.firstFrameOnly = true;
    ASSERT_TRUE(ReadGif(f.data(), f.size(), gif, &error, first));
    EXPECT_EQ(gif.frames.size(), 1u);
    int w = 0, h = 0;
    ASSERT_TRUE(ReadGifSize(f.data(), f.size(), w, h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
}
