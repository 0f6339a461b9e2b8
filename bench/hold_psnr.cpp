// hold_psnr: picture quality of an encoded album against the frames it was made from.
//
//   build/bin/hold_psnr FRAMES.y4m STREAM [STREAM ...] [--per-frame]
//
// FRAMES.y4m is what `vistrola-make frames` writes; each STREAM (an elementary stream or a
// program stream, ours or another encoder's) is decoded with libavformat/libavcodec and compared
// frame by frame on luma. Frames whose source picture equals its neighbour's are hold frames (a
// photo on screen); the rest are transition frames. For every stream one line: the frames
// compared, hold mean and minimum PSNR, transition mean and minimum, and the largest dip inside
// a hold after its first second (how far a frame falls below the best earlier frame of that
// hold). --per-frame also prints every frame's PSNR and whether it is a hold frame.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

struct Source {
    int width = 0, height = 0;
    double fps = 25;
    std::vector<std::vector<uint8_t>> luma;
    std::vector<QByteArray> digest; // of the whole frame
};

bool readFrames(const char *path, Source &s)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.readLine();
    if (!header.startsWith("YUV4MPEG2"))
        return false;
    for (const QByteArray &t : header.trimmed().split(' ')) {
        if (t.startsWith('W'))
            s.width = t.mid(1).toInt();
        else if (t.startsWith('H'))
            s.height = t.mid(1).toInt();
        else if (t.startsWith('F')) {
            const QList<QByteArray> r = t.mid(1).split(':');
            if (r.size() == 2 && r[1].toDouble() > 0)
                s.fps = r[0].toDouble() / r[1].toDouble();
        }
    }
    const qint64 size = qint64(s.width) * s.height * 3 / 2;
    while (!f.atEnd()) {
        if (!f.readLine().startsWith("FRAME"))
            return false;
        const QByteArray frame = f.read(size);
        if (frame.size() != size)
            return false;
        s.luma.emplace_back(frame.constData(), frame.constData() + qsizetype(s.width) * s.height);
        s.digest.push_back(QCryptographicHash::hash(frame, QCryptographicHash::Md5));
    }
    return true;
}

// Luma of every decoded picture, in display order.
bool decodeLuma(const char *path, int width, int height, std::vector<std::vector<uint8_t>> &out)
{
    AVFormatContext *fmt = nullptr;
    if (avformat_open_input(&fmt, path, nullptr, nullptr) < 0)
        return false;
    avformat_find_stream_info(fmt, nullptr);
    const int vs = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (vs < 0) {
        avformat_close_input(&fmt);
        return false;
    }
    const AVCodec *codec = avcodec_find_decoder(fmt->streams[vs]->codecpar->codec_id);
    AVCodecContext *dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, fmt->streams[vs]->codecpar);
    dec->thread_count = 1;
    if (avcodec_open2(dec, codec, nullptr) < 0) {
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        return false;
    }
    AVPacket *pkt = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    bool ok = true;
    const auto take = [&] {
        while (avcodec_receive_frame(dec, frame) == 0) {
            if (frame->width != width || frame->height != height) {
                ok = false;
                return;
            }
            std::vector<uint8_t> y(size_t(width) * height);
            for (int r = 0; r < height; ++r)
                std::memcpy(y.data() + size_t(r) * width, frame->data[0] + ptrdiff_t(r) * frame->linesize[0], size_t(width));
            out.push_back(std::move(y));
        }
    };
    while (ok && av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == vs)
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
    return ok;
}

double psnr(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    if (sum == 0)
        return 99.0;
    return 10.0 * std::log10(255.0 * 255.0 * double(a.size()) / sum);
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<const char *> streams;
    bool perFrame = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--per-frame") == 0)
            perFrame = true;
        else
            streams.push_back(argv[i]);
    }
    if (argc < 3 || streams.empty()) {
        std::fprintf(stderr, "usage: hold_psnr FRAMES.y4m STREAM [STREAM ...] [--per-frame]\n");
        return 2;
    }
    Source src;
    if (!readFrames(argv[1], src) || src.luma.empty()) {
        std::fprintf(stderr, "hold_psnr: cannot read %s as YUV4MPEG 4:2:0\n", argv[1]);
        return 1;
    }
    const size_t n = src.luma.size();
    // Runs of equal source frames: [first, last] of each hold.
    std::vector<std::pair<size_t, size_t>> holds;
    std::vector<bool> isHold(n, false);
    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j + 1 < n && src.digest[j + 1] == src.digest[i])
            ++j;
        if (j > i) {
            holds.emplace_back(i, j);
            for (size_t k = i; k <= j; ++k)
                isHold[k] = true;
        }
        i = j + 1;
    }
    const size_t oneSecond = size_t(std::lround(src.fps));
    int status = 0;
    for (const char *stream : streams) {
        std::vector<std::vector<uint8_t>> decoded;
        if (!decodeLuma(stream, src.width, src.height, decoded)) {
            std::fprintf(stderr, "hold_psnr: cannot decode %s at %dx%d\n", stream, src.width, src.height);
            status = 1;
            continue;
        }
        const size_t m = std::min(n, decoded.size());
        std::vector<double> p(m);
        double holdSum = 0, holdMin = 1e9, transSum = 0, transMin = 1e9;
        size_t holdCount = 0, transCount = 0;
        for (size_t i = 0; i < m; ++i) {
            p[i] = psnr(src.luma[i], decoded[i]);
            if (isHold[i]) {
                holdSum += p[i];
                holdMin = std::min(holdMin, p[i]);
                ++holdCount;
            } else {
                transSum += p[i];
                transMin = std::min(transMin, p[i]);
                ++transCount;
            }
            if (perFrame)
                std::printf("%zu %.3f %s\n", i, p[i], isHold[i] ? "hold" : "transition");
        }
        double dip = 0;
        for (const auto &[first, last] : holds) {
            double best = -1;
            for (size_t t = first; t <= last && t < m; ++t) {
                if (t >= first + oneSecond && best >= 0)
                    dip = std::max(dip, best - p[t]);
                best = std::max(best, p[t]);
            }
        }
        std::printf("%s: %zu of %zu frames; hold mean %.2f dB min %.2f dB; transition mean %.2f dB min %.2f dB; "
                    "largest dip in a hold after 1 s %.2f dB\n",
                    stream, m, n, holdCount ? holdSum / double(holdCount) : 0.0, holdCount ? holdMin : 0.0,
                    transCount ? transSum / double(transCount) : 0.0, transCount ? transMin : 0.0, dip);
        if (decoded.size() != n)
            status = 1;
    }
    return status;
}
