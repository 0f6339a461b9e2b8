#include "production/tools/mp4writer.h"

#include "production/tools/avformatlib.h"
#include "production/tools/avlog.h"
#include "production/tools/videobackend.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace vistrola {

namespace {
constexpr int kAudioRate = 48000;
constexpr int kChannels = 2;
// Seconds between key pictures: where a player can start or seek to.
constexpr int kKeySeconds = 10;
// Converted pictures (each a YUV picture of the video's size): one the encoder thread works on,
// one the caller converts. Work items of any kind: a repeated picture costs a few hundred bytes,
// an audio frame 8 kB.
constexpr int kPictures = 2;
constexpr size_t kItems = 512;
} // namespace

struct Mp4Writer::State {
    const AvFormatLib *av = nullptr;
    // Work for the encoder thread, in the order the caller gave it: a picture (a reference to one
    // of the converted pictures, with its time) or an audio frame.
    struct Item {
        AVFrame *frame = nullptr;
        int slot = -1; // the picture slot, -1 for audio
    };

    AVFormatContext *fmt = nullptr;
    AVCodecContext *video = nullptr;
    AVCodecContext *audio = nullptr;
    AVStream *videoStream = nullptr;
    AVStream *audioStream = nullptr;
    std::array<AVFrame *, kPictures> pictures{};
    int current = -1; // the slot of the last picture converted
    AVPacket *packet = nullptr;
    SwrContext *swr = nullptr;
    AVAudioFifo *fifo = nullptr;
    std::vector<float> left, right;
    std::int64_t frames = 0;
    std::int64_t audioPts = 0; // samples at 48 kHz handed to the audio encoder
    bool fileOpen = false;

    // The encoder thread: it hands pictures and audio to the encoders and writes their packets,
    // while the caller composes and converts the next pictures.
    std::thread encoder;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Item> items;
    std::array<int, kPictures> pending{}; // items of each picture slot not yet encoded
    bool finishing = false;               // no more items: encode what is queued and stop
    bool stopping = false;                // stop now, dropping what is queued
    bool failed = false;
    QString failure;

    ~State()
    {
        stopEncoder(true);
        // The encoders say their last words (libx264's summary) as they are freed: into the log.
        const void *routed[] = {video, video ? video->priv_data : nullptr, audio, fmt};
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        for (AVFrame *&picture : pictures)
            av_frame_free(&picture);
        av_packet_free(&packet);
        swr_free(&swr);
        if (fifo)
            av_audio_fifo_free(fifo);
        if (fmt) {
            if (fileOpen)
                av->avio_closep(&fmt->pb);
            av->avformat_free_context(fmt);
        }
        for (const void *context : routed)
            if (context)
                UnrouteAvLog(context);
    }

    // Every packet the encoder has ready, into the file.
    bool drain(AVCodecContext *ctx, AVStream *stream, QString *error)
    {
        while (true) {
            const int r = avcodec_receive_packet(ctx, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0) {
                *error = QCoreApplication::translate("Tools", "the %1 encoder failed: %2").arg(QString::fromLatin1(ctx->codec->name), AvErrorText(r));
                return false;
            }
            av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int w = av->av_interleaved_write_frame(fmt, packet);
            if (w < 0) {
                *error = QCoreApplication::translate("Tools", "cannot write the MP4 file: %1").arg(AvErrorText(w));
                return false;
            }
        }
    }

    bool send(AVCodecContext *ctx, AVStream *stream, const AVFrame *frame, QString *error)
    {
        const int r = avcodec_send_frame(ctx, frame);
        if (r < 0 && r != AVERROR_EOF) {
            *error = QCoreApplication::translate("Tools", "the %1 encoder failed: %2").arg(QString::fromLatin1(ctx->codec->name), AvErrorText(r));
            return false;
        }
        return drain(ctx, stream, error);
    }

    // `n` samples from the queue as one audio frame, to the encoder thread.
    bool encodeSound(int n, QString *error)
    {
        AVFrame *sound = av_frame_alloc();
        if (!sound) {
            *error = QCoreApplication::translate("Tools", "out of memory");
            return false;
        }
        sound->format = AV_SAMPLE_FMT_FLTP;
        sound->sample_rate = kAudioRate;
        av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
        sound->nb_samples = n;
        if (const int r = av_frame_get_buffer(sound, 0); r < 0) {
            av_frame_free(&sound);
            *error = AvErrorText(r);
            return false;
        }
        if (av_audio_fifo_read(fifo, reinterpret_cast<void **>(sound->data), n) != n) {
            av_frame_free(&sound);
            *error = QCoreApplication::translate("Tools", "the audio queue ran short");
            return false;
        }
        sound->pts = audioPts;
        audioPts += n;
        return queue({sound, -1}, error);
    }

    void startEncoder()
    {
        encoder = std::thread([this] { encodeItems(); });
    }

    // Hands an item to the encoder thread; waits while the queue is full. False (and the
    // item freed) when the encoder thread has failed.
    bool queue(Item item, QString *error)
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [this] { return failed || items.size() < kItems; });
        if (failed) {
            guard.unlock();
            av_frame_free(&item.frame);
            *error = failure;
            return false;
        }
        if (item.slot >= 0)
            ++pending[size_t(item.slot)];
        items.push_back(item);
        changed.notify_all();
        return true;
    }

    // Picture slot `slot` once the encoder thread is done with it. False when it has failed.
    bool waitForSlot(int slot, QString *error)
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return failed || pending[size_t(slot)] == 0; });
        if (failed) {
            *error = failure;
            return false;
        }
        return true;
    }

    void encodeItems()
    {
        std::unique_lock<std::mutex> guard(lock);
        while (true) {
            changed.wait(guard, [this] { return stopping || finishing || !items.empty(); });
            if (stopping || items.empty())
                break;
            Item item = items.front();
            items.pop_front();
            const bool skip = failed;
            guard.unlock();
            QString why;
            const bool ok = skip || (item.slot >= 0 ? send(video, videoStream, item.frame, &why)
                                                      : send(audio, audioStream, item.frame, &why));
            av_frame_free(&item.frame);
            guard.lock();
            if (!ok && !failed) {
                failed = true;
                failure = why;
            }
            if (item.slot >= 0)
                --pending[size_t(item.slot)];
            changed.notify_all();
        }
        for (Item &item : items)
            av_frame_free(&item.frame);
        items.clear();
        pending.fill(0);
        changed.notify_all();
    }

    // Ends the encoder thread: at once (`drop`), or after it has encoded every item queued.
    // False with the reason when it failed.
    bool stopEncoder(bool drop, QString *error = nullptr)
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            (drop ? stopping : finishing) = true;
            changed.notify_all();
        }
        if (encoder.joinable())
            encoder.join();
        if (failed && error)
            *error = failure;
        return !failed;
    }
};

Mp4Writer::Mp4Writer(const Mp4Settings &settings) : settings_(settings) {}

Mp4Writer::~Mp4Writer() = default;

bool Mp4Writer::isOpen() const
{
    return s_ && s_->fileOpen;
}

std::int64_t Mp4Writer::framesAdded() const
{
    return s_ ? s_->frames : 0;
}

bool Mp4Writer::open(const QString &path, const std::vector<Mp4Chapter> &chapters, QString *error)
{
    abort();
    s_ = std::make_unique<State>();
    State &s = *s_;
    const QByteArray file = path.toUtf8();
    auto fail = [&](const QString &why) {
        *error = why;
        s_.reset();
        return false;
    };
    // `what` is one of the Tools texts marked below.
    auto failCode = [&](const char *what, int code) {
        return fail(QStringLiteral("%1: %2").arg(QCoreApplication::translate("Tools", what), AvErrorText(code)));
    };

    QString why;
    s.av = AvFormat(&why);
    if (!s.av)
        return fail(QStringLiteral("%1: %2").arg(QCoreApplication::translate("Tools", "cannot set up an MP4 file"), why));
    if (const int r = s.av->avformat_alloc_output_context2(&s.fmt, nullptr, "mp4", file.constData()); r < 0 || !s.fmt)
        return failCode(QT_TRANSLATE_NOOP("Tools", "cannot set up an MP4 file"), r);
    if (settings_.log)
        RouteAvLog(s.fmt, settings_.log);

    // Video: H.264 High profile 4:2:0, BT.709, constant frame rate.
    const AVCodec *h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264)
        return fail(QCoreApplication::translate("Tools", "this libavcodec has no libx264 encoder (install libavcodec59 with libx264)"));
    s.video = avcodec_alloc_context3(h264);
    if (!s.video)
        return fail(QCoreApplication::translate("Tools", "out of memory"));
    AVCodecContext *v = s.video;
    v->width = settings_.width;
    v->height = settings_.height;
    v->time_base = AVRational{1, settings_.fps};
    v->framerate = AVRational{settings_.fps, 1};
    v->sample_aspect_ratio = AVRational{1, 1};
    v->pix_fmt = AV_PIX_FMT_YUV420P;
    v->color_primaries = AVCOL_PRI_BT709;
    v->color_trc = AVCOL_TRC_BT709;
    v->colorspace = AVCOL_SPC_BT709;
    v->color_range = AVCOL_RANGE_MPEG;
    v->gop_size = settings_.fps * kKeySeconds;
    // One frame thread per core and one more: the lookahead runs on the calling thread beside
    // the frame composition, and the extra frame thread keeps both cores busy while it does
    // (two cores: 0.93 of the wall time of one per core, same pictures, 15 MB more at 1080p).
    v->thread_count = std::max(1, QThread::idealThreadCount()) + 1;
    if (s.fmt->oformat->flags & AVFMT_GLOBALHEADER)
        v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(v->priv_data, "preset", settings_.preset.toLatin1().constData(), 0);
    av_opt_set(v->priv_data, "profile", "high", 0);
    av_opt_set_double(v->priv_data, "crf", settings_.crf, 0);
    // The lookahead runs on a thread of libx264's own with a buffer of two frames: it then keeps
    // pace beside the frame threads instead of holding up the thread that feeds them (two cores:
    // 0.91 of the wall time of running it on the feeding thread, the same pictures, about 20 MB
    // more at 1080p, where the default buffer would take about 35 MB). Above 1080p its frames
    // would cost about 60 MB more, so there it runs on the feeding thread.
    // A slideshow's motion is a fade or a wipe, never a pan a wide search would find: the
    // diamond search in whole pixels and no sub-partitions of inter blocks spend a fifth less
    // time than veryfast's hexagon search, with held photos as sharp (measured). Without
    // sub-pixel search libx264 keeps no interpolated planes: about 48 MB less at 1080p.
    const bool lookaheadThread = qint64(settings_.width) * settings_.height <= 1920 * 1080;
    av_opt_set(v->priv_data, "x264-params",
               lookaheadThread ? "sync-lookahead=2:me=dia:subme=0:partitions=none"
                               : "sync-lookahead=0:me=dia:subme=0:partitions=none",
               0);
    if (settings_.log) {
        RouteAvLog(v, settings_.log);
        RouteAvLog(v->priv_data, settings_.log);
    }
    if (const int r = avcodec_open2(v, h264, nullptr); r < 0)
        return failCode(QT_TRANSLATE_NOOP("Tools", "cannot start the H.264 encoder"), r);

    // Audio: AAC-LC stereo 48 kHz.
    const AVCodec *aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aac)
        return fail(QCoreApplication::translate("Tools", "this libavcodec has no AAC encoder"));
    s.audio = avcodec_alloc_context3(aac);
    if (!s.audio)
        return fail(QCoreApplication::translate("Tools", "out of memory"));
    AVCodecContext *a = s.audio;
    a->sample_fmt = AV_SAMPLE_FMT_FLTP;
    a->sample_rate = kAudioRate;
    av_channel_layout_default(&a->ch_layout, kChannels);
    a->bit_rate = settings_.audioBitRate;
    a->time_base = AVRational{1, kAudioRate};
    if (s.fmt->oformat->flags & AVFMT_GLOBALHEADER)
        a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (settings_.log)
        RouteAvLog(a, settings_.log);
    if (const int r = avcodec_open2(a, aac, nullptr); r < 0)
        return failCode(QT_TRANSLATE_NOOP("Tools", "cannot start the AAC encoder"), r);

    s.videoStream = s.av->avformat_new_stream(s.fmt, nullptr);
    s.audioStream = s.av->avformat_new_stream(s.fmt, nullptr);
    if (!s.videoStream || !s.audioStream)
        return fail(QCoreApplication::translate("Tools", "out of memory"));
    avcodec_parameters_from_context(s.videoStream->codecpar, v);
    s.videoStream->time_base = v->time_base;
    s.videoStream->avg_frame_rate = v->framerate;
    avcodec_parameters_from_context(s.audioStream->codecpar, a);
    s.audioStream->time_base = a->time_base;

    // Resampling to the encoder's rate and layout, and a queue of whole encoder frames.
    AVChannelLayout inLayout;
    av_channel_layout_default(&inLayout, kChannels);
    if (const int r = swr_alloc_set_opts2(&s.swr, &a->ch_layout, AV_SAMPLE_FMT_FLTP, kAudioRate, &inLayout,
                                          AV_SAMPLE_FMT_S16, settings_.audioRate, 0, nullptr);
        r < 0 || swr_init(s.swr) < 0)
        return fail(QCoreApplication::translate("Tools", "cannot resample %1 Hz audio").arg(settings_.audioRate));
    s.fifo = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, kChannels, 4 * a->frame_size);

    s.packet = av_packet_alloc();
    if (!s.fifo || !s.packet)
        return fail(QCoreApplication::translate("Tools", "out of memory"));
    for (AVFrame *&picture : s.pictures) {
        picture = av_frame_alloc();
        if (!picture)
            return fail(QCoreApplication::translate("Tools", "out of memory"));
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = v->width;
        picture->height = v->height;
        picture->color_primaries = AVCOL_PRI_BT709;
        picture->color_trc = AVCOL_TRC_BT709;
        picture->colorspace = AVCOL_SPC_BT709;
        picture->color_range = AVCOL_RANGE_MPEG;
        picture->sample_aspect_ratio = AVRational{1, 1};
        if (const int r = av_frame_get_buffer(picture, 0); r < 0)
            return failCode(QT_TRANSLATE_NOOP("Tools", "cannot hold a picture"), r);
    }

    // Chapters: their times are known as the albums are written; the muxer reads them at the end.
    for (size_t i = 0; i < chapters.size(); ++i) {
        auto *chapter = static_cast<AVChapter *>(av_mallocz(sizeof(AVChapter)));
        auto **list = static_cast<AVChapter **>(av_realloc_array(s.fmt->chapters, s.fmt->nb_chapters + 1, sizeof(AVChapter *)));
        if (!chapter || !list) {
            av_free(chapter);
            return fail(QCoreApplication::translate("Tools", "out of memory"));
        }
        s.fmt->chapters = list;
        chapter->id = std::int64_t(i);
        chapter->time_base = AVRational{1, settings_.fps};
        chapter->start = chapters[i].first;
        chapter->end = chapters[i].end;
        av_dict_set(&chapter->metadata, "title", chapters[i].title.toUtf8().constData(), 0);
        s.fmt->chapters[s.fmt->nb_chapters++] = chapter;
    }

    if (const int r = s.av->avio_open(&s.fmt->pb, file.constData(), AVIO_FLAG_WRITE); r < 0)
        return fail(QCoreApplication::translate("Tools", "cannot write %1: %2").arg(path, AvErrorText(r)));
    s.fileOpen = true;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int r = s.av->avformat_write_header(s.fmt, &options);
    av_dict_free(&options);
    if (r < 0)
        return failCode(QT_TRANSLATE_NOOP("Tools", "cannot write the MP4 header"), r);
    s.startEncoder();
    return true;
}

bool Mp4Writer::addFrame(const FrameView &picture, QString *error)
{
    if (!isOpen()) {
        *error = QCoreApplication::translate("Tools", "the MP4 file is not open");
        return false;
    }
    State &s = *s_;
    if (picture.width != settings_.width || picture.height != settings_.height || picture.isNull()) {
        *error = QCoreApplication::translate("Tools", "a %1 x %2 picture for a %3 x %4 video")
                     .arg(picture.width)
                     .arg(picture.height)
                     .arg(settings_.width)
                     .arg(settings_.height);
        return false;
    }
    // The next slot, once the encoder thread has handed its last picture on; libavcodec may still
    // hold it (it is then copied first).
    const int slot = (s.current + 1) % kPictures;
    if (!s.waitForSlot(slot, error))
        return false;
    AVFrame *target = s.pictures[size_t(slot)];
    if (const int r = av_frame_make_writable(target); r < 0) {
        *error = AvErrorText(r);
        return false;
    }
    const int strides[3] = {target->linesize[0], target->linesize[1], target->linesize[2]};
    ConvertToYuv420(picture, target->data, strides, YuvMatrix::Bt709);
    s.current = slot;
    return repeatFrame(error);
}

bool Mp4Writer::repeatFrame(QString *error)
{
    if (!isOpen() || s_->current < 0) {
        *error = QCoreApplication::translate("Tools", "no picture to repeat");
        return false;
    }
    State &s = *s_;
    AVFrame *frame = av_frame_clone(s.pictures[size_t(s.current)]);
    if (!frame) {
        *error = QCoreApplication::translate("Tools", "out of memory");
        return false;
    }
    frame->pts = s.frames++;
    return s.queue({frame, s.current}, error);
}

bool Mp4Writer::addAudio(const std::int16_t *samples, int frames, QString *error)
{
    if (!isOpen()) {
        *error = QCoreApplication::translate("Tools", "the MP4 file is not open");
        return false;
    }
    State &s = *s_;
    const int room = swr_get_out_samples(s.swr, frames);
    s.left.resize(size_t(std::max(room, 1)));
    s.right.resize(size_t(std::max(room, 1)));
    uint8_t *out[2] = {reinterpret_cast<uint8_t *>(s.left.data()), reinterpret_cast<uint8_t *>(s.right.data())};
    const uint8_t *in[1] = {reinterpret_cast<const uint8_t *>(samples)};
    const int got = swr_convert(s.swr, out, room, samples ? in : nullptr, frames);
    if (got < 0) {
        *error = QCoreApplication::translate("Tools", "resampling failed: %1").arg(AvErrorText(got));
        return false;
    }
    if (got > 0 && av_audio_fifo_write(s.fifo, reinterpret_cast<void **>(out), got) != got) {
        *error = QCoreApplication::translate("Tools", "out of memory");
        return false;
    }
    const int frameSize = s.audio->frame_size;
    while (av_audio_fifo_size(s.fifo) >= frameSize)
        if (!s.encodeSound(frameSize, error))
            return false;
    return true;
}

void Mp4Writer::setChapter(int index, std::int64_t first, std::int64_t end)
{
    if (!s_ || !s_->fmt || index < 0 || unsigned(index) >= s_->fmt->nb_chapters)
        return;
    s_->fmt->chapters[index]->start = first;
    s_->fmt->chapters[index]->end = end;
}

bool Mp4Writer::close(QString *error)
{
    if (!isOpen()) {
        *error = QCoreApplication::translate("Tools", "the MP4 file is not open");
        return false;
    }
    State &s = *s_;
    auto fail = [&](const QString &why) {
        *error = why;
        abort();
        return false;
    };
    // What the resampler still holds, then the audio made exactly as long as the video.
    if (!addAudio(nullptr, 0, error))
        return fail(*error);
    const std::int64_t target = s.frames * kAudioRate / settings_.fps;
    const std::int64_t have = s.audioPts + av_audio_fifo_size(s.fifo);
    if (have > target) {
        av_audio_fifo_drain(s.fifo, int(std::min<std::int64_t>(have - target, av_audio_fifo_size(s.fifo))));
    } else if (have < target) {
        std::vector<float> silence(size_t(std::min<std::int64_t>(target - have, 1 << 16)), 0.0f);
        for (std::int64_t left = target - have; left > 0;) {
            const int n = int(std::min<std::int64_t>(left, std::int64_t(silence.size())));
            void *planes[2] = {silence.data(), silence.data()};
            if (av_audio_fifo_write(s.fifo, planes, n) != n)
                return fail(QCoreApplication::translate("Tools", "out of memory"));
            left -= n;
        }
    }
    const int frameSize = s.audio->frame_size;
    const bool smallLast = s.audio->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
    while (av_audio_fifo_size(s.fifo) > 0) {
        int n = std::min(av_audio_fifo_size(s.fifo), frameSize);
        if (n < frameSize && !smallLast) {
            // An encoder that takes whole frames only gets the last one filled with silence.
            std::vector<float> silence(size_t(frameSize - n), 0.0f);
            void *planes[2] = {silence.data(), silence.data()};
            av_audio_fifo_write(s.fifo, planes, frameSize - n);
            n = frameSize;
        }
        if (!s.encodeSound(n, error))
            return fail(*error);
    }
    if (!s.stopEncoder(false, error))
        return fail(*error);
    if (!s.send(s.video, s.videoStream, nullptr, error) || !s.send(s.audio, s.audioStream, nullptr, error))
        return fail(*error);
    if (const int r = s.av->av_write_trailer(s.fmt); r < 0)
        return fail(QCoreApplication::translate("Tools", "cannot finish the MP4 file: %1").arg(AvErrorText(r)));
    const int r = s.av->avio_closep(&s.fmt->pb);
    s.fileOpen = false;
    if (r < 0)
        return fail(QCoreApplication::translate("Tools", "cannot write the MP4 file: %1").arg(AvErrorText(r)));
    s_.reset();
    return true;
}

void Mp4Writer::abort()
{
    s_.reset();
}

} // namespace vistrola
