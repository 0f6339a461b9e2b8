// Still pictures (VCD and SVCD stills, menu pages) with mpeg2enc: the only encoder here that
// writes conforming still streams. It runs as a child process fed YUV4MPEG on standard input.

#include "production/tools/toolprocess.h"
#include "production/tools/toollog.h"
#include "production/tools/videobackend.h"

#include <QFileInfo>

#include <vector>

namespace vistrola {

namespace {

class StillsBackend final : public VideoBackend {
public:
    explicit StillsBackend(const VideoSettings &s) : s_(s), tool_(QStringLiteral("mpeg2enc"), QStringLiteral("mjpegtools")) {}
    ~StillsBackend() override { abort(); }

    bool open(const QString &partPath, QString *error) override;
    bool add(const FrameView &frame, QString *error) override;
    bool repeat(QString *error) override
    {
        return tool_.write(reinterpret_cast<const char *>(frame_.data()), qint64(frame_.size()), error);
    }
    bool close(QString *error) override;
    void abort() override { tool_.stop(); }

private:
    QStringList arguments(const QString &output) const;

    VideoSettings s_;
    ToolProcess tool_;
    std::vector<uint8_t> frame_;
};

QStringList StillsBackend::arguments(const QString &output) const
{
    const EncoderOptions &o = s_.options;
    const bool mpeg1 = s_.format == kFormatVcdStills;
    QStringList a;
    a << QStringLiteral("-v") << QStringLiteral("0") // warnings and errors; "1" prints a dozen lines per frame
      << QStringLiteral("-f") << QString::number(s_.format)
      // The default still size fails in the multiplexer ("Illegal VCD still").
      << QStringLiteral("-T") << QStringLiteral("120")
      << QStringLiteral("-a") << QStringLiteral("2")
      << QStringLiteral("-F") << QString::number(s_.frameRateCode)
      << QStringLiteral("-n") << QString(QLatin1Char(s_.frameRateCode == kFrameRate2997 ? 'n' : 'p'));
    if (o.quantisation() >= 1 && o.quantisation() <= 31)
        a << QStringLiteral("-q") << QString::number(o.quantisation());
    a << QStringLiteral("-Q") << QString::number(std::clamp(o.quantisationReduction(), 0, 4)); // mpeg2enc takes 0..4
    if (o.noiseReduction() != 0)
        a << QStringLiteral("-N") << QStringLiteral("1.0");
    a << QStringLiteral("-I") << QString::number(mpeg1 ? 0 : std::clamp(o.interlaceMode(), 0, 2));
    a << QStringLiteral("-4") << QString::number(std::clamp(o.reduction4x4(), 1, 4));
    a << QStringLiteral("-2") << QString::number(std::clamp(o.reduction2x2(), 1, 4));
    a << QStringLiteral("-o") << output;
    return a;
}

bool StillsBackend::open(const QString &partPath, QString *error)
{
    // mpeg2enc treats "%" in the output name as a pattern: run it in the folder and give it the
    // bare file name, which is ours and has no "%".
    const QFileInfo fi(partPath);
    tool_.setWorkingDirectory(fi.absolutePath());
    tool_.setArguments(arguments(fi.fileName()));
    tool_.cancelRequested = s_.cancelRequested;
    tool_.errorText = MjpegtoolsError;
    tool_.onLine = [this](ToolProcess::Channel, const QString &line) {
        if (!s_.debug)
            return;
        const ToolLine l = ParseToolLine(line);
        // One "Pass2" line per frame: too many to log.
        if (l.text.startsWith(QLatin1String("Pass2")) || l.text.startsWith(QLatin1String("Frame end")))
            return;
        s_.debug(l.text, l.level == ToolLine::Error ? 2 : l.level == ToolLine::Warning ? 1 : 0);
    };
    if (!tool_.start(error))
        return false;
    const bool ntsc = s_.frameRateCode == kFrameRate2997;
    const QByteArray header = QStringLiteral("YUV4MPEG2 W%1 H%2 F%3 Ip A0:0 C420jpeg\n")
                                  .arg(s_.width)
                                  .arg(s_.height)
                                  .arg(ntsc ? QStringLiteral("30000:1001") : QStringLiteral("25:1"))
                                  .toLatin1();
    frame_.resize(6 + size_t(s_.width) * s_.height * 3 / 2);
    std::memcpy(frame_.data(), "FRAME\n", 6);
    return tool_.write(header.constData(), header.size(), error);
}

bool StillsBackend::add(const FrameView &frame, QString *error)
{
    const int w = s_.width, h = s_.height;
    uint8_t *y = frame_.data() + 6;
    uint8_t *const planes[3] = {y, y + size_t(w) * h, y + size_t(w) * h + size_t(w / 2) * (h / 2)};
    const int strides[3] = {w, w / 2, w / 2};
    ConvertToYuv420(frame, planes, strides);
    return tool_.write(reinterpret_cast<const char *>(frame_.data()), qint64(frame_.size()), error);
}

bool StillsBackend::close(QString *error)
{
    const ToolResult r = tool_.finish();
    if (!r.ok())
        *error = r.isCancelled() ? QStringLiteral("cancelled") : r.reason;
    return r.ok();
}

} // namespace

std::unique_ptr<VideoBackend> MakeStillsBackend(const VideoSettings &settings)
{
    return std::make_unique<StillsBackend>(settings);
}

} // namespace vistrola
