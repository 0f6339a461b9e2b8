#include "production/tools/mpg2vcd.h"

#include "production/tools/asidefile.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace vistrola {

namespace {

const QString kNamespace = QStringLiteral("http://www.gnu.org/software/vcdimager/1.0/");
const QString kDocType = QStringLiteral(
    "<!DOCTYPE videocd PUBLIC \"-//GNU//DTD VideoCD//EN\" \"http://www.gnu.org/software/vcdimager/videocd.dtd\">");
const QString kStagedXml = QStringLiteral("videocd.xml");

bool isIsoChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

bool isDChars(const QString &s)
{
    for (QChar c : s)
        if (!isIsoChar(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    return true;
}

// Text that XML 1.0 can carry in an attribute or element and a path or label can sensibly hold:
// no control characters, no non-characters, no broken surrogate pairs.
bool isCleanText(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < 0x20 || u == 0x7F || u == 0xFFFE || u == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 >= s.size() || !QChar::isLowSurrogate(s[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(u)) {
            return false;
        }
    }
    return true;
}

bool isPrintableAscii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// An XML id as vcdxbuild's DTD takes it: a name without a colon, kept to ASCII.
bool isXmlId(const QString &id)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return re.match(id).hasMatch();
}

// Folders the disc format keeps for itself in the root of the file system.
const QSet<QString> &reservedRootNames()
{
    static const QSet<QString> names = {QStringLiteral("CDI"), QStringLiteral("EXT"), QStringLiteral("MPEGAV"),
                                        QStringLiteral("MPEG2"), QStringLiteral("SEGMENT"), QStringLiteral("SVCD"),
                                        QStringLiteral("VCD"), QStringLiteral("KARAOKE"), QStringLiteral("CDDA")};
    return names;
}

QString checkFolder(const DiscFolder &folder, const QString &parentPath, int depth)
{
    const QString path = parentPath + folder.Name;
    if (!IsIsoLevel1Name(folder.Name, true))
        return QCoreApplication::translate("Tools", "'%1' is not a valid folder name on the disc").arg(path);
    if (depth > 7)
        return QCoreApplication::translate("Tools", "folder '%1' lies too deep for the disc").arg(path);
    QSet<QString> seen;
    for (const DiscFolder &sub : folder.Folders) {
        if (seen.contains(sub.Name.toUpper()))
            return QCoreApplication::translate("Tools", "'%1/%2' appears twice on the disc").arg(path, sub.Name);
        seen.insert(sub.Name.toUpper());
        const QString problem = checkFolder(sub, path + QLatin1Char('/'), depth + 1);
        if (!problem.isEmpty())
            return problem;
    }
    for (const DiscFile &file : folder.Files) {
        if (!IsIsoLevel1Name(file.Name, false))
            return QCoreApplication::translate("Tools", "'%1/%2' is not a valid file name on the disc").arg(path, file.Name);
        if (seen.contains(file.Name.toUpper()))
            return QCoreApplication::translate("Tools", "'%1/%2' appears twice on the disc").arg(path, file.Name);
        seen.insert(file.Name.toUpper());
        if (file.Source.isEmpty() || !isCleanText(file.Source))
            return QCoreApplication::translate("Tools", "the file for '%1/%2' has no usable path").arg(path, file.Name);
    }
    return {};
}

void writeFolder(QXmlStreamWriter &w, const DiscFolder &folder)
{
    w.writeStartElement(QStringLiteral("folder"));
    w.writeTextElement(QStringLiteral("name"), folder.Name);
    for (const DiscFolder &sub : folder.Folders)
        writeFolder(w, sub);
    for (const DiscFile &file : folder.Files) {
        w.writeStartElement(QStringLiteral("file"));
        w.writeAttribute(QStringLiteral("src"), file.Source);
        w.writeTextElement(QStringLiteral("name"), file.Name);
        w.writeEndElement();
    }
    w.writeEndElement();
}

void forEachFolderSource(DiscFolder &folder, const std::function<void(QString &)> &f)
{
    for (DiscFolder &sub : folder.Folders)
        forEachFolderSource(sub, f);
    for (DiscFile &file : folder.Files)
        f(file.Source);
}

void forEachSource(DiscDescription &disc, const std::function<void(QString &)> &f)
{
    for (DiscFolder &folder : disc.Folders)
        forEachFolderSource(folder, f);
    for (DiscSegmentItem &item : disc.Segments)
        f(item.Source);
    for (DiscSequenceItem &item : disc.Sequences)
        f(item.Source);
}

void writeRef(QXmlStreamWriter &w, const QString &element, const QString &ref)
{
    if (ref.isEmpty())
        return;
    w.writeEmptyElement(element);
    w.writeAttribute(QStringLiteral("ref"), ref);
}

} // namespace

bool IsIsoLevel1Name(const QString &name, bool folder)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
    if (base.isEmpty() || base.size() > 8)
        return false;
    if (folder && dot >= 0)
        return false;
    if (dot >= 0 && (ext.isEmpty() || ext.size() > 3))
        return false;
    for (QChar c : base + ext)
        if (!isIsoChar(c))
            return false;
    return true;
}

QString ValidateDisc(const DiscDescription &disc)
{
    if (disc.DiscType != kDiscTypeVcd && disc.DiscType != kDiscTypeSvcd)
        return QCoreApplication::translate("Tools", "unknown disc type %1").arg(disc.DiscType);
    if (disc.AlbumId.size() > 16 || !isPrintableAscii(disc.AlbumId))
        return QCoreApplication::translate("Tools", "album identifier '%1' is not at most 16 plain characters").arg(disc.AlbumId);
    if (disc.VolumeId.isEmpty() || disc.VolumeId.size() > 32 || !isDChars(disc.VolumeId))
        return QCoreApplication::translate("Tools", "volume identifier '%1' is not 1 to 32 of A-Z, 0-9 and _").arg(disc.VolumeId);
    for (const QString *id : {&disc.SystemId, &disc.ApplicationId, &disc.PublisherId, &disc.PreparerId})
        if (id->size() > 128 || !isPrintableAscii(*id))
            return QCoreApplication::translate("Tools", "identifier '%1' is not at most 128 plain characters").arg(*id);
    if (disc.VolumeCount < 1 || disc.VolumeNumber < 1 || disc.VolumeNumber > disc.VolumeCount)
        return QCoreApplication::translate("Tools", "volume %1 of %2 is not possible").arg(disc.VolumeNumber).arg(disc.VolumeCount);

    QSet<QString> rootNames;
    for (const DiscFolder &folder : disc.Folders) {
        const QString upper = folder.Name.toUpper();
        if (reservedRootNames().contains(upper))
            return QCoreApplication::translate("Tools", "folder name '%1' is kept for the disc format itself").arg(folder.Name);
        if (rootNames.contains(upper))
            return QCoreApplication::translate("Tools", "'%1' appears twice on the disc").arg(folder.Name);
        rootNames.insert(upper);
        const QString problem = checkFolder(folder, QString(), 1);
        if (!problem.isEmpty())
            return problem;
    }

    // Every id lives in one name space; play items refer to items and entries, links to lists.
    QSet<QString> ids, playable, lists;
    auto claim = [&](const QString &id, QSet<QString> &kind) -> QString {
        if (!isXmlId(id))
            return QCoreApplication::translate("Tools", "'%1' is not a valid identifier").arg(id);
        if (ids.contains(id))
            return QCoreApplication::translate("Tools", "identifier '%1' is used twice").arg(id);
        ids.insert(id);
        kind.insert(id);
        return {};
    };
    auto cleanSource = [](const QString &id, const QString &source) -> QString {
        if (source.isEmpty() || !isCleanText(source))
            return QCoreApplication::translate("Tools", "item '%1' has no usable file path").arg(id);
        return {};
    };
    for (const DiscSegmentItem &s : disc.Segments) {
        QString problem = claim(s.Id, playable);
        if (problem.isEmpty())
            problem = cleanSource(s.Id, s.Source);
        if (!problem.isEmpty())
            return problem;
    }
    if (disc.Sequences.empty())
        return QCoreApplication::translate("Tools", "a disc needs at least one track of moving video");
    for (const DiscSequenceItem &s : disc.Sequences) {
        QString problem = claim(s.Id, playable);
        if (problem.isEmpty())
            problem = cleanSource(s.Id, s.Source);
        if (problem.isEmpty() && !s.DefaultEntryId.isEmpty())
            problem = claim(s.DefaultEntryId, playable);
        if (!problem.isEmpty())
            return problem;
    }
    for (const DiscSelection &s : disc.Selections)
        if (QString problem = claim(s.Id, lists); !problem.isEmpty())
            return problem;
    for (const DiscPlayList &p : disc.PlayLists)
        if (QString problem = claim(p.Id, lists); !problem.isEmpty())
            return problem;

    auto link = [&](const QString &from, const QString &to) -> QString {
        if (!to.isEmpty() && !lists.contains(to))
            return QCoreApplication::translate("Tools", "'%1' refers to '%2', which is no selection or play list").arg(from, to);
        return {};
    };
    auto play = [&](const QString &from, const QString &item) -> QString {
        if (!playable.contains(item))
            return QCoreApplication::translate("Tools", "'%1' plays '%2', which is no item of the disc").arg(from, item);
        return {};
    };
    for (const DiscSelection &s : disc.Selections) {
        if (s.Bsn < 1 || s.Bsn + s.Selects.size() - 1 > 99)
            return QCoreApplication::translate("Tools", "selection '%1' numbers its choices beyond 99").arg(s.Id);
        for (const QString *to : {&s.Prev, &s.Next, &s.Return})
            if (QString problem = link(s.Id, *to); !problem.isEmpty())
                return problem;
        for (const QString &to : s.Selects)
            if (QString problem = to.isEmpty() ? QCoreApplication::translate("Tools", "selection '%1' has an empty choice").arg(s.Id)
                                               : link(s.Id, to);
                !problem.isEmpty())
                return problem;
        if (!s.PlayItem.isEmpty())
            if (QString problem = play(s.Id, s.PlayItem); !problem.isEmpty())
                return problem;
    }
    for (const DiscPlayList &p : disc.PlayLists) {
        for (const QString *to : {&p.Next, &p.Return})
            if (QString problem = link(p.Id, *to); !problem.isEmpty())
                return problem;
        if (p.PlayItems.isEmpty())
            return QCoreApplication::translate("Tools", "play list '%1' plays nothing").arg(p.Id);
        for (const QString &item : p.PlayItems)
            if (QString problem = play(p.Id, item); !problem.isEmpty())
                return problem;
    }
    return {};
}

QByteArray DiscDescriptionXml(const DiscDescription &disc)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeDTD(kDocType);
    w.writeStartElement(QStringLiteral("videocd"));
    w.writeAttribute(QStringLiteral("xmlns"), kNamespace);
    const bool svcd = disc.DiscType == kDiscTypeSvcd;
    w.writeAttribute(QStringLiteral("class"), svcd ? QStringLiteral("svcd") : QStringLiteral("vcd"));
    w.writeAttribute(QStringLiteral("version"), svcd ? QStringLiteral("1.0") : QStringLiteral("2.0"));
    if (svcd) {
        // Our SVCD encoder leaves placeholders for the scan information; the builder fills them.
        w.writeEmptyElement(QStringLiteral("option"));
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("update scan offsets"));
        w.writeAttribute(QStringLiteral("value"), QStringLiteral("true"));
    }

    w.writeStartElement(QStringLiteral("info"));
    w.writeTextElement(QStringLiteral("album-id"), disc.AlbumId);
    w.writeTextElement(QStringLiteral("volume-count"), QString::number(disc.VolumeCount));
    w.writeTextElement(QStringLiteral("volume-number"), QString::number(disc.VolumeNumber));
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("pvd"));
    w.writeTextElement(QStringLiteral("volume-id"), disc.VolumeId);
    w.writeTextElement(QStringLiteral("system-id"), disc.SystemId);
    w.writeTextElement(QStringLiteral("application-id"), disc.ApplicationId);
    w.writeTextElement(QStringLiteral("preparer-id"), disc.PreparerId);
    w.writeTextElement(QStringLiteral("publisher-id"), disc.PublisherId);
    w.writeEndElement();

    if (!disc.Folders.empty()) {
        w.writeStartElement(QStringLiteral("filesystem"));
        for (const DiscFolder &folder : disc.Folders)
            writeFolder(w, folder);
        w.writeEndElement();
    }

    if (!disc.Segments.empty()) {
        w.writeStartElement(QStringLiteral("segment-items"));
        for (const DiscSegmentItem &s : disc.Segments) {
            w.writeEmptyElement(QStringLiteral("segment-item"));
            w.writeAttribute(QStringLiteral("src"), s.Source);
            w.writeAttribute(QStringLiteral("id"), s.Id);
        }
        w.writeEndElement();
    }

    w.writeStartElement(QStringLiteral("sequence-items"));
    for (const DiscSequenceItem &s : disc.Sequences) {
        w.writeStartElement(QStringLiteral("sequence-item"));
        w.writeAttribute(QStringLiteral("src"), s.Source);
        w.writeAttribute(QStringLiteral("id"), s.Id);
        // The default entry marks time 0.0; an <entry> at 0.0 would add a second one.
        if (!s.DefaultEntryId.isEmpty()) {
            w.writeEmptyElement(QStringLiteral("default-entry"));
            w.writeAttribute(QStringLiteral("id"), s.DefaultEntryId);
        }
        w.writeEndElement();
    }
    w.writeEndElement();

    if (!disc.Selections.empty() || !disc.PlayLists.empty()) {
        w.writeStartElement(QStringLiteral("pbc"));
        for (const DiscSelection &s : disc.Selections) {
            w.writeStartElement(QStringLiteral("selection"));
            w.writeAttribute(QStringLiteral("id"), s.Id);
            w.writeTextElement(QStringLiteral("bsn"), QString::number(s.Bsn));
            writeRef(w, QStringLiteral("prev"), s.Prev);
            writeRef(w, QStringLiteral("next"), s.Next);
            writeRef(w, QStringLiteral("return"), s.Return);
            w.writeTextElement(QStringLiteral("wait"), QString::number(s.Wait));
            writeRef(w, QStringLiteral("play-item"), s.PlayItem);
            for (const QString &to : s.Selects)
                writeRef(w, QStringLiteral("select"), to);
            w.writeEndElement();
        }
        for (const DiscPlayList &p : disc.PlayLists) {
            w.writeStartElement(QStringLiteral("playlist"));
            w.writeAttribute(QStringLiteral("id"), p.Id);
            writeRef(w, QStringLiteral("next"), p.Next);
            writeRef(w, QStringLiteral("return"), p.Return);
            for (const QString &item : p.PlayItems)
                writeRef(w, QStringLiteral("play-item"), item);
            w.writeEndElement();
        }
        w.writeEndElement();
    }

    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

BuilderLine ParseBuilderLine(const QString &line)
{
    // The builder writes its messages unescaped, so a message may hold "<", "&" or quotes: the
    // log line is taken apart by its fixed frame, not by an XML parser.
    static const QRegularExpression logRe(QStringLiteral("^\\s*<log level=\"([a-z]+)\">(.*)</log>\\s*$"));
    static const QRegularExpression progressRe(QStringLiteral("^\\s*<progress\\s+(.*?)\\s*/>\\s*$"));
    static const QRegularExpression attrRe(QStringLiteral("([a-z]+)=\"([^\"]*)\""));
    BuilderLine r;
    if (const auto m = logRe.match(line); m.hasMatch()) {
        static const QHash<QString, int> levels = {{QStringLiteral("debug"), blDebug},
                                                   {QStringLiteral("information"), blInformation},
                                                   {QStringLiteral("warning"), blWarning},
                                                   {QStringLiteral("error"), blError},
                                                   {QStringLiteral("assertion"), blAssertion}};
        r.kind = BuilderLine::Log;
        // A level the builder may add later counts as information.
        r.level = levels.value(m.captured(1), blInformation);
        r.text = m.captured(2);
        return r;
    }
    if (const auto m = progressRe.match(line); m.hasMatch()) {
        r.kind = BuilderLine::Progress;
        auto it = attrRe.globalMatch(m.captured(1));
        while (it.hasNext()) {
            const auto a = it.next();
            const QString name = a.captured(1), value = a.captured(2);
            if (name == QLatin1String("operation"))
                r.session = value;
            else if (name == QLatin1String("id"))
                r.id = value;
            else if (name == QLatin1String("position"))
                r.position = value.toLongLong();
            else if (name == QLatin1String("size"))
                r.size = value.toLongLong();
        }
        return r;
    }
    r.text = line;
    return r;
}

bool IsBuilderFailure(const QString &msg, int logType)
{
    return logType >= blError && msg != QLatin1String("failed to create VCD object");
}

// What one build keeps while vcdxbuild runs.
struct TMPG2VCD::Run {
    explicit Run(ToolProcess &t) : tool(t) {}
    ToolProcess &tool;
    QString lastProblem; // the latest warning or error, for a failure without its own message
    bool errorReported = false;
    int lastPercent = -1;
    QString lastSession;
};

OpResult TMPG2VCD::DescribeDisc(const DiscDescription &disc)
{
    const QString problem = ValidateDisc(disc);
    if (!problem.isEmpty())
        return OpResult::failed(problem);
    disc_ = disc;
    return OpResult::done();
}

QString TMPG2VCD::CueFileFor(const QString &binPath)
{
    if (binPath.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        return binPath.left(binPath.size() - 4) + QStringLiteral(".cue");
    return binPath + QStringLiteral(".cue");
}

ToolResult TMPG2VCD::BuildImage(const QString &binPath)
{
    if (const QString problem = ValidateDisc(disc_); !problem.isEmpty())
        return ToolResult::refused(problem);

    const QFileInfo bin(binPath);
    const QString binName = bin.fileName();
    // The cue names the image file in double quotes on one line.
    if (binName.isEmpty() || binName.contains(QLatin1Char('"')) || !isCleanText(binName))
        return ToolResult::refused(QCoreApplication::translate("Tools", "'%1' cannot be the name of an image file").arg(binPath));
    if (binName.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive))
        return ToolResult::refused(QCoreApplication::translate("Tools", "the image file '%1' would be its own cue file").arg(binPath));
    const QString folder = bin.absolutePath();
    if (!QFileInfo(folder).isDir())
        return ToolResult::refused(QCoreApplication::translate("Tools", "the folder '%1' does not exist").arg(folder));

    const QString program = ToolProcess::locate(program_);
    if (program.isEmpty())
        return ToolResult::refused(QCoreApplication::translate("Tools", "the image builder '%1' is not installed").arg(program_));

    // The image is written in a staging folder beside its destination and moved into place when
    // complete, so neither a failure nor a cancel leaves a half-written image under its name.
    // The builder must see the final names there: the cue names its image file. A killed run's
    // staging folder goes first.
    RemoveStaleImageStaging(folder);
    QTemporaryDir stage(ImageStagingTemplate(folder));
    if (!stage.isValid())
        return ToolResult::refused(QCoreApplication::translate("Tools", "cannot write into the folder '%1'").arg(folder));
    // Every source file is handed to the builder as a link with a plain ASCII name in the staging
    // folder: the builder mangles non-ASCII paths of the stored files, and plain names keep its
    // messages short. The messages name the real files again (realNames).
    DiscDescription staged = disc_;
    sources_.clear();
    QString missing;
    auto stageSource = [&](QString &source) {
        const QFileInfo real(source);
        if (!real.isFile() || !real.isReadable()) {
            if (missing.isEmpty())
                missing = real.absoluteFilePath();
            return;
        }
        const QString link = QStringLiteral("sources/%1").arg(sources_.size());
        sources_ << real.absoluteFilePath();
        source = link;
    };
    forEachSource(staged, stageSource);
    if (!missing.isEmpty())
        return ToolResult::refused(QCoreApplication::translate("Tools", "the file '%1' does not exist or cannot be read").arg(missing));
    if (!QDir(stage.path()).mkdir(QStringLiteral("sources")))
        return ToolResult::refused(QCoreApplication::translate("Tools", "cannot write into the folder '%1'").arg(folder));
    for (int i = 0; i < sources_.size(); ++i)
        if (!QFile::link(sources_[i], stage.filePath(QStringLiteral("sources/%1").arg(i))))
            return ToolResult::refused(QCoreApplication::translate("Tools", "cannot link '%1' into the folder '%2'").arg(sources_[i], folder));
    QFile xml(stage.filePath(kStagedXml));
    if (!xml.open(QIODevice::WriteOnly) || xml.write(DiscDescriptionXml(staged)) < 0 || !xml.flush())
        return ToolResult::refused(QCoreApplication::translate("Tools", "cannot write the disc description: %1").arg(xml.errorString()));
    xml.close();

    const QString cueName = QFileInfo(CueFileFor(binName)).fileName();
    AsideFile binOut(bin.absoluteFilePath(), stage.filePath(binName));
    AsideFile cueOut(CueFileFor(bin.absoluteFilePath()), stage.filePath(cueName));

    const QStringList args = {QStringLiteral("--gui"), QStringLiteral("--progress"),
                              QStringLiteral("--cue-file=") + cueName, QStringLiteral("--bin-file=") + binName,
                              kStagedXml};
    ToolProcess tool(program, QStringLiteral("vcdimager"));
    tool.setWorkingDirectory(stage.path());
    tool.setArguments(args);
    tool.cancelRequested = cancelRequested;
    Run run(tool);
    tool.onLine = [this, &run](ToolProcess::Channel channel, const QString &line) {
        if (channel == ToolProcess::Channel::Output)
            handleLine(run, line);
        else if (OnDebug)
            OnDebug(realNames(line), 1);
    };
    if (OnDebug)
        OnDebug(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(" (in ") + stage.path()
                    + QLatin1Char(')'),
                0);
    const ToolResult r = tool.run();
    if (r.isCancelled() || (r.isFailed() && (!r.started || run.errorReported)))
        return r; // an error line of the builder was the reason, and has been sent already

    // A failure the builder did not report as an error still reaches the user as one.
    const auto failure = [this](const QString &why, int exitCode) {
        if (OnLogMsg)
            OnLogMsg(why, blError);
        return ToolResult::failed(why, exitCode);
    };
    if (r.isFailed()) {
        QString why = r.exitCode >= 0 ? QCoreApplication::translate("Tools", "the image builder ended with status %1").arg(r.exitCode)
                                      : QCoreApplication::translate("Tools", "the image builder stopped unexpectedly");
        if (!run.lastProblem.isEmpty())
            why = run.lastProblem + QStringLiteral(" (") + why + QLatin1Char(')');
        return failure(why, r.exitCode);
    }
    if (QFileInfo(binOut.path()).size() <= 0 || QFileInfo(cueOut.path()).size() <= 0)
        return failure(QCoreApplication::translate("Tools", "the image builder wrote no image"), r.exitCode);
    QString why;
    if (!binOut.commit(&why) || !cueOut.commit(&why))
        return failure(QCoreApplication::translate("Tools", "cannot move the image into place: %1").arg(why), r.exitCode);
    if (OnProgress)
        OnProgress(100, QStringLiteral("write"));
    return r;
}

QString TMPG2VCD::realNames(const QString &text) const
{
    if (!text.contains(QLatin1String("sources/")))
        return text;
    static const QRegularExpression linkRe(QStringLiteral("sources/(\\d+)\\b"));
    QString out;
    qsizetype from = 0;
    for (auto it = linkRe.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const int i = m.captured(1).toInt();
        out += text.mid(from, m.capturedStart() - from);
        out += i < sources_.size() ? sources_[i] : m.captured();
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

void TMPG2VCD::handleLine(Run &run, const QString &line)
{
    BuilderLine parsed = ParseBuilderLine(line);
    parsed.text = realNames(parsed.text);
    switch (parsed.kind) {
    case BuilderLine::Log:
        if (parsed.level >= blWarning)
            run.lastProblem = parsed.text;
        // The builder may go on after an error; the run ends at the first one.
        if (IsBuilderFailure(parsed.text, parsed.level) && !run.errorReported) {
            run.errorReported = true;
            run.tool.fail(parsed.text);
        }
        if (OnLogMsg)
            OnLogMsg(parsed.text, parsed.level);
        break;
    case BuilderLine::Progress: {
        int percent = parsed.size > 0 ? int(std::clamp<qint64>(parsed.position * 100 / parsed.size, 0, 100)) : 0;
        // The builder's size of the write is an estimate it overruns; 100 is kept for the moment
        // the image is complete under its final name.
        if (parsed.session == QLatin1String("write"))
            percent = qMin(percent, 99);
        const QString session = parsed.session + QLatin1Char('/') + parsed.id;
        if (session == run.lastSession && percent == run.lastPercent)
            break;
        run.lastSession = session;
        run.lastPercent = percent;
        if (OnProgress)
            OnProgress(percent, parsed.session);
        break;
    }
    case BuilderLine::Other:
        if (OnDebug)
            OnDebug(parsed.text, 0);
        break;
    }
}

} // namespace vistrola
