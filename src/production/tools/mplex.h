#pragma once
// The multiplexer: joins a video and an audio elementary stream into an MPEG program stream with
// mplex (mjpegtools). mplex does not enforce the VCD/SVCD rules and may exit 0 after a failure,
// so the inputs are checked before and the output after every run. The stream is written aside
// and takes its name only when it is checked (AsideFile).
//
// StartMux runs to the end on the calling thread (a worker) and returns its one outcome (see
// there). mplex's own lines arrive as OnInfo (its INFO lines) and OnDebug (the others);
// OnProgress reports the start and the end.

#include "production/tools/toolprocess.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vistrola {

class Tmplex {
public:
    void ClearInputs() { inputs_.clear(); }
    void AddInput(const QString &path) { inputs_ << path; }
    int Format = 1;     // 1 VCD, 4 SVCD, 6 VCD stills, 7 SVCD stills
    int MenuSwitch = 0; // kept for the menu stage; the multiplexer does not use it
    // Multiplexes the inputs into `output` and returns how it ended: done, with the stream in
    // place; cancelled once cancelRequested turned true; or failed with the reason, either
    // before mplex ran (`started` false: inputs missing or unfit for the format, mplex not on
    // the PATH) or by mplex or its output (`started` true). Nothing is left under `output` or
    // beside it unless it is done.
    ToolResult StartMux(const QString &output);
    // After a failure: mplex refused the stream because frames of the video would reach the
    // decoder too late ("Frame data under-runs"); a stream that fits the decoder's buffer
    // better may pass.
    bool FrameDataLate() const { return frameDataLate_; }

    std::function<void(const QString &text)> OnInfo;
    std::function<void(const QString &text)> OnDebug;
    std::function<void(qint64 position, qint64 total)> OnProgress;
    std::function<bool()> cancelRequested;

    // What is wrong with the inputs for the format, or empty when they fit.
    static QString CheckInputs(int format, const QString &video, const QString &audio);

private:
    // Stills streams: each still shown for one second (see stillstiming.h). False when the
    // file could not be rewritten.
    bool retimeStills(const QString &path, const QString &video);

    QStringList inputs_;
    bool frameDataLate_ = false;
};

} // namespace vistrola
