/*
 * Test helpers for production tests: they probe and decode media files with libavformat and
 * libavcodec, score luma planes by PSNR, make test tones with the ffmpeg command line and write
 * photo projects built from generated JPEGs. Each libav helper opens the input, reads stream info,
 * opens a decoder, feeds packets while draining frames, flushes with a null packet and then frees
 * everything. A simple frame producer paints flat colours derived from photo file names and blends
 * them for transitions. A display class records every status, progress, step, log and message call
 * under one mutex so tests can inspect them afterwards.
 */
#include "production/prodtestutil.h"

#include "common/testutil.h"
#include "model/project.h"
#include "model/projectfile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

namespace vistrola::test {

// Returns a pointer into streams for the first video entry, or nullptr if there is none; the
// pointer is valid only while streams is left unchanged.
const ProbedStream *Probe::video() const
{
    for (const auto &s : streams)
        if (s.type == QLatin1String("video"))
            return &s;
    return nullptr;
}

const ProbedStream *Probe::audio() const
{
    for (const auto &s : streams)
        if (s.type == QLatin1String("audio"))
            return &s;
    return nullptr;
}

// On any open or stream-info failure the returned Probe keeps ok false; otherwise every stream is
// listed, packets are counted per stream, and audio streams are fully decoded to measure their
// length in samples.
Probe probeFile(const QString &path)
{
    Probe p;
    // This sets libav's log level for the whole process, not just this call.
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext *fmt = nullptr;
    const QByteArray local = QFile::encodeName(path);
    if (avformat_open_input(&fmt, local.constData(), nullptr, nullptr) < 0)
        return p;
    if (avformat_find_stream_info(fmt, nullptr) < 0) {
        avformat_close_input(&fmt);
        return p;
    }
    p.format = QString::fromUtf8(fmt->iformat->name);
    // Indexed by stream index; only audio streams whose decoder opens get a context, so other
    // streams are just counted in the read loop.
    std::vector<AVCodecContext *> decoders(fmt->nb_streams, nullptr);
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        const AVCodecParameters *par = fmt->streams[i]->codecpar;
        ProbedStream s;
        s.codec = QString::fromUtf8(avcodec_get_name(par->codec_id));
        if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
            s.type = QStringLiteral("video");
            s.width = par->width;
            s.height = par->height;
            // A zero avg_frame_rate falls back to r_frame_rate; for example 30000/1001 gives
            // 29.97, and a zero denominator gives fps 0.
            const AVRational r = fmt->streams[i]->avg_frame_rate.num ? fmt->streams[i]->avg_frame_rate
                                                                      : fmt->streams[i]->r_frame_rate;
            s.fps = r.den ? double(r.num) / r.den : 0;
        } else if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
            s.type = QStringLiteral("audio");
            s.sampleRate = par->sample_rate;
            s.channels = par->ch_layout.nb_channels;
            s.bitRate = par->bit_rate;
            const AVCodec *dec = avcodec_find_decoder(par->codec_id);
            if (dec) {
                decoders[i] = avcodec_alloc_context3(dec);
                avcodec_parameters_to_context(decoders[i], par);
                // When opening fails the context is freed and nulled, so the stream is still
                // listed but its seconds are never set.
                if (avcodec_open2(decoders[i], dec, nullptr) < 0)
                    avcodec_free_context(&decoders[i]);
            }
        }
        p.streams.push_back(s);
    }
    AVPacket *pkt = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    std::vector<std::int64_t> samples(fmt->nb_streams, 0);
    while (av_read_frame(fmt, pkt) >= 0) {
        const int i = pkt->stream_index;
        // frames counts packets, not decoded frames, and does so for every stream type.
        p.streams[size_t(i)].frames++;
        if (decoders[size_t(i)] && avcodec_send_packet(decoders[size_t(i)], pkt) >= 0) {
            while (avcodec_receive_frame(decoders[size_t(i)], frame) >= 0)
                samples[size_t(i)] += frame->nb_samples;
        }
        av_packet_unref(pkt);
    }
    for (unsigned i = 0; i < fmt->nb_streams; ++i) {
        if (decoders[i]) {
            // A null packet puts the decoder in drain mode so buffered frames come out; without it
            // the last samples would be missing from the count.
            avcodec_send_packet(decoders[i], nullptr);
            while (avcodec_receive_frame(decoders[i], frame) >= 0)
                samples[i] += frame->nb_samples;
            if (p.streams[i].sampleRate > 0)
                p.streams[i].seconds = double(samples[i]) / p.streams[i].sampleRate;
            avcodec_free_context(&decoders[i]);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avformat_close_input(&fmt);
    // ok only means the file opened; an audio decoder that failed to open leaves its stream
    // without seconds.
    p.ok = true;
    return p;
}

// Decodes the best video stream, keeping each frame's plane 0 rows tightly packed, its picture
// type letter and its time from the stream start; ok turns false on open failure or any decode
// error, but frames decoded so far are kept.
DecodedVideo decodeVideo(const QString &path)
{
    DecodedVideo v;
    AVFormatContext *fmt = nullptr;
    const QByteArray local = QFile::encodeName(path);
    if (avformat_open_input(&fmt, local.constData(), nullptr, nullptr) < 0)
        return v;
    const int stream = avformat_find_stream_info(fmt, nullptr) >= 0
                           ? av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                           : -1;
    const AVCodec *codec = stream >= 0 ? avcodec_find_decoder(fmt->streams[stream]->codecpar->codec_id) : nullptr;
    AVCodecContext *dec = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!dec || avcodec_parameters_to_context(dec, fmt->streams[stream]->codecpar) < 0) {
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        return v;
    }
    // Damage in the stream is an error, not something to conceal. (The strict bitstream checks
    // are left out: they also reject the stuffing libavcodec's own encoder pads pictures with.)
    dec->err_recognition = AV_EF_CRCCHECK | AV_EF_EXPLODE;
    dec->thread_count = 1;
    if (avcodec_open2(dec, codec, nullptr) < 0) {
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        return v;
    }
    const AVRational tb = fmt->streams[stream]->time_base;
    const std::int64_t start = fmt->streams[stream]->start_time;
    bool damaged = false;
    AVPacket *pkt = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Drains every frame ready now; rows are copied one by one because linesize can exceed width,
    // and width and height end up as those of the last frame.
    const auto take = [&] {
        int rc = 0;
        while ((rc = avcodec_receive_frame(dec, frame)) >= 0) {
            v.width = frame->width;
            v.height = frame->height;
            std::vector<std::uint8_t> y(size_t(frame->width) * size_t(frame->height));
            for (int r = 0; r < frame->height; ++r)
                std::memcpy(y.data() + size_t(r) * size_t(frame->width), frame->data[0] + ptrdiff_t(r) * frame->linesize[0],
                            size_t(frame->width));
            v.luma.push_back(std::move(y));
            v.types += QLatin1Char(av_get_picture_type_char(frame->pict_type));
            // Missing pts gives -1; otherwise, for example, pts 3600 with start 0 and time base
            // 1/90000 gives 0.04 seconds.
            v.seconds.push_back(frame->pts == AV_NOPTS_VALUE ? -1.0 : double(frame->pts - (start == AV_NOPTS_VALUE ? 0 : start)) * av_q2d(tb));
        }
        // EAGAIN (needs more input) and EOF (fully drained) end the loop normally; any other code
        // means the decoder hit an error.
        if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF)
            damaged = true;
    };
    while (av_read_frame(fmt, pkt) >= 0) {
        // Packets of other streams are dropped without being decoded.
        if (pkt->stream_index == stream && avcodec_send_packet(dec, pkt) < 0)
            damaged = true;
        av_packet_unref(pkt);
        // Draining after every packet keeps output from piling up in the decoder between sends.
        take();
    }
    // Flushes the decoder so frames it still holds, such as reordered B-frames, are collected.
    avcodec_send_packet(dec, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    v.ok = !damaged;
    return v;
}

// Returns only the first channel as floats; an empty vector means the file or decoder could not be
// opened, and rate is written only once the decoder has opened.
std::vector<float> decodeAudio(const QString &path, int *rate)
{
    std::vector<float> out;
    AVFormatContext *fmt = nullptr;
    const QByteArray local = QFile::encodeName(path);
    if (avformat_open_input(&fmt, local.constData(), nullptr, nullptr) < 0)
        return out;
    const int stream = avformat_find_stream_info(fmt, nullptr) >= 0
                           ? av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0)
                           : -1;
    const AVCodec *codec = stream >= 0 ? avcodec_find_decoder(fmt->streams[stream]->codecpar->codec_id) : nullptr;
    AVCodecContext *dec = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!dec || avcodec_parameters_to_context(dec, fmt->streams[stream]->codecpar) < 0 || avcodec_open2(dec, codec, nullptr) < 0) {
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        return out;
    }
    if (rate)
        *rate = dec->sample_rate;
    AVPacket *pkt = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    const auto take = [&] {
        while (avcodec_receive_frame(dec, frame) >= 0) {
            // Interleaved S16 steps over channels, so for stereo sample 3 reads element 6; planar
            // formats read plane 0. Dividing by 32768 maps -32768 to -1.0, and formats other than
            // S16, S16P and FLTP add nothing.
            for (int i = 0; i < frame->nb_samples; ++i) {
                switch (frame->format) {
                case AV_SAMPLE_FMT_S16P:
                case AV_SAMPLE_FMT_S16:
                    out.push_back(reinterpret_cast<const std::int16_t *>(frame->data[0])[frame->format == AV_SAMPLE_FMT_S16 ? i * frame->ch_layout.nb_channels : i] / 32768.0f);
                    break;
                case AV_SAMPLE_FMT_FLTP:
                    out.push_back(reinterpret_cast<const float *>(frame->data[0])[i]);
                    break;
                default:
                    break;
                }
            }
        }
    };
    while (av_read_frame(fmt, pkt) >= 0) {
        // The send result is ignored here, so unlike decodeVideo a decode error does not show in
        // the output.
        if (pkt->stream_index == stream)
            avcodec_send_packet(dec, pkt);
        av_packet_unref(pkt);
        take();
    }
    avcodec_send_packet(dec, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return out;
}

// Returns 0 for mismatched or empty planes and 99 for identical ones; otherwise
// 10·log10(255²·N/SSE), so every pixel off by 1 gives 48.13 dB.
double lumaPsnr(const std::vector<std::uint8_t> &a, const std::vector<std::uint8_t> &b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    return sum == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 * double(a.size()) / sum);
}

bool makeTone(const QString &path, double seconds, int rate, int channels, const QString &codec)
{
    // Runs ffmpeg from PATH with a 440 Hz lavfi sine source; success needs exit code 0 and a
    // non-empty output file.
    const RunResult r = run(QStringLiteral("ffmpeg"),
                            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                             QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds),
                             QStringLiteral("-ac"), QString::number(channels), QStringLiteral("-c:a"), codec, path});
    return r.exitCode == 0 && QFileInfo(path).size() > 0;
}

// --- ColourFrameProducer ----------------------------------------------------------------------

QString photoProject(const QString &dir, const QList<int> &photosPerAlbum, int delay, const QString &music, QSize size)
{
    // Writes one album per entry of photosPerAlbum; k counts photos across all albums, so file
    // names stay unique and the hue steps 70 degrees per photo, for example k 6 gives 420 % 360 =
    // 60. Music goes only to the first album, and the saved .vsa path is returned.
    Project project;
    int k = 0;
    for (int n = 0; n < photosPerAlbum.size(); ++n) {
        TAlbum *a = project.AddAlbum(QStringLiteral("相册 %1").arg(n + 1));
        for (int i = 0; i < photosPerAlbum[n]; ++i, ++k) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(k * 70 % 360, 180, 200));
            QPainter painter(&img);
            for (int x = 0; x < size.width(); x += 40)
                painter.fillRect(x, (x * 7 + k * 50) % std::max(size.height() - 80, 1), 20, 80, Qt::white);
            painter.end();
            const QString path = dir + QStringLiteral("/p%1.jpg").arg(k);
            img.save(path, "JPEG", 92);
            auto photo = std::make_unique<TPhoto>();
            photo->FileName = path;
            photo->PhotoDelay = delay;
            photo->TransitionSpeed = 10;
            photo->TransitionStyle = QStringLiteral("交叉淡入");
            photo->PhotoText = QStringLiteral("照片 %1").arg(k + 1);
            a->AddPhoto(std::move(photo));
        }
        if (n == 0 && !music.isEmpty())
            a->Musics << music;
    }
    const QString vsa = dir + QStringLiteral("/photos.vsa");
    SaveProject(project, vsa);
    return vsa;
}

int ColourFrameProducer::TransitionFrames(int speed)
{
    // Rounds 100/speed up, so speed 30 gives 3 + 1 = 4 frames.
    return 100 / speed + (100 % speed != 0 ? 1 : 0);
}

bool ColourFrameProducer::AutoSyncFrames(TAlbum &album, bool ntsc, int &S, int &T)
{
    // The rule of synchronised albums, enough to drive the encoder in tests.
    const long double A = album.TotalAudioLength;
    const int n = int(album.Photos.size());
    if (A == 0) {
        album.AutoSynchronize = false;
        return false;
    }
    // n photos and n-1 transitions share A equally; for example A 20 and n 3 give c 4, so d is 100
    // at 25 fps and T = S = 100.
    const long double c = A / (2 * n - 1);
    const int d = int(std::nearbyintl(c * (ntsc ? 29.97L : 25.0L)));
    // Out-of-range d clamps T to 10 or 100 and sets S to 2d - T, keeping S + T at 2d; for a small
    // d, S is at least 1.
    if (d < 10) {
        T = 10;
        S = 2 * d - 10 > 0 ? 2 * d - 10 : 1;
    } else if (d > 100) {
        T = 100;
        S = 2 * d - 100;
    } else {
        T = S = d;
    }
    return true;
}

void ColourFrameProducer::Begin(int width, int height, const FrameShape &)
{
    // Starts with a black frame; the frame shape argument is ignored.
    frame_ = QImage(width, height, QImage::Format_RGB32);
    frame_.fill(Qt::black);
    work_ = frame_;
}

void ColourFrameProducer::SetTransition(const QString &, int step, int)
{
    step_ = step;
}

bool ColourFrameProducer::ComposePhoto(const TAlbum &, const TPhoto &photo, bool, QString *error)
{
    // Tests mark a broken photo by starting its file with BAD; any other readable file counts as a
    // picture, and its contents are never decoded.
    QFile f(photo.FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(photo.FileName);
        return false;
    }
    if (f.read(3) == "BAD") {
        *error = QStringLiteral("%1 is not a picture").arg(photo.FileName);
        return false;
    }
    // Background and centre rectangle colours come from bytes of the file name's hash, so photos
    // with different names usually give different frames.
    const uint h = qHash(QFileInfo(photo.FileName).fileName());
    frame_.fill(QColor(int(h & 0xFF), int((h >> 8) & 0xFF), int((h >> 16) & 0xFF)));
    QPainter p(&frame_);
    p.fillRect(frame_.width() / 4, frame_.height() / 4, frame_.width() / 2, frame_.height() / 2,
               QColor(int((h >> 16) & 0xFF), int(h & 0xFF), 128));
    return true;
}

void ColourFrameProducer::RenderTransition(const std::function<bool(const FrameView &)> &onFrame)
{
    // Blends to_ over from_ at step_ percent increments, clamped at 100; step 30 gives 30, 60, 90
    // and 100, four frames as TransitionFrames(30) predicts. A true return from onFrame stops
    // early.
    for (int p = step_;; p += step_) {
        const int pct = std::min(p, 100);
        work_ = from_.copy();
        QPainter painter(&work_);
        painter.setOpacity(pct / 100.0);
        painter.drawImage(0, 0, to_);
        painter.end();
        if (onFrame(FrameView::of(work_)) || pct >= 100)
            break;
    }
}

FrameProducerFactory ColourFrameProducer::factory()
{
    // Each call of the returned factory makes a fresh producer.
    return [] { return std::make_unique<ColourFrameProducer>(); };
}

// --- RecordingDisplay -------------------------------------------------------------------------

RecordingDisplay::RecordingDisplay()
{
    // Seeds every step with its default text so step() returns something before any setStep call.
    for (int i = 0; i < kStepCount; ++i)
        steps[i].text = DefaultStepText(i);
}

void RecordingDisplay::setStatus(const QString &text)
{
    std::lock_guard<std::mutex> l(mutex);
    statuses << text;
}

void RecordingDisplay::setCurrent(std::int64_t position, std::int64_t maximum)
{
    {
        std::lock_guard<std::mutex> l(mutex);
        current = position;
        currentMax = maximum;
    }
    // The callback runs after the lock is released, so it may call back into this display without
    // deadlocking on the non-recursive mutex.
    if (onCurrent)
        onCurrent(position, maximum);
}

void RecordingDisplay::setTotal(int position)
{
    std::lock_guard<std::mutex> l(mutex);
    // Every total is kept in call order, not just the latest one.
    totals.push_back(position);
}

void RecordingDisplay::setStep(int step, const StepView &view)
{
    std::lock_guard<std::mutex> l(mutex);
    steps[step] = view;
}

StepView RecordingDisplay::step(int step) const
{
    std::lock_guard<std::mutex> l(mutex);
    // Returns a copy taken under the lock, so a caller never sees a half-written StepView.
    return steps[step];
}

void RecordingDisplay::log(const QString &line)
{
    std::lock_guard<std::mutex> l(mutex);
    logs << line;
}

void RecordingDisplay::showMessage(const JobMessage &message)
{
    std::lock_guard<std::mutex> l(mutex);
    messages.push_back(message);
}

} // namespace vistrola::test
