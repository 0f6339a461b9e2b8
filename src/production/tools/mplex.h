#pragma once
// The multiplexer: joins a video and an audio elementary stream into an MPEG program stream with
// mplex (mjpegtools). mplex does not enforce the VCD/SVCD rules and may exit 0 after a failure,
// so the inputs are checked before and the output after every run. The stream is written under a
// temporary name and renamed when it is checked.
//
// StartMux runs to the end on the calling thread (a worker) and ends in exactly one way: false
// with the reason when the multiplexing cannot start (inputs missing or not fit for the format,
// mplex not on the PATH); OnConvertCompleted(0) after success; OnError(reason, code) once after a
// failure of the running mplex; or, when cancelRequested turned true, no event and
// wasCancelled(). mplex's own lines arrive as OnInfo
// (its INFO lines) and OnDebug (the others); OnProgress reports the start and the end.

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
    // True when the stream was written (OnConvertCompleted(0) has been sent). False with
    // `error` set when it could not start, with `error` empty after OnError or a cancel.
    bool StartMux(const QString &output, QString *error);
    bool wasCancelled() const { return cancelled_; }
    // After OnError (and already inside it): mplex refused the stream because frames of the video
    // would reach the decoder too late ("Frame data under-runs"); a stream that fits the decoder's
    // buffer better may pass.
    bool FrameDataLate() const { return frameDataLate_; }

    std::function<void(int retvalue)> OnConvertCompleted;
    std::function<void(const QString &ErrString, int ErrCode)> OnError;
    std::function<void(const QString &text)> OnInfo;
    std::function<void(const QString &text)> OnDebug;
    std::function<void(qint64 position, qint64 total)> OnProgress;
    std::function<bool()> cancelRequested;

    // What is wrong with the inputs for the format, or empty when they fit.
    static QString CheckInputs(int format, const QString &video, const QString &audio);

private:
    void error(const QString &text, int code);
    // Stills streams: each still shown for one second (see stillstiming.h). False when the
    // file could not be rewritten.
    bool retimeStills(const QString &path, const QString &video);

    QStringList inputs_;
    bool cancelled_ = false;
    bool frameDataLate_ = false;
};

} // namespace vistrola
