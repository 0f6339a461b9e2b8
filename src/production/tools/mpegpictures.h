#pragma once
// Pieces of an MPEG-1/2 video elementary stream for the encoder that joins the output of
// several libavcodec encodes into one stream and repeats pictures of still photos: finding the
// headers in a coded picture, rewriting the fields that depend on the picture's place in the
// stream (GOP time code, temporal reference, VBV delay), writing a P picture that repeats its
// reference exactly (every macroblock copied, no coefficients), and the decoder buffer (VBV)
// model the joined stream is checked against.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace vistrola::mpegvideo {

constexpr std::uint8_t kPictureStart = 0x00;
constexpr std::uint8_t kSequenceHeader = 0xB3;
constexpr std::uint8_t kExtensionStart = 0xB5;
constexpr std::uint8_t kGopStart = 0xB8;

enum PictureType { kIntra = 1, kPredicted = 2, kBidirectional = 3 };

// Offset of every start code prefix (00 00 01) in `bytes`, with the code byte that follows it.
struct StartCode {
    qsizetype offset = 0;
    std::uint8_t code = 0;
};
std::vector<StartCode> FindStartCodes(const QByteArray &bytes);

struct PictureHeader {
    int temporalReference = 0;
    int type = 0;
    int vbvDelay = 0;
};
// The picture header at `offset` (a picture start code). False when the bytes are too short.
bool ReadPictureHeader(const QByteArray &bytes, qsizetype offset, PictureHeader *header);
void SetTemporalReference(QByteArray &bytes, qsizetype offset, int temporalReference);
void SetVbvDelay(QByteArray &bytes, qsizetype offset, int vbvDelay);

// Rewrites the GOP header at `offset`: its time code (frame `firstFrame` of the stream at
// `framesPerSecond` whole frames a second, no dropped frames) and its closed-GOP flag.
void SetGopHeader(QByteArray &bytes, qsizetype offset, std::int64_t firstFrame, int framesPerSecond, bool closed);

// The fields of an MPEG-2 picture coding extension that a repeated picture copies from the
// stream's other pictures.
struct PictureCoding {
    int intraDcPrecision = 0;
    bool topFieldFirst = false;
    bool qScaleType = false;
    bool progressiveFrame = true;
};
// Reads the picture coding extension that follows the picture header at `pictureOffset`; false
// when there is none (MPEG-1).
bool ReadPictureCoding(const QByteArray &bytes, qsizetype pictureOffset, PictureCoding *coding);

// A P picture that shows its reference picture unchanged: one slice per macroblock row whose
// first and last macroblocks are motion compensated with a zero vector and no coefficients, and
// every macroblock between them skipped (which in a P picture also copies with a zero vector).
// `coding` is used for MPEG-2 only.
QByteArray RepeatPicture(bool mpeg2, int width, int height, int temporalReference, int vbvDelay,
                         const PictureCoding &coding);

// The decoder's video buffer as the encoder sees it: data arrives at `bitsPerFrame` per frame
// period until the buffer is full, and each picture is taken out whole at its decoding time,
// one picture per frame period in stream order.
class VbvModel {
public:
    VbvModel(double bufferBits, double bitsPerFrame, double initialBits)
        : buffer_(bufferBits), perFrame_(bitsPerFrame), fullness_(initialBits)
    {
    }
    // Bits in the buffer when the next picture is decoded.
    double fullness() const { return fullness_; }
    double bufferBits() const { return buffer_; }
    double bitsPerFrame() const { return perFrame_; }
    // Takes out a picture of `bits`; false when it was not all there (an underflow, after which
    // the buffer counts as emptied).
    bool take(double bits);

private:
    double buffer_;
    double perFrame_;
    double fullness_;
};

// Where the copies of a held photo's I picture go among the `frames` frames of a hold (0 = the
// first): the first at `first`, then one every `maxGop` frames, so that every group of pictures
// holds at most `maxGop` of them. Every other frame repeats the picture before it.
std::vector<int> HoldCopyPositions(int frames, int first, int maxGop);

// The fullness to promise an encoder for the I picture that is repeated at `positions` (frame
// offsets from now, in order), so that each copy finds at least that much in `vbv` when it is
// decoded, whatever size up to the promise the picture takes; the frame after each copy takes
// `followBits` (a picture refining it), the others up to `frames` are repeat pictures of
// `repeatBits` each. With `refillAfter`, the buffer must also hold that much again when the
// frame after the last is decoded (the I picture that starts the next transition shows the same
// photo). 0 when no size fits.
double HoldIntraBudget(const VbvModel &vbv, const std::vector<int> &positions, int frames, double repeatBits,
                       double followBits, bool refillAfter);

// True when an I picture of `intraBits` at each of `positions`, each followed by a picture of
// `followBits`, with repeat pictures in the other frames up to `frames`, fits the buffer, and
// (with `refillAfter`) the buffer holds as much as the I picture again after them.
bool HoldPictureFits(const VbvModel &vbv, const std::vector<int> &positions, int frames, double repeatBits,
                     double intraBits, double followBits, bool refillAfter);

} // namespace vistrola::mpegvideo
