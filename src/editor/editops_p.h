#pragma once
// Shared by the operation files: progress in percent over the rows of a pass, and bringing a
// true-colour result back into its source's format.

#include "editor/editimage.h"
#include "model/progress.h"

#include <optional>

namespace vistrola::detail {

// Reports the rows of one pass as percent within [from, to] of the whole operation and tells
// whether to go on. The sink hears a new position only when the percent changes.
class RowProgress {
public:
    RowProgress(ProgressSink *sink, int rows, int from = 0, int to = 100)
        : sink_(sink), rows_(rows > 0 ? rows : 1), from_(from), to_(to)
    {
        if (sink_ && from_ == 0)
            sink_->begin(100);
    }

    // After finishing row y: false once a cancel was asked for.
    bool row(int y)
    {
        if (!sink_)
            return true;
        const int percent = from_ + int(std::int64_t(y + 1) * (to_ - from_) / rows_);
        if (percent != last_) {
            last_ = percent;
            sink_->setPosition(percent);
        }
        return (y & 15) != 15 || !sink_->isCancelled();
    }

    bool cancelled() const { return sink_ && sink_->isCancelled(); }

private:
    ProgressSink *sink_;
    int rows_;
    int from_;
    int to_;
    int last_ = -1;
};

// Passes a later phase's percent on as [from, to] of the whole operation.
class SubProgress : public ProgressSink {
public:
    SubProgress(ProgressSink *outer, int from, int to) : outer_(outer), from_(from), to_(to) {}
    // The sink to hand on: null when there is no outer one.
    ProgressSink *get() { return outer_ ? this : nullptr; }
    void setPosition(std::int64_t p) override { outer_->setPosition(from_ + p * (to_ - from_) / 100); }
    bool isCancelled() override { return outer_->isCancelled(); }

private:
    ProgressSink *outer_;
    int from_;
    int to_;
};

// A true-colour picture made from `source` given back in `format` (the source's own when not
// given): true colour as it is; greys by luminance onto the source's grey table, or the format's
// ramp when it has none of that kind; 16 and 256 colours onto the source's own table when it has
// that format, else the format's fixed palette. No optimisation and no dithering. Null when
// cancelled.
EditImage MatchFormat(const QImage &trueColour, const EditImage &source, std::optional<PixelFormat> format,
                      ProgressSink *progress);

// The picture with its colour table replaced (palette pictures) or with every pixel mapped
// through the three channel tables (true colour; alpha kept). Null when cancelled.
EditImage MapChannels(const EditImage &src, const std::uint8_t *lutR, const std::uint8_t *lutG,
                      const std::uint8_t *lutB, ProgressSink *progress);

} // namespace vistrola::detail
