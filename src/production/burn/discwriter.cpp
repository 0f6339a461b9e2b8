#include "production/burn/discwriter.h"

#include "production/burn/cdrdaowriter.h"
#include "production/burn/filewriter.h"

namespace vistrola {

QString WriterInfo::displayName() const
{
    const QString name = QStringList{vendor, model}.join(QLatin1Char(' ')).simplified();
    return name.isEmpty() ? device : name + QStringLiteral(" (") + device + QLatin1Char(')');
}

std::unique_ptr<DiscWriter> WriterFor(const QString &device)
{
    if (device.startsWith(kFileDevicePrefix))
        return std::make_unique<FileWriter>(device);
    return std::make_unique<CdrdaoWriter>();
}

} // namespace vistrola
