#pragma once
// The album stage of a production run: for every album in turn its video (the frames composed
// and encoded), its music (decoded to CD audio and joined into MPEG audio that covers the video),
// the multiplexed program stream and, for an MPEG export, the copy in the chosen folder. Like
// the menu, image and burn stages it runs on the run's worker thread, reports through the run
// and stops at its cancel flag.

#include <cstdint>

namespace vistrola {

class ProductionRun;
struct FrameView;

class AlbumStage {
public:
    explicit AlbumStage(ProductionRun &run) : run_(run) {}

    // Every album in turn. False when the run stopped (StopRun was called).
    bool Run();

    // The steps of album n, in their order. Each is false when the run is to stop.
    // Its video and music; the multiplexing is requested by the audio step's completion.
    bool RunAlbum(int n);
    bool EncodeAlbum(int n);
    bool PreprocessAudio(int n);
    bool PrepareCdAudio(int n);
    // Multiplexes album n and, on completion, goes on as the multiplexer's completion does:
    // export copy, next album or end of the stage. False when the run stopped.
    bool MuxAlbum(int n);
    // Album n's music made CD audio in the work folder for the video export, which keeps the
    // total bar itself.
    bool PrepareExportMusic(int n);

    // The length of album n's video in whole seconds, which its music covers; EncodeAlbum sets
    // it, the audio steps read it (it may be given for a video made before).
    std::int64_t VideoSeconds() const { return videoSeconds_; }
    void setVideoSeconds(std::int64_t seconds)
    {
        videoSeconds_ = seconds;
        videoLength_ = seconds;
    }

private:
    bool AddFrames(const FrameView &picture, int count);
    bool afterAlbumMuxed(int n);

    ProductionRun &run_;
    int albumIndex_ = 0;
    std::int64_t videoSeconds_ = 0;
    long double videoLength_ = 0; // seconds of the encoded video (the frames added, as played)
    bool muxRequested_ = false;
    // The music is prepared for the video export (PrepareExportMusic).
    bool forVideoExport_ = false;
    // The album is being encoded again to fit the decoder's buffer (see MuxAlbum).
    bool tightFit_ = false;
    // The seed the album's walk started from, so that a second encode of the album shows the
    // same transitions.
    std::uint32_t albumSeed_ = 0;
};

} // namespace vistrola
