#include "production/burn/speedlist.h"

#include "production/burn/discwriter.h"

#include <cstdint>

namespace vistrola {

int SpeedDivisor(int mediaProfile)
{
    return mediaProfile >= 4 ? 7 : 1;
}

namespace {

// n with "," between each group of three digits.
QString grouped(std::int64_t n)
{
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

QString SpeedEntryText(int multiple, int acceptedSpeed)
{
    const QString x = multiple < 10 ? QStringLiteral("0%1X ").arg(multiple) : QStringLiteral("%1X ").arg(multiple);
    return x + QLatin1Char('(') + grouped(std::int64_t(acceptedSpeed) * 150) + QStringLiteral("KB/s)");
}

QStringList SpeedList(int mediaProfile, const QList<int> &acceptedSpeeds)
{
    const int d = SpeedDivisor(mediaProfile);
    QStringList list{kMaxSpeedEntry};
    for (int s : acceptedSpeeds) {
        if (s <= 0)
            continue;
        const QString entry = SpeedEntryText(s / d, s);
        if (!list.contains(entry))
            list << entry;
    }
    return list;
}

QStringList SpeedList(const WriterInfo &writer)
{
    return SpeedList(writer.mediaProfile, writer.acceptedSpeeds);
}

int SpeedValue(const QString &entry, int mediaProfile)
{
    if (entry.isEmpty() || entry == kMaxSpeedEntry)
        return 0;
    const qsizetype x = entry.indexOf(QLatin1Char('X'));
    bool ok = false;
    const int multiple = entry.left(x < 0 ? entry.size() : x).trimmed().toInt(&ok);
    if (!ok || multiple <= 0)
        return 0;
    return int(std::uint16_t(multiple * SpeedDivisor(mediaProfile)));
}

QList<int> StandardCdSpeeds(int maxSpeed)
{
    static const int usual[] = {1, 2, 4, 8, 10, 12, 16, 20, 24, 32, 40, 48, 52};
    QList<int> accepted;
    for (int j = maxSpeed; j >= 1; --j) {
        int s = 1;
        for (int u : usual)
            if (u <= j)
                s = u;
        accepted << s;
    }
    return accepted;
}

} // namespace vistrola
