#pragma once
// Pure parsers for what the media tools print, tested on recorded output.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vistrola {

// One stderr line of an mjpegtools program ("   INFO: [mplex] ...", "++ WARN: [mpeg2enc] ...",
// "**ERROR: [mplex] ...", "--DEBUG: [...] ...").
struct ToolLine {
    enum Level { Debug, Info, Warning, Error, Other };
    Level level = Other;
    QString tool; // the name in brackets; empty for Other
    QString text; // the message after "] "; the whole trimmed line for Other
};

ToolLine ParseToolLine(const QString &line);

// The message of an mjpegtools error line ("**ERROR: [mplex] ..."), empty for any other line:
// the reason a failed mpeg2enc or mplex run gives (ToolProcess::errorText).
QString MjpegtoolsError(const QString &line);

// Splits a stream of output bytes into lines ("\n", "\r\n" or a lone "\r" end a line); keeps the
// unfinished tail between calls. Bytes are UTF-8 (invalid sequences are replaced).
class LineSplitter {
public:
    QStringList feed(const QByteArray &bytes);
    // The unfinished last line, if any; empties the splitter.
    QStringList flush();

private:
    QByteArray pending_;
};

} // namespace vistrola
