#pragma once
// One libavcodec MPEG-1/MPEG-2 encode (internal to the moving-video encoder): the codec set up
// for the disc format and the advanced options, fed frames and giving back coded pictures. The
// album's stream is made of several of these, each starting with the I picture of a held photo;
// each is told how full the decoder's buffer is when its first picture is decoded.

#include "production/tools/videobackend.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace vistrola {

// The rate and buffer figures of a moving-video format, shared by every encode of a stream and
// by the buffer model the joined stream is checked against.
struct RateFigures {
    std::int64_t bitRate = 0;       // average (the sequence header's rate for VCD)
    std::int64_t maxRate = 0;       // the rate data reaches the decoder's buffer at
    std::int64_t minRate = 0;       // equal to maxRate for a constant rate (VCD)
    int bufferBits = 0;             // the buffer the rate control fills (less than the header states)
    int startBits = 0;              // in the buffer when the stream's first picture is decoded
    int maxGop = 0;                 // pictures in a group of pictures
    double framesPerSecond = 25;
    int nominalFramesPerSecond = 25; // for time codes
    double bitsPerFrame() const { return double(maxRate) / framesPerSecond; }
};
RateFigures RateFiguresOf(const VideoSettings &settings);

struct CodedPicture {
    QByteArray bytes;
    std::int64_t pts = 0;         // the frame's number within this encode
    int type = 0;                 // 1 I, 2 P, 3 B
    std::uint64_t lumaError = 0;  // sum of squared luma differences (still photos only)
    int lambda = 0;               // the Lagrange factor it was coded with (FF_QP2LAMBDA units)
};

class LavcSegment {
public:
    explicit LavcSegment(const VideoSettings &settings) : s_(settings) {}
    ~LavcSegment();
    LavcSegment(const LavcSegment &) = delete;
    LavcSegment &operator=(const LavcSegment &) = delete;

    // Opens the codec; `bufferBits` is what the decoder's buffer holds when this encode's first
    // picture is decoded. `still`: a held photo, coded with the quantiser each frame asks for
    // (sendStill) and no B pictures; a picture that does not fit the buffer is coded again,
    // coarser, until it does.
    bool open(double bufferBits, bool still, QString *error);
    // Before open: a still encode's I picture with a flat intra quantiser matrix (the default
    // matrix quantises high frequencies ever more coarsely, which costs detailed photos their
    // texture at the finest quantisers; MPEG-1 only, whose sequence header carries the matrix
    // and every later header without one returns to the default).
    void setFlatIntraMatrix(bool flat) { flatIntra_ = flat; }
    // Before open: the finest quantiser a moving encode may use when the settings name none
    // (2 unless set; 1 where the pictures cannot drain the buffer, higher after a photo whose
    // I picture the buffer held back, see HoldEncoder).
    void setMovingFloor(int q) { movingFloor_ = q; }
    // Encodes `frame` as the next frame; the coded pictures that come out are queued.
    bool send(const AVFrame *frame, QString *error);
    // A still encode's next frame: an I picture (`intra`) or a P picture, with the Lagrange
    // factor `lambda` (FF_QP2LAMBDA units: 118 is quantiser 1).
    bool sendStill(const AVFrame *frame, bool intra, int lambda, QString *error);
    // The Lagrange factor of the finest quantiser the settings allow.
    int finestLambda() const;
    // Encodes the frames still held back (B pictures wait for their reference).
    bool flush(QString *error);
    std::deque<CodedPicture> &pictures() { return pictures_; }
    std::int64_t framesSent() const { return nextPts_; }
    // The settings line for the log.
    QString describe() const;

private:
    void configure(double bufferBits, bool still);
    bool sendFrame(const AVFrame *frame, int type, int lambda, QString *error);
    bool drain(QString *error);

    VideoSettings s_;
    AVCodecContext *ctx_ = nullptr;
    AVPacket *packet_ = nullptr;
    AVFrame *input_ = nullptr;
    std::int64_t nextPts_ = 0;
    bool flatIntra_ = false;
    int movingFloor_ = 2;
    std::deque<CodedPicture> pictures_;
};

} // namespace vistrola
