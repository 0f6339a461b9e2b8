#include "cli/troff.h"

#include <QStringList>

namespace vistrola::cli {

QString TroffLine(const QString &text)
{
    QString line;
    line.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            line += QLatin1String("\\e");
        else if (c == QLatin1Char('-'))
            line += QLatin1String("\\-");
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            line += QLatin1Char(' ');
        else
            line += c;
    }
    if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\'')))
        line.prepend(QLatin1String("\\&"));
    return line;
}

QString TroffText(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines << TroffLine(line.trimmed());
    return lines.join(QLatin1String("\n.br\n"));
}

} // namespace vistrola::cli
