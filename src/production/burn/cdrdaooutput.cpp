#include "production/burn/cdrdaooutput.h"

#include <QRegularExpression>

#include <cmath>

namespace vistrola {

namespace {

bool isMessageLine(const QString &line)
{
    return line.startsWith(QLatin1String("Cdrdao version")) || line.startsWith(QLatin1String("ERROR:"))
           || line.startsWith(QLatin1String("WARNING:")) || line.startsWith(QLatin1String("Usage:"));
}

// The number in "<label> 8467 kB/s".
int kBpsAfter(const QString &line, QLatin1String label)
{
    if (!line.startsWith(label))
        return -1;
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const auto m = number.match(line, label.size());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

QList<ScannedDrive> ParseScanbus(const QStringList &lines)
{
    QList<ScannedDrive> drives;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || isMessageLine(line))
            continue;
        QString device, rest;
        if (const qsizetype colon = line.indexOf(QLatin1String(" : ")); colon > 0) {
            device = line.left(colon).trimmed();
            rest = line.mid(colon + 3);
        } else {
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            if (blank <= 0)
                continue;
            device = line.left(blank);
            rest = line.mid(blank + 1);
        }
        // A drive line always names vendor, model and revision, separated by commas.
        const QStringList parts = rest.split(QLatin1Char(','));
        if (device.isEmpty() || parts.size() < 3)
            continue;
        drives.push_back({device, parts[0].simplified(), parts.mid(1, parts.size() - 2).join(QLatin1Char(',')).simplified(),
                          parts.last().simplified()});
    }
    return drives;
}

DriveInfoReport ParseDriveInfo(const QStringList &lines)
{
    DriveInfoReport r;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        int v;
        if ((v = kBpsAfter(line, QLatin1String("Maximum writing speed:"))) >= 0) {
            r.maxWriteKBps = v;
            r.found = true;
        } else if ((v = kBpsAfter(line, QLatin1String("Current writing speed:"))) >= 0) {
            r.currentWriteKBps = v;
        } else if ((v = kBpsAfter(line, QLatin1String("Maximum reading speed:"))) >= 0) {
            r.maxReadKBps = v;
        } else if ((v = kBpsAfter(line, QLatin1String("Current reading speed:"))) >= 0) {
            r.currentReadKBps = v;
        } else if (line.startsWith(QLatin1String("BurnProof supported:"))) {
            r.burnProof = line.endsWith(QLatin1String("yes"));
        } else if (line.startsWith(QLatin1String("Using driver:"))) {
            r.driver = line.mid(13).trimmed();
        } else if (!isMessageLine(line) && r.identity.isEmpty() && raw.contains(QLatin1String("Rev:"))) {
            // "/dev/sr0: HL-DT-ST DVDRAM GH24NSD1\tRev: LG00"
            const qsizetype colon = raw.indexOf(QLatin1String(": "));
            const qsizetype rev = raw.lastIndexOf(QLatin1String("Rev:"));
            if (colon > 0 && rev > colon) {
                r.identity = raw.mid(colon + 2, rev - colon - 2).simplified();
                r.revision = raw.mid(rev + 4).trimmed();
            }
        }
    }
    return r;
}

int SpeedMultipleOf(int kBps)
{
    return kBps <= 0 ? 0 : int(std::lround(double(kBps) / 176.4));
}

WriteLine ParseWriteLine(const QString &raw)
{
    WriteLine w;
    const QString line = raw.trimmed();
    w.text = line;
    if (line.startsWith(QLatin1String("ERROR:"))) {
        w.kind = WriteLine::Error;
        w.text = line.mid(6).trimmed();
        return w;
    }
    if (line.startsWith(QLatin1String("WARNING:"))) {
        w.kind = WriteLine::Warning;
        w.text = line.mid(8).trimmed();
        return w;
    }
    static const QRegularExpression progress(QStringLiteral("^Wrote (\\d+) of (\\d+) MB"));
    static const QRegularExpression blocks(QStringLiteral("^Wrote (\\d+) blocks"));
    static const QRegularExpression track(QStringLiteral("^Writing track (\\d+)"));
    static const QRegularExpression starting(QStringLiteral("^Starting write.* at speed (\\d+)"));
    if (const auto m = progress.match(line); m.hasMatch()) {
        w.kind = WriteLine::Progress;
        w.doneMB = m.captured(1).toLongLong();
        w.totalMB = m.captured(2).toLongLong();
    } else if (const auto b = blocks.match(line); b.hasMatch()) {
        w.kind = WriteLine::Blocks;
        w.blocks = b.captured(1).toLongLong();
    } else if (const auto t = track.match(line); t.hasMatch()) {
        w.kind = WriteLine::Track;
        w.track = t.captured(1).toInt();
    } else if (const auto s = starting.match(line); s.hasMatch()) {
        w.kind = WriteLine::Starting;
        w.speed = s.captured(1).toInt();
    } else if (line.startsWith(QLatin1String("Writing lead-in"))) {
        w.kind = WriteLine::LeadIn;
    } else if (line.startsWith(QLatin1String("Writing lead-out"))) {
        w.kind = WriteLine::LeadOut;
    } else if (line.endsWith(QLatin1String("finished successfully."))) {
        w.kind = WriteLine::Finished;
    }
    return w;
}

BurnProblem ProblemOf(const QString &text)
{
    const auto has = [&text](const char *s) { return text.contains(QLatin1String(s), Qt::CaseInsensitive); };
    if (has("busy"))
        return BurnProblem::Busy;
    if (has("Unit not ready") || has("Medium not present") || has("No medium"))
        return BurnProblem::NoDisc;
    if (has("not empty") || has("seems to be written"))
        return BurnProblem::NotBlank;
    if (has("exceeds capacity"))
        return BurnProblem::TooSmall;
    if (has("Permission denied") || has("Operation not permitted"))
        return BurnProblem::NoPermission;
    if (has("Unable to open SCSI device") && (has("No such file") || has("No such device")))
        return BurnProblem::NoDevice;
    return BurnProblem::Other;
}

ShowTocReport ParseShowToc(const QStringList &lines)
{
    ShowTocReport r;
    static const QRegularExpression end(QStringLiteral("^END\\*?\\s+\\d+:\\d+:\\d+\\(\\s*(\\d+)\\)"));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("TOC TYPE:"))) {
            r.type = line.mid(9).trimmed();
        } else if (line.startsWith(QLatin1String("TRACK "))) {
            ++r.tracks;
        } else if (const auto m = end.match(line); m.hasMatch()) {
            r.blocks = m.captured(1).toLongLong();
        }
    }
    r.ok = !r.type.isEmpty() && r.tracks > 0 && r.blocks > 0;
    return r;
}

} // namespace vistrola
