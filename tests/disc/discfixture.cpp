#include "discfixture.h"

#include "common/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrola::test {

namespace {

QTemporaryDir &streamDir()
{
    static QTemporaryDir dir;
    return dir;
}

bool runTool(const QString &program, const QStringList &args, const QString &stdinFile, QString *error)
{
    QProcess p;
    if (!stdinFile.isEmpty())
        p.setStandardInputFile(stdinFile);
    p.start(program, args);
    if (!p.waitForStarted(30000) || !p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        *error = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ")
                 + QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

bool nonEmpty(const QString &path, QString *error)
{
    if (QFileInfo(path).size() > 0)
        return true;
    *error = path + QStringLiteral(" was not made");
    return false;
}

// One or more stills of the disc's kind (704 wide) multiplexed with silence, as the menu pages and
// stills albums are.
bool makeStills(const QString &dir, const QString &name, int format, bool ntsc, int frames, QString *error)
{
    const QString y4m = dir + name + QStringLiteral(".y4m");
    const QString video = dir + name + (format == 7 ? QStringLiteral(".m2v") : QStringLiteral(".m1v"));
    const QString out = dir + name + QStringLiteral(".mpg");
    const QString size = ntsc ? QStringLiteral("704x480") : QStringLiteral("704x576");
    const QString rate = ntsc ? QStringLiteral("30000/1001") : QStringLiteral("25");
    return runTool(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                    QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=%1:rate=%2").arg(size, rate), QStringLiteral("-frames:v"),
                    QString::number(frames), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-f"),
                    QStringLiteral("yuv4mpegpipe"), y4m},
                   {}, error)
           && runTool(QStringLiteral("mpeg2enc"),
                      {QStringLiteral("-f"), QString::number(format), QStringLiteral("-a"), QStringLiteral("2"),
                       QStringLiteral("-T"), QStringLiteral("120"), QStringLiteral("-v"), QStringLiteral("0"),
                       QStringLiteral("-o"), video},
                      y4m, error)
           && nonEmpty(video, error)
           && runTool(QStringLiteral("mplex"),
                      {QStringLiteral("-f"), QString::number(format), QStringLiteral("-v"), QStringLiteral("0"),
                       QStringLiteral("-o"), out, video, dir + QStringLiteral("silent.mp2")},
                      {}, error)
           && nonEmpty(out, error);
}

bool makeMovie(const QString &dir, const QString &name, int format, bool ntsc, QString *error)
{
    const bool svcd = format == 4;
    const QString size = svcd ? (ntsc ? QStringLiteral("480x480") : QStringLiteral("480x576"))
                              : (ntsc ? QStringLiteral("352x240") : QStringLiteral("352x288"));
    const QString rate = ntsc ? QStringLiteral("30000/1001") : QStringLiteral("25");
    const QString target = (ntsc ? QStringLiteral("ntsc-") : QStringLiteral("pal-"))
                           + (svcd ? QStringLiteral("svcd") : QStringLiteral("vcd"));
    const QString out = dir + name + QStringLiteral(".mpg");
    return runTool(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                    QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=%1:rate=%2").arg(size, rate), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=sample_rate=44100"),
                    QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-t"), QStringLiteral("2"),
                    QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-target"), target,
                    QStringLiteral("-aspect"), QStringLiteral("4:3"), out},
                   {}, error)
           && nonEmpty(out, error);
}

} // namespace

DiscStreams StreamsFor(int format, bool ntsc, QString *error)
{
    static std::map<std::pair<int, bool>, DiscStreams> made;
    const auto key = std::make_pair(format, ntsc);
    if (auto it = made.find(key); it != made.end())
        return it->second;
    const QString dir = streamDir().path() + QLatin1Char('/');
    const QString silent = dir + QStringLiteral("silent.mp2");
    if (!QFileInfo::exists(silent)
        && !runTool(QStringLiteral("ffmpeg"),
                    {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("anullsrc=r=44100:cl=stereo"), QStringLiteral("-t"), QStringLiteral("1"),
                     QStringLiteral("-c:a"), QStringLiteral("mp2"), QStringLiteral("-b:a"), QStringLiteral("224k"), silent},
                    {}, error))
        return {};
    const bool svcdKind = format == 4 || format == 7;
    const QString tag = QStringLiteral("f%1%2").arg(format).arg(ntsc ? QStringLiteral("n") : QStringLiteral("p"));
    DiscStreams s;
    s.menu = dir + tag + QStringLiteral("_menu.mpg");
    s.album = dir + tag + QStringLiteral("_album.mpg");
    if (!makeStills(dir, tag + QStringLiteral("_menu"), svcdKind ? 7 : 6, ntsc, 1, error))
        return {};
    const bool ok = format == 6 || format == 7 ? makeStills(dir, tag + QStringLiteral("_album"), format, ntsc, 2, error)
                                               : makeMovie(dir, tag + QStringLiteral("_album"), format, ntsc, error);
    if (!ok)
        return {};
    made[key] = s;
    return s;
}

bool LayOutWorkFolder(const DiscStreams &streams, const QString &workFolder, int pages, int albums)
{
    QDir().mkpath(workFolder);
    for (int p = 0; p < pages; ++p)
        if (!QFile::copy(streams.menu, workFolder + QStringLiteral("vst_menu_%1.mpg").arg(p)))
            return false;
    for (int n = 0; n < albums; ++n)
        if (!QFile::copy(streams.album, workFolder + QStringLiteral("vst_movie_%1.mpg").arg(n)))
            return false;
    return true;
}

BuildRun RunBuilder(const DiscDescription &disc, const QString &binPath, const QString &program)
{
    BuildRun run;
    TMPG2VCD builder;
    if (!program.isEmpty())
        builder.setProgram(program);
    builder.OnLogMsg = [&](const QString &msg, int level) {
        run.logs << msg;
        run.levels << level;
    };
    builder.OnProgress = [&](int position, const QString &session) {
        if (session == QLatin1String("write"))
            run.writeProgress << position;
    };
    run.started = builder.DescribeDisc(disc);
    if (!run.started.ok())
        return run;
    const ToolResult r = builder.BuildImage(binPath);
    if (r.isFailed() && !r.started) {
        run.started = r.toOpResult();
        return run;
    }
    run.result = r.toOpResult();
    ++run.finishedCount;
    return run;
}

int VcdInfo::segmentItemStart(int item) const
{
    int seen = -1;
    for (int i = 0; i < int(segmentContinues.size()); ++i)
        if (!segmentContinues[i] && ++seen == item)
            return i;
    return -1;
}

int VcdInfo::segmentItems() const
{
    return int(std::count(segmentContinues.begin(), segmentContinues.end(), false));
}

VcdInfo ReadVcdInfo(const QString &cueFile)
{
    VcdInfo info;
    const RunResult r = run(QStringLiteral("vcd-info"), {QStringLiteral("--no-banner"), QStringLiteral("--cue-file"), cueFile});
    info.report = QString::fromUtf8(r.out) + QString::fromUtf8(r.err);
    if (r.exitCode != 0)
        return info;
    static const QRegularExpression detectedRe(QStringLiteral("^(.*) detected$"));
    static const QRegularExpression volumeRe(QStringLiteral("^ volume id: `(.*)'$"));
    static const QRegularExpression trackRe(QStringLiteral("^\\s+\\d+: \\d\\d:\\d\\d:\\d\\d\\s+\\d+\\s+\\w+$"));
    static const QRegularExpression segmentRe(QStringLiteral("continuation (yes|no)"));
    static const QRegularExpression dirRe(QStringLiteral("^ (/.*/):$"));
    static const QRegularExpression fileRe(QStringLiteral("^\\s+- .* (\\S+);1$"));
    static const QRegularExpression psdRe(QStringLiteral("^\\s*PSD\\[\\d+\\] \\(LID\\[(\\d+)\\].*: (selection|play) list"));
    static const QRegularExpression linksRe(
        QStringLiteral("^\\s*prev: (disabled|LID\\[(\\d+)\\]).*\\| next: (disabled|LID\\[(\\d+)\\]).*\\| return: (disabled|LID\\[(\\d+)\\])"));
    static const QRegularExpression itemRe(QStringLiteral("^\\s*play-item(\\[\\d+\\])?: (\\w+\\[\\d+\\])"));
    static const QRegularExpression ofsRe(QStringLiteral("^\\s*ofs\\[\\d+\\]: LID\\[(\\d+)\\]"));

    QString section, dir;
    VcdInfoPsd *current = nullptr;
    for (const QString &line : info.report.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("----"))) {
            section.clear();
            current = nullptr;
            continue;
        }
        if (section.isEmpty() && !line.isEmpty() && !line.startsWith(QLatin1Char(' ')))
            section = line.trimmed();
        if (auto m = detectedRe.match(line); m.hasMatch() && info.detected.isEmpty())
            info.detected = m.captured(1);
        if (auto m = volumeRe.match(line); m.hasMatch())
            info.volumeId = m.captured(1);
        if (section.startsWith(QLatin1String("CD-ROM TRACKS")) && trackRe.match(line).hasMatch())
            ++info.tracks;
        if ((section == QLatin1String("VCD/INFO.VCD") || section == QLatin1String("SVCD/INFO.SVD")))
            if (auto m = segmentRe.match(line); m.hasMatch())
                info.segmentContinues.push_back(m.captured(1) == QLatin1String("yes"));
        if (section == QLatin1String("ISO9660 filesystem dump")) {
            if (auto m = dirRe.match(line); m.hasMatch())
                dir = m.captured(1);
            else if (auto f = fileRe.match(line); f.hasMatch())
                info.files << dir + f.captured(1);
        }
        if (section == QLatin1String("VCD/PSD.VCD") || section == QLatin1String("SVCD/PSD.SVD")) {
            if (auto m = psdRe.match(line); m.hasMatch()) {
                current = &info.psd[m.captured(1).toInt()];
                current->selection = m.captured(2) == QLatin1String("selection");
            } else if (current) {
                if (auto l = linksRe.match(line); l.hasMatch()) {
                    current->prev = l.captured(2).toInt();
                    current->next = l.captured(4).toInt();
                    current->ret = l.captured(6).toInt();
                } else if (auto i = itemRe.match(line); i.hasMatch()) {
                    current->playItem = i.captured(2);
                } else if (auto o = ofsRe.match(line); o.hasMatch()) {
                    current->selects.push_back(o.captured(1).toInt());
                }
            }
        }
    }
    info.ok = !info.detected.isEmpty();
    return info;
}

void CheckPsd(const VcdInfo &info, const ExpectedDisc &e)
{
    const int lists = e.pages() + e.albums + (e.logo ? 1 : 0);
    ASSERT_EQ(int(info.psd.size()), lists) << info.report.toStdString();
    const int back = e.menu ? e.selectionLid(0) : e.playListLid(0);
    for (int p = 0; p < e.pages(); ++p) {
        SCOPED_TRACE(p);
        const VcdInfoPsd &s = info.psd.at(e.selectionLid(p));
        EXPECT_TRUE(s.selection);
        EXPECT_EQ(s.prev, p > 0 ? e.selectionLid(p - 1) : 0);
        EXPECT_EQ(s.next, p < e.pages() - 1 ? e.selectionLid(p + 1) : 0);
        EXPECT_EQ(s.ret, e.selectionLid(0));
        EXPECT_EQ(s.playItem, QStringLiteral("SEGMENT[%1]").arg(info.segmentItemStart(p)));
        std::vector<int> selects;
        for (int j = p * e.perPage; j < std::min(e.albums, (p + 1) * e.perPage); ++j)
            selects.push_back(e.playListLid(j));
        EXPECT_EQ(s.selects, selects);
    }
    for (int i = 0; i < e.albums; ++i) {
        SCOPED_TRACE(i);
        const VcdInfoPsd &l = info.psd.at(e.playListLid(i));
        EXPECT_FALSE(l.selection);
        const bool loops = std::find(e.autoLoop.begin(), e.autoLoop.end(), i) != e.autoLoop.end();
        const int next = loops ? e.playListLid(i) : e.menu ? e.selectionLid(0)
                                                           : e.playListLid((i + 1) % e.albums);
        EXPECT_EQ(l.next, next);
        EXPECT_EQ(l.ret, back);
        const QString item = e.stills ? QStringLiteral("SEGMENT[%1]").arg(info.segmentItemStart(e.pages() + i))
                                      : QStringLiteral("SEQUENCE[%1]").arg(i);
        EXPECT_EQ(l.playItem, item);
    }
    if (e.logo) {
        const VcdInfoPsd &l = info.psd.at(e.playListLid(e.albums));
        EXPECT_EQ(l.playItem, QStringLiteral("SEQUENCE[%1]").arg(e.stills ? 0 : e.albums));
    }
}


} // namespace vistrola::test
