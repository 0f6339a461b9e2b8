#include "model/musiclength.h"

#include <QFile>

#include <mpg123.h>

#include <cstring>
#include <mutex>

namespace vistrola {

namespace {

quint32 le32(const char *p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
           | quint32(quint8(p[3])) << 24;
}

// WAV: walk the RIFF chunks for "fmt " (byte rate) and "data" (payload size).
// Returns -1 when the file is not a RIFF/WAVE file, 0 when it is but cannot be measured.
std::int64_t wavLength(QFile &f)
{
    char head[12];
    if (f.read(head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return -1;
    quint32 byteRate = 0;
    qint64 dataSize = -1;
    char chunk[8];
    while (f.read(chunk, 8) == 8) {
        const quint32 size = le32(chunk + 4);
        const qint64 next = f.pos() + size + (size & 1);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || f.read(fmt, 16) != 16)
                return 0;
            byteRate = le32(fmt + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A streaming writer may leave the size at 0 or 0xFFFFFFFF: take what the file holds.
            const qint64 left = f.size() - f.pos();
            dataSize = (size == 0 || size == 0xFFFFFFFFu || size > left) ? left : size;
            break;
        }
        if (!f.seek(next))
            break;
    }
    if (byteRate == 0 || dataSize < 0)
        return 0;
    return dataSize * 1000 / byteRate;
}

std::int64_t mp3Length(const QString &path)
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });

    int err = MPG123_OK;
    mpg123_handle *mh = mpg123_new(nullptr, &err);
    if (!mh)
        return 0;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    std::int64_t ms = 0;
    const QByteArray local = QFile::encodeName(path);
    if (mpg123_open(mh, local.constData()) == MPG123_OK) {
        long rate = 0;
        int channels = 0, encoding = 0;
        // A full scan makes the length exact for variable bit rate files without a Xing header.
        if (mpg123_scan(mh) == MPG123_OK && mpg123_getformat(mh, &rate, &channels, &encoding) == MPG123_OK
            && rate > 0) {
            const off_t samples = mpg123_length(mh);
            if (samples > 0)
                ms = static_cast<std::int64_t>(samples) * 1000 / rate;
        }
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    return ms;
}

} // namespace

std::int64_t MeasureLength(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const std::int64_t wav = wavLength(f);
    f.close();
    if (wav >= 0)
        return wav;
    return mp3Length(path);
}

} // namespace vistrola
