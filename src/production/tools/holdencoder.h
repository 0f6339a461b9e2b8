#pragma once
// The moving-video stream of an album, written so that a held photo costs next to nothing to
// encode and shows no pulse (internal to the moving-video encoder).
//
// Everything that moves (transitions, short holds) goes through a libavcodec encode with its
// own rate control; each such encode starts with an I picture. A photo's hold is written apart:
//  - its first two frames still go through the running encode (P or B pictures that refine the
//    transition's last frame into the photo), which then ends;
//  - the photo is coded once more on its own: an I picture at the finest quantiser the
//    decoder's buffer allows (with trellis quantisation for MPEG-1, whose I pictures lose most
//    to their odd-only reconstruction), and for MPEG-1 a P picture that refines it by up to
//    kMaxRefinement;
//  - the I picture, and its refining picture after it, are repeated byte for byte at the start
//    of every group of pictures of the hold, and every other frame is a P picture that repeats
//    its reference exactly.
// So after its first moments a hold shows one unchanging picture, but for the I picture once
// in every group (at most kMaxRefinement worse): no pulse, and nothing left to encode. When the
// open group of pictures leaves too little time for the buffer to fill before the next I
// picture is due, a first I picture made with what the buffer holds then bridges the gap.
//
// The stream keeps the format's rules: every group of pictures starts with an I picture and
// holds at most 15 (PAL) or 18 (NTSC) pictures, the decoder's buffer is modelled over the whole
// stream, each encode is told how full it is when its first picture is decoded, and a repeated I
// picture is only placed where the buffer holds enough for it again (and, before another
// transition, leaves as much again for that transition's first I picture).

#include "production/tools/lavcsegment.h"
#include "production/tools/mpegpictures.h"

#include <QString>

#include <cstdio>
#include <memory>

struct AVFrame;

namespace vistrola {

class HoldEncoder {
public:
    HoldEncoder(const VideoSettings &settings, std::FILE *out);
    ~HoldEncoder();

    // Runs of at least this many equal frames are written as holds.
    int shortestHold() const { return rate_.maxGop; }
    // The next frame, through the running encode (one is started when there is none).
    bool encode(const AVFrame *frame, QString *error);
    // `count` frames of one picture, written as a hold; `last`: nothing follows it.
    bool hold(const AVFrame *frame, int count, bool last, QString *error);
    // Encodes and writes what the running encode still holds.
    bool finish(QString *error);

private:
    bool endSegment(QString *error);
    // Logs the moving encode's settings, once per stream.
    void describeOnce(const LavcSegment &moving);
    bool writeSegmentPictures(QString *error);
    // A held photo: its I picture, at most `bufferBits` in size, and with `refine` a P picture
    // that shows it better (empty when that gains too little).
    struct StillPictures {
        QByteArray intra, refine;
        int intraLambda = 0;
    };
    bool stillPictures(const AVFrame *frame, double bufferBits, bool refine, StillPictures *out, QString *error);
    // Writes a picture shown as frame `display`; a temporal reference >= 0 replaces the
    // picture's own.
    bool writePicture(QByteArray bytes, std::int64_t display, int temporalReference, bool closedGop,
                      QString *error);
    bool writeRepeat(std::int64_t display, QString *error);
    // A finished picture into the buffer model and the stream.
    bool putPicture(const QByteArray &bytes, QString *error);
    bool put(const QByteArray &bytes, QString *error);
    void note(const QString &text);

    VideoSettings s_;
    RateFigures rate_;
    std::FILE *out_;
    mpegvideo::VbvModel vbv_;
    // Frames of a hold that go through the running encode: the second one already shows the
    // photo at a quality close to its later I picture.
    static constexpr int kLeadIn = 2;
    // How much better than its I picture a held photo may become (the I picture shows once in
    // every group of pictures, so the picture dips by this much for one frame).
    static constexpr double kMaxRefinement = 0.9;
    // A held photo whose I picture at the finest quantiser takes less than this share of its
    // budget is smooth: the transition from it may use quantiser 1 (movingFloor_).
    static constexpr double kSmoothShare = 0.4;
    int movingFloor_ = 2;
    int refill_ = 1; // frames for the buffer to fill enough for a photo's I picture
    int finestLambda_ = 0;
    double repeatBits_ = 0;
    mpegvideo::PictureCoding coding_;
    bool codingKnown_ = false;

    std::unique_ptr<LavcSegment> segment_;
    std::int64_t segmentBase_ = 0; // display number of the running encode's first frame
    std::int64_t nextDisplay_ = 0; // display number of the next frame handed in
    std::int64_t gopBase_ = 0;     // display number of the open group's first picture
    int gopPictures_ = 0;          // pictures written in the open group
    std::int64_t written_ = 0;     // pictures written
    bool described_ = false;
    bool lateNoted_ = false;
};

} // namespace vistrola
