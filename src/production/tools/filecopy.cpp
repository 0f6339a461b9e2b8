#include "production/tools/filecopy.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QFileDevice>

namespace vistrola {

bool CopyFileData(QFileDevice &in, QFileDevice &out, QString *error, const std::function<bool()> &cancelled)
{
    constexpr qint64 kChunk = 1 << 20;
    // An empty read is the end of the file or a read error; the file's error tells them apart.
    QByteArray chunk;
    while (!(chunk = in.read(kChunk)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            *error = QCoreApplication::translate("Tools", "cannot write %1: %2").arg(out.fileName(), out.errorString());
            return false;
        }
        if (cancelled && cancelled()) {
            *error = QStringLiteral("cancelled");
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("Tools", "cannot read %1: %2").arg(in.fileName(), in.errorString());
        return false;
    }
    return true;
}

} // namespace vistrola
