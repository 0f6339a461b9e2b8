#include "production/burn/cuesheet.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace vistrola {

namespace {

// The words of a line; a double-quoted word may hold blanks.
QStringList words(const QString &line)
{
    QStringList out;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i].isSpace())
            ++i;
        if (i >= line.size())
            break;
        if (line[i] == QLatin1Char('"')) {
            const qsizetype end = line.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) {
                out << line.mid(i + 1);
                break;
            }
            out << line.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            qsizetype end = i;
            while (end < line.size() && !line[end].isSpace())
                ++end;
            out << line.mid(i, end - i);
            i = end;
        }
    }
    return out;
}

// "mm:ss:ff" as sectors; -1 when it is not one.
std::int64_t parseMsf(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,3}):(\\d{1,2}):(\\d{1,2})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return -1;
    const int ss = m.captured(2).toInt(), ff = m.captured(3).toInt();
    if (ss >= 60 || ff >= kFramesPerSecond)
        return -1;
    return (std::int64_t(m.captured(1).toInt()) * 60 + ss) * kFramesPerSecond + ff;
}

struct ModeInfo {
    const char *cue;
    const char *toc;
    int size;
};
const ModeInfo kModes[] = {{"MODE2/2352", "MODE2_RAW", 2352}, {"MODE2/2336", "MODE2_FORM_MIX", 2336}};

const ModeInfo *modeOf(const QString &cueMode)
{
    for (const ModeInfo &m : kModes)
        if (cueMode.compare(QLatin1String(m.cue), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

// Block size of a TOC track mode; 0 when unknown.
int tocBlockSize(const QString &mode)
{
    static const struct {
        const char *name;
        int size;
    } sizes[] = {{"AUDIO", 2352},       {"MODE0", 2336},       {"MODE1", 2048},          {"MODE1_RAW", 2352},
                 {"MODE2", 2336},       {"MODE2_FORM1", 2048}, {"MODE2_FORM2", 2324},    {"MODE2_FORM_MIX", 2336},
                 {"MODE2_RAW", 2352}};
    for (const auto &s : sizes)
        if (mode == QLatin1String(s.name))
            return s.size;
    return 0;
}

QString lineError(int line, const QString &what)
{
    return QCoreApplication::translate("Burn", "line %1: %2").arg(line).arg(what);
}

} // namespace

std::int64_t CueTrack::start() const
{
    for (const CueIndex &i : indexes)
        if (i.number == 1)
            return i.sector;
    return -1;
}

std::int64_t CueTrack::dataStart() const
{
    return indexes.empty() ? -1 : indexes.front().sector;
}

QString Msf(std::int64_t sectors)
{
    const std::int64_t ff = sectors % kFramesPerSecond;
    const std::int64_t seconds = sectors / kFramesPerSecond;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(ff, 2, 10, QLatin1Char('0'));
}

bool ParseCueSheet(const QByteArray &bytes, CueSheet *sheet, QString *error)
{
    *sheet = {};
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QStringList lines = QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    int files = 0;
    for (int n = 1; n <= lines.size(); ++n) {
        const QStringList w = words(lines[n - 1]);
        if (w.isEmpty())
            continue;
        const QString key = w[0].toUpper();
        CueTrack *track = sheet->tracks.empty() ? nullptr : &sheet->tracks.back();
        if (key == QLatin1String("REM") || key == QLatin1String("CATALOG") || key == QLatin1String("TITLE")
            || key == QLatin1String("PERFORMER") || key == QLatin1String("SONGWRITER") || key == QLatin1String("ISRC")
            || key == QLatin1String("CDTEXTFILE")) {
            continue;
        }
        if (key == QLatin1String("FILE")) {
            if (++files > 1) {
                *error = lineError(n, QCoreApplication::translate("Burn", "a second FILE; only images in one file can be burnt"));
                return false;
            }
            if (w.size() < 3 || w[1].isEmpty()) {
                *error = lineError(n, QCoreApplication::translate("Burn", "FILE needs a file name and a type"));
                return false;
            }
            if (w[2].toUpper() != QLatin1String("BINARY")) {
                *error = lineError(n, QCoreApplication::translate("Burn", "the file type %1 is not a disc image (BINARY)").arg(w[2]));
                return false;
            }
            sheet->file = w[1];
        } else if (key == QLatin1String("TRACK")) {
            if (files == 0) {
                *error = lineError(n, QCoreApplication::translate("Burn", "TRACK before FILE"));
                return false;
            }
            bool ok = false;
            const int number = w.value(1).toInt(&ok);
            if (w.size() < 3 || !ok || number < 1 || number > 99) {
                *error = lineError(n, QCoreApplication::translate("Burn", "TRACK needs a number from 1 to 99 and a mode"));
                return false;
            }
            const ModeInfo *mode = modeOf(w[2]);
            if (!mode) {
                *error = lineError(n, QCoreApplication::translate("Burn", "track mode %1 is not one of a Video CD (MODE2/2352, MODE2/2336)").arg(w[2]));
                return false;
            }
            CueTrack t;
            t.number = number;
            t.mode = QString::fromLatin1(mode->cue);
            t.sectorSize = mode->size;
            sheet->tracks.push_back(t);
        } else if (key == QLatin1String("FLAGS") || key == QLatin1String("INDEX") || key == QLatin1String("PREGAP")
                   || key == QLatin1String("POSTGAP")) {
            if (!track) {
                *error = lineError(n, QCoreApplication::translate("Burn", "%1 outside a track").arg(key));
                return false;
            }
            if (key == QLatin1String("FLAGS")) {
                for (qsizetype i = 1; i < w.size(); ++i)
                    if (w[i].toUpper() == QLatin1String("DCP"))
                        track->copyPermitted = true;
            } else if (key == QLatin1String("INDEX")) {
                bool ok = false;
                const int number = w.value(1).toInt(&ok);
                const std::int64_t sector = parseMsf(w.value(2));
                if (!ok || number < 0 || number > 99 || sector < 0) {
                    *error = lineError(n, QCoreApplication::translate("Burn", "INDEX needs a number and a time mm:ss:ff"));
                    return false;
                }
                track->indexes.push_back({number, sector});
            } else {
                const std::int64_t length = parseMsf(w.value(1));
                if (length < 0) {
                    *error = lineError(n, QCoreApplication::translate("Burn", "%1 needs a time mm:ss:ff").arg(key));
                    return false;
                }
                (key == QLatin1String("PREGAP") ? track->pregap : track->postgap) = length;
            }
        } else {
            *error = lineError(n, QCoreApplication::translate("Burn", "unknown statement %1").arg(w[0]));
            return false;
        }
    }
    if (files == 0 || sheet->tracks.empty()) {
        *error = QCoreApplication::translate("Burn", "the cue sheet names no file or no track");
        return false;
    }
    return true;
}

QString CheckCueLayout(const CueSheet &sheet, std::int64_t fileBytes)
{
    if (sheet.tracks.empty())
        return QCoreApplication::translate("Burn", "the cue sheet has no track");
    const int size = sheet.tracks.front().sectorSize;
    std::int64_t last = -1;
    int previousNumber = 0;
    for (const CueTrack &t : sheet.tracks) {
        if (t.sectorSize != size)
            return QCoreApplication::translate("Burn", "track %1 has sectors of another size than track 1").arg(t.number);
        if (t.number <= previousNumber)
            return QCoreApplication::translate("Burn", "track %1 comes after track %2").arg(t.number).arg(previousNumber);
        previousNumber = t.number;
        if (t.start() < 0)
            return QCoreApplication::translate("Burn", "track %1 has no INDEX 01").arg(t.number);
        int previousIndex = -1;
        for (const CueIndex &i : t.indexes) {
            if (i.number <= previousIndex || i.sector <= last)
                return QCoreApplication::translate("Burn", "the entries of track %1 do not run forward").arg(t.number);
            previousIndex = i.number;
            last = i.sector;
        }
    }
    if (sheet.tracks.front().dataStart() != 0)
        return QCoreApplication::translate("Burn", "the first track does not begin at the start of the image file");
    if (fileBytes % size != 0)
        return QCoreApplication::translate("Burn", "the image file is %1 bytes, not a whole number of %2-byte sectors: it is cut short or not a disc image")
            .arg(fileBytes)
            .arg(size);
    const std::int64_t sectors = fileBytes / size;
    if (last >= sectors)
        return QCoreApplication::translate("Burn", "the image file holds %1 sectors, but its cue sheet places an entry at sector %2: the file is shorter than the cue sheet says")
            .arg(sectors)
            .arg(last);
    return {};
}

std::int64_t CueDiscSectors(const CueSheet &sheet, std::int64_t fileBytes)
{
    if (sheet.tracks.empty())
        return 0;
    std::int64_t n = fileBytes / sheet.tracks.front().sectorSize;
    for (const CueTrack &t : sheet.tracks)
        n += t.pregap + t.postgap;
    return n;
}

QByteArray CueToToc(const CueSheet &sheet, const QString &dataFile, std::int64_t fileBytes)
{
    QString toc = QStringLiteral("// The disc of a CUE/BIN image, for cdrdao\nCD_ROM_XA\n");
    const std::int64_t fileSectors = sheet.tracks.empty() ? 0 : fileBytes / sheet.tracks.front().sectorSize;
    for (size_t i = 0; i < sheet.tracks.size(); ++i) {
        const CueTrack &t = sheet.tracks[i];
        const ModeInfo *mode = modeOf(t.mode);
        const std::int64_t begin = t.dataStart();
        const std::int64_t end = i + 1 < sheet.tracks.size() ? sheet.tracks[i + 1].dataStart() : fileSectors;
        toc += QStringLiteral("\n// Track %1\nTRACK %2\n").arg(i + 1).arg(QLatin1String(mode->toc));
        if (t.copyPermitted)
            toc += QStringLiteral("COPY\n");
        if (t.pregap > 0)
            toc += QStringLiteral("ZERO %1\n").arg(Msf(t.pregap));
        toc += QStringLiteral("DATAFILE \"%1\" #%2 %3\n").arg(dataFile).arg(begin * mode->size).arg(Msf(end - begin));
        const std::int64_t pregap = t.pregap + (t.start() - begin);
        if (pregap > 0)
            toc += QStringLiteral("START %1\n").arg(Msf(pregap));
        for (const CueIndex &index : t.indexes)
            if (index.number >= 2)
                toc += QStringLiteral("INDEX %1\n").arg(Msf(index.sector - t.start()));
        if (t.postgap > 0)
            toc += QStringLiteral("ZERO %1\n").arg(Msf(t.postgap));
    }
    return toc.toUtf8();
}

bool ReadTocLayout(const QByteArray &bytes, TocLayout *layout, QString *error)
{
    *layout = {};
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    int blockSize = 0;
    const auto length = [&blockSize](const QString &text) -> std::int64_t {
        const std::int64_t msf = parseMsf(text);
        if (msf >= 0)
            return msf * blockSize;
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        return ok && n >= 0 ? n : -1;
    };
    for (int n = 1; n <= lines.size(); ++n) {
        QString line = lines[n - 1];
        if (const qsizetype comment = line.indexOf(QLatin1String("//")); comment >= 0)
            line.truncate(comment);
        const QStringList w = words(line);
        if (w.isEmpty())
            continue;
        const QString key = w[0];
        if (key == QLatin1String("TRACK")) {
            blockSize = tocBlockSize(w.value(1));
            if (blockSize == 0) {
                *error = lineError(n, QCoreApplication::translate("Burn", "unknown track mode %1").arg(w.value(1)));
                return false;
            }
            if (w.size() > 2) // sub-channel data with every block
                blockSize += 96;
            ++layout->tracks;
        } else if (key == QLatin1String("DATAFILE")) {
            if (blockSize == 0 || w.size() < 2) {
                *error = lineError(n, QCoreApplication::translate("Burn", "DATAFILE outside a track or without a file"));
                return false;
            }
            TocPiece piece{w[1], 0, -1};
            qsizetype next = 2;
            if (w.value(next).startsWith(QLatin1Char('#'))) {
                bool ok = false;
                piece.offset = w[next].mid(1).toLongLong(&ok);
                if (!ok || piece.offset < 0) {
                    *error = lineError(n, QCoreApplication::translate("Burn", "bad offset %1").arg(w[next]));
                    return false;
                }
                ++next;
            }
            if (next < w.size() && (piece.bytes = length(w[next])) < 0) {
                *error = lineError(n, QCoreApplication::translate("Burn", "bad length %1").arg(w[next]));
                return false;
            }
            layout->pieces.push_back(piece);
        } else if (key == QLatin1String("ZERO") || key == QLatin1String("PREGAP")) {
            const std::int64_t bytes = blockSize > 0 ? length(w.value(1)) : -1;
            if (bytes < 0) {
                *error = lineError(n, QCoreApplication::translate("Burn", "%1 needs a length inside a track").arg(key));
                return false;
            }
            layout->pieces.push_back({QString(), 0, bytes});
        } else if (key == QLatin1String("FILE") || key == QLatin1String("AUDIOFILE") || key == QLatin1String("SILENCE")
                   || key == QLatin1String("FIFO")) {
            *error = lineError(n, QCoreApplication::translate("Burn", "%1 (audio) is not data of a Video CD").arg(key));
            return false;
        }
        // Session type, flags, START, INDEX and CD-TEXT only describe the data.
    }
    if (layout->tracks == 0 || layout->pieces.empty()) {
        *error = QCoreApplication::translate("Burn", "the TOC file holds no track");
        return false;
    }
    return true;
}

} // namespace vistrola
