// Project-file reader: any bytes must give a project or an error, never a crash.

#include "model/project.h"
#include "model/projectfile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    vistrola::Project project;
    project.ClearProject();
    (void)vistrola::LoadProjectFrom(project, buffer);
    return 0;
}
