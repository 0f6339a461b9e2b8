#pragma once
// The write-speed list of the burner settings (cmbSpeed) and the speed an entry stands for.

#include <QList>
#include <QString>
#include <QStringList>

namespace vistrola {

struct WriterInfo;

inline const QString kMaxSpeedEntry = QStringLiteral("Max");

// The divisor of speeds for a medium: 7 for a DVD medium (profile 4 and above), else 1.
int SpeedDivisor(int mediaProfile);

// One entry: the multiple X as "00X " below 10 and "0X " from 10, then the speed s × 150 as
// "(#,##0KB/s)": SpeedEntryText(8, 8) is "08X (1,200KB/s)".
QString SpeedEntryText(int multiple, int acceptedSpeed);

// "Max" followed by one entry per speed the drive accepted (probed from its highest speed down to
// 1, see WriterInfo::acceptedSpeeds), each text once.
QStringList SpeedList(int mediaProfile, const QList<int> &acceptedSpeeds);
QStringList SpeedList(const WriterInfo &writer);

// The WriteSpeed of an entry: 0 for "Max" or an empty text, otherwise the number before the
// first "X" times the medium's divisor, as a 16-bit value.
int SpeedValue(const QString &entry, int mediaProfile);

// The speeds a CD writer takes when asked for maxSpeed, maxSpeed - 1, ... 1: the highest of the
// usual CD writing speeds (1, 2, 4, 8, 10, 12, 16, ... 52) not above the one asked for.
QList<int> StandardCdSpeeds(int maxSpeed);

} // namespace vistrola
