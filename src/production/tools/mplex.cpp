#include "production/tools/mplex.h"

#include "production/discformat.h"
#include "production/tools/asidefile.h"
#include "production/tools/filecopy.h"
#include "production/tools/audioutil.h"
#include "production/tools/stillstiming.h"
#include "production/tools/streamcheck.h"
#include "production/tools/toollog.h"
#include "production/tools/toolprocess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <functional>

namespace vistrola {

namespace {

QByteArray head(const QString &path, qint64 bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

// The pieces 1, 2, ... mplex wrote, joined in order into `target` (the only piece is renamed).
bool joinPieces(const std::function<QString(int)> &piece, const QString &target, QString *error)
{
    int count = 0;
    while (QFile::exists(piece(count + 1)))
        ++count;
    if (count == 0) {
        *error = QCoreApplication::translate("Tools", "mplex wrote no program stream");
        return false;
    }
    if (count == 1)
        return RenameOver(piece(1), target, error);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("Tools", "cannot write %1: %2").arg(target, out.errorString());
        return false;
    }
    for (int k = 1; k <= count; ++k) {
        QFile in(piece(k));
        if (!in.open(QIODevice::ReadOnly)) {
            *error = QCoreApplication::translate("Tools", "cannot read %1: %2").arg(piece(k), in.errorString());
            return false;
        }
        if (!CopyFileData(in, out, error))
            return false;
    }
    if (!out.flush()) {
        *error = QCoreApplication::translate("Tools", "cannot write %1: %2").arg(target, out.errorString());
        return false;
    }
    return true;
}

} // namespace

QString Tmplex::CheckInputs(int format, const QString &video, const QString &audio)
{
    const VideoStreamInfo v = ScanVideoStream(head(video, 256 * 1024));
    if (!v.valid)
        return QCoreApplication::translate("Tools", "%1 is not an MPEG video stream").arg(video);
    const bool wantMpeg2 = format == kFormatSvcd || format == kFormatSvcdStills;
    if (v.mpeg2 != wantMpeg2)
        return QCoreApplication::translate("Tools", "%1 is %2 video; this format needs %3")
            .arg(video, v.mpeg2 ? QStringLiteral("MPEG-2") : QStringLiteral("MPEG-1"),
                 wantMpeg2 ? QStringLiteral("MPEG-2") : QStringLiteral("MPEG-1"));
    bool sizeOk = false;
    const bool tallOk = v.height == 576 || v.height == 480;
    switch (format) {
    case kFormatVcd: sizeOk = v.width == 352 && (v.height == 288 || v.height == 240); break;
    case kFormatSvcd: sizeOk = v.width == 480 && tallOk; break;
    case kFormatVcdStills: sizeOk = (v.width == 704 && tallOk) || (v.width == 352 && (v.height == 288 || v.height == 240)); break;
    case kFormatSvcdStills: sizeOk = (v.width == 704 || v.width == 480) && tallOk; break;
    default: return QCoreApplication::translate("Tools", "unknown multiplexer format %1").arg(format);
    }
    if (!sizeOk)
        return QCoreApplication::translate("Tools", "%1 is %2x%3, which this format does not take").arg(video).arg(v.width).arg(v.height);

    const AudioStreamInfo a = ScanAudioStream(head(audio, 64 * 1024));
    if (!a.valid || a.version != 1 || a.layer != 2)
        return QCoreApplication::translate("Tools", "%1 is not MPEG-1 Layer II audio").arg(audio);
    if (a.sampleRate != kCdRate)
        return QCoreApplication::translate("Tools", "%1 has %2 Hz audio; discs need 44100 Hz").arg(audio).arg(a.sampleRate);
    if (format == kFormatVcd && (a.bitrateKbps != kMp2Kbps || a.channels != 2))
        return QCoreApplication::translate("Tools", "%1 is %2 kbit/s %3; a VCD needs 224 kbit/s stereo")
            .arg(audio).arg(a.bitrateKbps).arg(a.channels == 1 ? QCoreApplication::translate("Tools", "mono") : QCoreApplication::translate("Tools", "stereo"));
    return {};
}

bool Tmplex::retimeStills(const QString &path, const QString &video)
{
    // One still per second of a photo's delay, each shown for that second.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray stream = f.readAll();
    const bool ntsc = ScanVideoStream(head(video, 4096)).frameRateCode == kFrameRate2997;
    QString why;
    if (!RetimeStills(stream, 90000, ntsc ? 3003 : 3600, Format == kFormatVcdStills, &why)) {
        // mplex's own timing still plays, only slower.
        if (OnDebug)
            OnDebug(QStringLiteral("the stills keep mplex's timing: %1").arg(why));
        return true;
    }
    return f.seek(0) && f.write(stream) == stream.size() && f.resize(stream.size()) && f.flush();
}

ToolResult Tmplex::StartMux(const QString &output)
{
    frameDataLate_ = false;
    if (inputs_.size() != 2)
        return ToolResult::refused(QCoreApplication::translate("Tools", "the multiplexer needs one video and one audio input"));
    const QString video = QFileInfo(inputs_[0]).absoluteFilePath();
    const QString audio = QFileInfo(inputs_[1]).absoluteFilePath();
    for (const QString &in : {video, audio}) {
        if (!QFileInfo::exists(in))
            return ToolResult::refused(QCoreApplication::translate("Tools", "%1 does not exist").arg(in));
    }
    const QString problem = CheckInputs(Format, video, audio);
    if (!problem.isEmpty())
        return ToolResult::refused(problem);
    if (OnProgress)
        OnProgress(0, 1);

    // mplex starts a new output file at every sequence end of a stills stream (one file per SVCD
    // still) and reads "%d" in the output name as the piece number; the pieces are joined into
    // the one album stream. It runs in the output folder with a bare output name of ours, so no
    // "%" of the folder's name is taken as a pattern.
    AsideFile stream(output);
    const QFileInfo aside(stream.path());
    const QString folder = aside.absolutePath() + QLatin1Char('/');
    const QString partName = aside.fileName();
    const auto piece = [&folder, &partName](int k) { return folder + partName + QString::number(k); };
    const auto removePieces = [&piece] {
        for (int k = 1; QFile::exists(piece(k)); ++k)
            QFile::remove(piece(k));
    };
    removePieces();
    const auto piecesGone = qScopeGuard(removePieces);

    ToolProcess tool(QStringLiteral("mplex"), QStringLiteral("mjpegtools"));
    tool.setWorkingDirectory(folder);
    QStringList arguments = {QStringLiteral("-v"), QStringLiteral("1"), QStringLiteral("-f"), QString::number(Format)};
    // One file for the whole stills album, with one clock (mplex otherwise starts a new file,
    // and its clock again, at every sequence end, which mpeg2enc writes after every still or two).
    if (Format == kFormatSvcdStills)
        arguments << QStringLiteral("-M");
    tool.setArguments(arguments + QStringList{QStringLiteral("-o"), partName + QStringLiteral("%d"), video, audio});
    tool.cancelRequested = cancelRequested;
    tool.errorText = MjpegtoolsError;
    tool.onLine = [this](ToolProcess::Channel, const QString &line) {
        const ToolLine l = ParseToolLine(line);
        if (l.level == ToolLine::Info) {
            if (OnInfo)
                OnInfo(l.text);
        } else if (OnDebug) {
            OnDebug(l.text);
        }
    };
    const ToolResult r = tool.run();
    if (!r.ok()) {
        frameDataLate_ = r.isFailed() && r.reason.contains(QLatin1String("Frame data under-runs"));
        return r;
    }
    QString why;
    if (!joinPieces(piece, stream.path(), &why))
        return ToolResult::failed(why);
    if (!LooksLikeProgramStream(stream.path()))
        return ToolResult::failed(QCoreApplication::translate("Tools", "mplex wrote no program stream"));
    // Every byte of the inputs is in the stream, plus packet headers (VCD stills carry no audio).
    const qint64 least = QFileInfo(video).size() + (Format == kFormatVcdStills ? 0 : QFileInfo(audio).size());
    if (QFileInfo(stream.path()).size() < least)
        return ToolResult::failed(QCoreApplication::translate("Tools", "mplex wrote an incomplete program stream"));
    if ((Format == kFormatVcdStills || Format == kFormatSvcdStills) && !retimeStills(stream.path(), video))
        return ToolResult::failed(QCoreApplication::translate("Tools", "cannot rewrite %1").arg(stream.path()));
    if (!stream.commit(&why))
        return ToolResult::failed(why);
    if (OnProgress)
        OnProgress(1, 1);
    return ToolResult::done();
}

} // namespace vistrola
