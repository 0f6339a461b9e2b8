#include "model/settings.h"

#include "model/appinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace vistrola {

static QSettings storeOf(const QString &program)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quenmark"), program);
}

static QSettings store()
{
    QString program = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                   : QString();
    if (program.isEmpty())
        program = kProgramName;
    return storeOf(program);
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

QString ReadDesktopSetting(const QString &name)
{
    return storeOf(kProgramName).value(name).toString();
}

void WriteDesktopSetting(const QString &name, const QString &value)
{
    QSettings s = storeOf(kProgramName);
    s.setValue(name, value);
}

} // namespace vistrola
