#include "production/tools/toollog.h"

namespace vistrola {

ToolLine ParseToolLine(const QString &line)
{
    static const struct {
        const char *tag;
        ToolLine::Level level;
    } tags[] = {
        {"INFO:", ToolLine::Info},
        {"WARN:", ToolLine::Warning},
        {"ERROR:", ToolLine::Error},
        {"DEBUG:", ToolLine::Debug},
    };
    ToolLine r;
    const QString t = line.trimmed();
    r.text = t;
    // The level tag follows a two-character marker ("  ", "++", "**", "--").
    const QString body = t.startsWith(QLatin1String("++")) || t.startsWith(QLatin1String("**"))
                                 || t.startsWith(QLatin1String("--"))
                             ? t.mid(2).trimmed()
                             : t;
    for (const auto &tag : tags) {
        const QLatin1String name(tag.tag);
        if (!body.startsWith(name))
            continue;
        QString rest = body.mid(name.size()).trimmed();
        if (rest.startsWith(QLatin1Char('['))) {
            const int close = rest.indexOf(QLatin1Char(']'));
            if (close > 0) {
                r.tool = rest.mid(1, close - 1);
                rest = rest.mid(close + 1).trimmed();
            }
        }
        r.level = tag.level;
        r.text = rest;
        return r;
    }
    return r;
}

QString MjpegtoolsError(const QString &line)
{
    const ToolLine parsed = ParseToolLine(line);
    return parsed.level == ToolLine::Error ? parsed.text : QString();
}

QStringList LineSplitter::feed(const QByteArray &bytes)
{
    pending_ += bytes;
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < pending_.size(); ++i) {
        const char c = pending_[i];
        if (c != '\n' && c != '\r')
            continue;
        // "\r\n" ends one line, not two; wait for the next byte when "\r" is the last one seen.
        if (c == '\r' && i + 1 == pending_.size())
            break;
        lines << QString::fromUtf8(pending_.constData() + start, i - start);
        if (c == '\r' && pending_[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    pending_.remove(0, start);
    return lines;
}

QStringList LineSplitter::flush()
{
    QStringList lines;
    QByteArray rest = pending_;
    pending_.clear();
    while (rest.endsWith('\r'))
        rest.chop(1);
    if (!rest.isEmpty())
        lines << QString::fromUtf8(rest);
    return lines;
}

} // namespace vistrola
