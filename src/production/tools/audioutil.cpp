#include "production/tools/audioutil.h"

#include "model/numeric.h"
#include "production/tools/asidefile.h"
#include "production/tools/avformatlib.h"
#include "production/tools/avlog.h"

#include <QCoreApplication>
#include <QFile>

#include <twolame.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace vistrola {

namespace {

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void putLe32(unsigned char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// A CD-audio WAV file written as it comes; the sizes in its header are set when it is finished.
class WavWriter {
public:
    ~WavWriter() { discard(); }

    bool open(const QString &path, QString *error)
    {
        path_ = path;
        file_ = std::fopen(QFile::encodeName(path).constData(), "wb");
        if (!file_) {
            *error = QCoreApplication::translate("Tools", "cannot create %1: %2").arg(path, errnoText());
            return false;
        }
        unsigned char h[44] = {};
        header(h, 0);
        return put(h, 44, error);
    }

    bool write(const std::int16_t *samples, int frames, QString *error)
    {
        const size_t bytes = size_t(frames) * kCdChannels * 2;
        if (data_ + bytes > 0xFFFFFFFFull - 36) {
            *error = QCoreApplication::translate("Tools", "the music is too long for a WAV file");
            return false;
        }
        data_ += bytes;
        return put(samples, bytes, error);
    }

    bool finish(QString *error)
    {
        unsigned char h[44];
        header(h, quint32(data_));
        bool ok = std::fseek(file_, 0, SEEK_SET) == 0 && put(h, 44, error) && std::fflush(file_) == 0;
        if (!ok && error->isEmpty())
            *error = QCoreApplication::translate("Tools", "writing %1 failed: %2").arg(path_, errnoText());
        if (std::fclose(file_) != 0 && ok) {
            *error = QCoreApplication::translate("Tools", "writing %1 failed: %2").arg(path_, errnoText());
            ok = false;
        }
        file_ = nullptr;
        return ok;
    }

    void discard()
    {
        if (file_) {
            std::fclose(file_);
            file_ = nullptr;
            QFile::remove(path_);
        }
    }

private:
    static void header(unsigned char *h, quint32 dataSize)
    {
        std::memcpy(h, "RIFF", 4);
        putLe32(h + 4, 36 + dataSize);
        std::memcpy(h + 8, "WAVEfmt ", 8);
        putLe32(h + 16, 16);
        h[20] = 1; // PCM
        h[21] = 0;
        h[22] = kCdChannels;
        h[23] = 0;
        putLe32(h + 24, kCdRate);
        putLe32(h + 28, kCdRate * kCdChannels * 2);
        h[32] = kCdChannels * 2;
        h[33] = 0;
        h[34] = 16;
        h[35] = 0;
        std::memcpy(h + 36, "data", 4);
        putLe32(h + 40, dataSize);
    }

    bool put(const void *p, size_t n, QString *error)
    {
        if (std::fwrite(p, 1, n, file_) != n) {
            *error = QCoreApplication::translate("Tools", "writing %1 failed: %2").arg(path_, errnoText());
            return false;
        }
        return true;
    }

    QString path_;
    std::FILE *file_ = nullptr;
    std::uint64_t data_ = 0;
};

} // namespace

// --- TMp3util ---------------------------------------------------------------------------------

struct TMp3util::Input {
    const AvFormatLib *av = nullptr;
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    int stream = -1;

    ~Input()
    {
        if (codec)
            UnrouteAvLog(codec);
        if (format)
            UnrouteAvLog(format);
        avcodec_free_context(&codec);
        if (av)
            av->avformat_close_input(&format);
    }
};

TMp3util::TMp3util() = default;
TMp3util::~TMp3util() = default;

bool TMp3util::OpenMp3(const QString &path, QString *error)
{
    CloseMp3();
    auto in = std::make_unique<Input>();
    QString why;
    in->av = AvFormat(&why);
    if (!in->av) {
        *error = QCoreApplication::translate("Tools", "cannot open %1: %2").arg(path, why);
        return false;
    }
    const QByteArray local = QFile::encodeName(path);
    int rc = in->av->avformat_open_input(&in->format, local.constData(), nullptr, nullptr);
    if (rc < 0) {
        *error = QCoreApplication::translate("Tools", "cannot open %1: %2").arg(path, AvErrorText(rc));
        return false;
    }
    if (OnDebug)
        RouteAvLog(in->format, [d = OnDebug](const QString &line) { d(line, 1); });
    rc = in->av->avformat_find_stream_info(in->format, nullptr);
    if (rc < 0) {
        *error = QCoreApplication::translate("Tools", "cannot read %1: %2").arg(path, AvErrorText(rc));
        return false;
    }
    const AVCodec *decoder = nullptr;
    in->stream = in->av->av_find_best_stream(in->format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (in->stream < 0 || !decoder) {
        *error = QCoreApplication::translate("Tools", "%1 holds no audio this program can decode").arg(path);
        return false;
    }
    in->codec = avcodec_alloc_context3(decoder);
    if (!in->codec
        || avcodec_parameters_to_context(in->codec, in->format->streams[in->stream]->codecpar) < 0) {
        *error = QCoreApplication::translate("Tools", "out of memory");
        return false;
    }
    if (OnDebug)
        RouteAvLog(in->codec, [d = OnDebug](const QString &line) { d(line, 1); });
    rc = avcodec_open2(in->codec, decoder, nullptr);
    if (rc < 0) {
        *error = QCoreApplication::translate("Tools", "cannot decode %1: %2").arg(path, AvErrorText(rc));
        return false;
    }
    length_ = in->format->duration != AV_NOPTS_VALUE && in->format->duration > 0
                  ? in->format->duration / (AV_TIME_BASE / 1000)
                  : 0;
    position_ = 0;
    path_ = path;
    in_ = std::move(in);
    if (OnDebug)
        OnDebug(QStringLiteral("%1: %2, %3 Hz, %4 channel(s), %5 ms")
                    .arg(path, QString::fromUtf8(decoder->name))
                    .arg(in_->codec->sample_rate)
                    .arg(in_->codec->ch_layout.nb_channels)
                    .arg(length_),
                0);
    return true;
}

void TMp3util::CloseMp3()
{
    in_.reset();
    length_ = 0;
}

OpResult TMp3util::DecodeToWav(const QString &target, int mode, std::int64_t length)
{
    (void)length;
    if (mode != 1)
        return OpResult::failed(QCoreApplication::translate("Tools", "unknown decoding mode %1").arg(mode));
    if (!in_)
        return OpResult::failed(QCoreApplication::translate("Tools", "no music file is open"));
    AVCodecContext *dec = in_->codec;
    position_ = 0;

    AVChannelLayout inLayout;
    if (dec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || dec->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&inLayout, std::max(1, dec->ch_layout.nb_channels));
    else
        av_channel_layout_copy(&inLayout, &dec->ch_layout);
    AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext *swr = nullptr;
    int rc = swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, kCdRate, &inLayout, dec->sample_fmt,
                                 dec->sample_rate, 0, nullptr);
    // A mono recording plays at full level on both channels.
    if (rc >= 0 && inLayout.nb_channels == 1)
        av_opt_set_double(swr, "center_mix_level", 1.0, 0);
    av_channel_layout_uninit(&inLayout);
    if (rc < 0 || swr_init(swr) < 0) {
        swr_free(&swr);
        return OpResult::failed(QCoreApplication::translate("Tools", "cannot convert %1 to 44100 Hz stereo").arg(path_));
    }

    AsideFile output(target);
    WavWriter wav;
    QString error;
    if (!wav.open(output.path(), &error)) {
        swr_free(&swr);
        return OpResult::failed(error);
    }
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    std::vector<std::int16_t> out;
    std::int64_t written = 0; // sample pairs
    std::int64_t reported = -1;
    bool cancelled = false;
    bool failed = false;

    const auto convert = [&](const AVFrame *f) {
        const int inSamples = f ? f->nb_samples : 0;
        const int room = swr_get_out_samples(swr, inSamples);
        if (room <= 0)
            return true;
        out.resize(size_t(room) * kCdChannels);
        uint8_t *dst[1] = {reinterpret_cast<uint8_t *>(out.data())};
        const int got = swr_convert(swr, dst, room, f ? const_cast<const uint8_t **>(f->extended_data) : nullptr, inSamples);
        if (got < 0) {
            error = QCoreApplication::translate("Tools", "cannot convert %1 to 44100 Hz stereo").arg(path_);
            return false;
        }
        if (got > 0 && !wav.write(out.data(), got, &error))
            return false;
        written += got;
        position_ = written * 1000 / kCdRate;
        if (OnProgress && position_ / 1000 != reported) {
            reported = position_ / 1000;
            OnProgress(position_);
        }
        return true;
    };
    const auto receive = [&]() {
        while (true) {
            const int r = avcodec_receive_frame(dec, frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0) {
                error = QCoreApplication::translate("Tools", "cannot decode %1: %2").arg(path_, AvErrorText(r));
                return false;
            }
            const bool ok = convert(frame);
            av_frame_unref(frame);
            if (!ok)
                return false;
        }
    };

    while (!failed) {
        if (cancelRequested && cancelRequested()) {
            cancelled = true;
            break;
        }
        rc = in_->av->av_read_frame(in_->format, packet);
        if (rc == AVERROR_EOF)
            break;
        if (rc < 0) {
            error = QCoreApplication::translate("Tools", "cannot read %1: %2").arg(path_, AvErrorText(rc));
            failed = true;
            break;
        }
        if (packet->stream_index == in_->stream) {
            rc = avcodec_send_packet(dec, packet);
            // A damaged frame in the middle of a song is skipped, as players do.
            if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_INVALIDDATA) {
                error = QCoreApplication::translate("Tools", "cannot decode %1: %2").arg(path_, AvErrorText(rc));
                failed = true;
            } else if (!receive()) {
                failed = true;
            }
        }
        av_packet_unref(packet);
    }
    if (!failed && !cancelled) {
        avcodec_send_packet(dec, nullptr);
        failed = !receive() || !convert(nullptr);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    swr_free(&swr);

    if (cancelled || failed) {
        wav.discard();
        return cancelled ? OpResult::cancelled() : OpResult::failed(error);
    }
    if (written == 0) {
        wav.discard();
        return OpResult::failed(QCoreApplication::translate("Tools", "%1 holds no audio").arg(path_));
    }
    if (!wav.finish(&error) || !output.commit(&error))
        return OpResult::failed(error);
    if (OnDebug)
        OnDebug(QStringLiteral("%1: %2 ms decoded to %3").arg(path_).arg(position_.load()).arg(target), 0);
    return OpResult::done();
}

// --- MP2 --------------------------------------------------------------------------------------

struct Mp2Writer::State {
    twolame_options *opts = nullptr;
    std::FILE *file = nullptr;
    QString path;
    std::vector<unsigned char> buffer;

    ~State()
    {
        if (opts)
            twolame_close(&opts);
        if (file)
            std::fclose(file);
    }
};

Mp2Writer::Mp2Writer() = default;

Mp2Writer::~Mp2Writer()
{
    discard();
}

bool Mp2Writer::open(const QString &path, QString *error)
{
    discard();
    auto s = std::make_unique<State>();
    s->path = path;
    s->opts = twolame_init();
    if (!s->opts) {
        *error = QCoreApplication::translate("Tools", "out of memory");
        return false;
    }
    twolame_set_num_channels(s->opts, kCdChannels);
    twolame_set_in_samplerate(s->opts, kCdRate);
    twolame_set_out_samplerate(s->opts, kCdRate);
    twolame_set_mode(s->opts, TWOLAME_STEREO);
    twolame_set_version(s->opts, TWOLAME_MPEG1);
    twolame_set_bitrate(s->opts, kMp2Kbps);
    // Padding keeps the stream at exactly 224 kbit/s (a frame is 731.4 bytes on average).
    twolame_set_padding(s->opts, TWOLAME_PAD_ALL);
    twolame_set_original(s->opts, 1);
    twolame_set_verbosity(s->opts, 0);
    if (twolame_init_params(s->opts) != 0) {
        *error = QCoreApplication::translate("Tools", "the MP2 encoder refused its settings");
        return false;
    }
    s->file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!s->file) {
        *error = QCoreApplication::translate("Tools", "cannot create %1: %2").arg(path, errnoText());
        return false;
    }
    s_ = std::move(s);
    return true;
}

bool Mp2Writer::write(const std::int16_t *samples, int frames, QString *error)
{
    // Worst case from twolame's documentation: 1.25 x samples + 7200 bytes.
    s_->buffer.resize(size_t(frames) * 5 / 4 + 7200);
    const int n = twolame_encode_buffer_interleaved(s_->opts, samples, frames, s_->buffer.data(), int(s_->buffer.size()));
    if (n < 0) {
        *error = QCoreApplication::translate("Tools", "the MP2 encoder failed (%1)").arg(n);
        return false;
    }
    if (std::fwrite(s_->buffer.data(), 1, size_t(n), s_->file) != size_t(n)) {
        *error = QCoreApplication::translate("Tools", "writing %1 failed: %2").arg(s_->path, errnoText());
        return false;
    }
    return true;
}

bool Mp2Writer::finish(QString *error)
{
    s_->buffer.resize(16384);
    const int n = twolame_encode_flush(s_->opts, s_->buffer.data(), int(s_->buffer.size()));
    bool ok = n >= 0 && std::fwrite(s_->buffer.data(), 1, size_t(n), s_->file) == size_t(n) && std::fflush(s_->file) == 0;
    if (!ok)
        *error = QCoreApplication::translate("Tools", "writing %1 failed: %2").arg(s_->path, errnoText());
    if (std::fclose(s_->file) != 0 && ok) {
        *error = QCoreApplication::translate("Tools", "writing %1 failed: %2").arg(s_->path, errnoText());
        ok = false;
    }
    s_->file = nullptr;
    s_.reset();
    return ok;
}

void Mp2Writer::discard()
{
    if (!s_)
        return;
    const QString path = s_->path;
    s_.reset();
    QFile::remove(path);
}

std::int64_t TMPEGUtil::WavSeconds(const QString &path)
{
    const WavFormat w = ReadWavFormat(path);
    if (!w.valid || w.byteRate <= 0)
        return 0;
    return Round(static_cast<long double>(w.dataSize) / w.byteRate);
}

void FadeOutSamples(std::int16_t *samples, int frames, std::int64_t first, std::int64_t length, std::int64_t fade)
{
    if (length <= 0 || fade <= 0)
        return;
    const std::int64_t start = length - fade;
    for (int i = int(std::max<std::int64_t>(0, std::min<std::int64_t>(frames, start - first))); i < frames; ++i) {
        // A quarter cosine from full level to silence, over the last `fade` sample frames.
        const double x = double(first + i - start) / double(fade);
        const double gain = std::cos(x * 1.5707963267948966);
        samples[2 * i] = std::int16_t(std::lround(samples[2 * i] * gain));
        samples[2 * i + 1] = std::int16_t(std::lround(samples[2 * i + 1] * gain));
    }
}

void TMPEGUtil::fadeOut(std::int16_t *samples, int frames, std::int64_t first) const
{
    FadeOutSamples(samples, frames, first, length_, fade_);
}

bool WavJoin::open(const QStringList &wavs, std::int64_t length, std::int64_t fade, QString *error)
{
    pieces_.clear();
    piece_ = 0;
    inPiece_ = 0;
    file_.reset();
    length_ = length;
    fade_ = fade;
    position_ = 0;
    for (const QString &path : wavs) {
        if (!QFile::exists(path))
            continue;
        const WavFormat w = ReadWavFormat(path);
        if (!w.isCdAudio()) {
            *error = QCoreApplication::translate("Tools", "%1 is not 44100 Hz stereo 16-bit PCM audio").arg(path);
            return false;
        }
        if (w.dataSize >= 4)
            pieces_.push_back({path, w.dataOffset, w.dataSize / 4});
    }
    if (!wavs.isEmpty() && pieces_.empty() && length > 0) {
        *error = QCoreApplication::translate("Tools", "the album's music files hold no audio (0 seconds) to cover the video");
        return false;
    }
    return true;
}

int WavJoin::read(std::int16_t *samples, int frames, QString *error)
{
    const int want = int(std::min<std::int64_t>(frames, length_ - position_));
    if (want <= 0)
        return 0;
    if (pieces_.empty()) {
        std::fill(samples, samples + 2 * want, std::int16_t(0));
    } else {
        int got = 0;
        while (got < want) {
            const Piece &p = pieces_[piece_];
            if (!file_) {
                file_ = std::make_unique<QFile>(p.path);
                if (!file_->open(QIODevice::ReadOnly) || !file_->seek(p.offset + inPiece_ * 4)) {
                    *error = QCoreApplication::translate("Tools", "cannot read %1").arg(p.path);
                    return -1;
                }
            }
            const int n = int(std::min<std::int64_t>(want - got, p.frames - inPiece_));
            const qint64 bytes = qint64(n) * 4;
            if (file_->read(reinterpret_cast<char *>(samples + 2 * got), bytes) != bytes) {
                *error = QCoreApplication::translate("Tools", "cannot read %1").arg(p.path);
                return -1;
            }
            got += n;
            inPiece_ += n;
            if (inPiece_ >= p.frames) {
                // The next file, the list starting again after the last.
                file_.reset();
                inPiece_ = 0;
                piece_ = (piece_ + 1) % pieces_.size();
            }
        }
    }
    FadeOutSamples(samples, want, position_, length_, fade_);
    position_ += want;
    return want;
}

OpResult TMPEGUtil::EncodeMp2(const QString &target)
{
    abort_ = false;
    // Check every input first: an album never gets audio a VCD does not take.
    std::vector<WavFormat> formats;
    std::int64_t total = 0;
    for (const QString &path : wavs_) {
        WavFormat w;
        if (QFile::exists(path)) {
            w = ReadWavFormat(path);
            if (!w.isCdAudio())
                return OpResult::failed(QCoreApplication::translate("Tools", "%1 is not 44100 Hz stereo 16-bit PCM audio").arg(path));
            total += w.dataSize;
        } else if (OnDebug) {
            OnDebug(QStringLiteral("%1 does not exist and is left out").arg(path), 1);
        }
        formats.push_back(w);
    }
    if (total == 0)
        return OpResult::failed(QCoreApplication::translate("Tools", "there is no audio to encode"));
    if (length_ > 0)
        total = std::min<std::int64_t>(total, length_ * 4);
    std::int64_t written = 0; // sample frames

    AsideFile output(target);
    Mp2Writer mp2;
    QString error;
    if (!mp2.open(output.path(), &error))
        return OpResult::failed(error);
    constexpr int kFramesPerRead = 1152 * 64;
    std::vector<std::int16_t> samples(size_t(kFramesPerRead) * kCdChannels);
    std::int64_t done = 0;
    int lastProgress = -1;
    if (OnProgress) {
        lastProgress = 0;
        OnProgress(0);
    }
    for (int i = 0; i < wavs_.size(); ++i) {
        const WavFormat &w = formats[size_t(i)];
        if (!w.valid)
            continue;
        QFile f(wavs_[i]);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(w.dataOffset)) {
            mp2.discard();
            return OpResult::failed(QCoreApplication::translate("Tools", "cannot read %1").arg(wavs_[i]));
        }
        std::int64_t left = w.dataSize - w.dataSize % 4;
        if (length_ > 0)
            left = std::min<std::int64_t>(left, (length_ - written) * 4);
        while (left > 0) {
            const qint64 want = std::min<std::int64_t>(left, qint64(samples.size()) * 2);
            const qint64 got = f.read(reinterpret_cast<char *>(samples.data()), want);
            if (got <= 0 || got % 4) {
                mp2.discard();
                return OpResult::failed(QCoreApplication::translate("Tools", "cannot read %1").arg(wavs_[i]));
            }
            fadeOut(samples.data(), int(got / 4), written);
            written += got / 4;
            if (!mp2.write(samples.data(), int(got / 4), &error)) {
                mp2.discard();
                return OpResult::failed(error);
            }
            left -= got;
            done += got;
            // 100 is kept for the finished file.
            const int progress = int(std::min<std::int64_t>(99, done * 100 / total));
            if (progress != lastProgress && OnProgress) {
                lastProgress = progress;
                OnProgress(progress);
            }
            if (abort_) {
                mp2.discard();
                return OpResult::cancelled();
            }
        }
    }
    if (!mp2.finish(&error) || !output.commit(&error))
        return OpResult::failed(error);
    if (OnDebug)
        OnDebug(QStringLiteral("%1 written from %2 WAV file(s)").arg(target).arg(wavs_.size()), 0);
    if (OnProgress)
        OnProgress(100);
    return abort_ ? OpResult::cancelled() : OpResult::done();
}

OpResult WriteSilentMp2(const QString &target, int seconds)
{
    AsideFile output(target);
    Mp2Writer mp2;
    QString error;
    std::vector<std::int16_t> silence(size_t(kCdRate) * kCdChannels, 0);
    if (!mp2.open(output.path(), &error))
        return OpResult::failed(error);
    for (int s = 0; s < seconds; ++s) {
        if (!mp2.write(silence.data(), kCdRate, &error)) {
            mp2.discard();
            return OpResult::failed(error);
        }
    }
    if (!mp2.finish(&error) || !output.commit(&error))
        return OpResult::failed(error);
    return OpResult::done();
}

} // namespace vistrola
