#include "model/musiclength.h"

#include "model/wavformat.h"

#include <QFile>

#include <mpg123.h>

#include <mutex>

namespace vistrola {

namespace {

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
    const WavFormat wav = ReadWavFormat(f);
    f.close();
    if (wav.isWave)
        return WavMilliseconds(wav);
    return mp3Length(path);
}

} // namespace vistrola
