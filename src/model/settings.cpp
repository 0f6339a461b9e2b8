#include "model/settings.h"

#include "model/appinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace vistrola {

static QSettings store()
{
    QString program = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                   : QString();
    if (program.isEmpty())
        program = kProgramName;
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quenmark"), program);
}

QString ReadSetting(const QString &name)
{
    return store().value(name).toString();
}

void WriteSetting(const QString &name, const QString &value)
{
    QSettings s = store();
    s.setValue(name, value);
}

} // namespace vistrola
