#include "production/burn/discimage.h"

#include "production/burn/burntool.h"
#include "production/burn/cdrdaooutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vistrola {

namespace {

constexpr qint64 kLargestCueSheet = 1 << 20;
const QString kDataName = QStringLiteral("disc.bin");
const QString kTocName = QStringLiteral("disc.toc");
// vcd-info takes the data file from the cue sheet's own name, as cdrdao does.
const QString kCueName = QStringLiteral("disc.cue");

// The cue sheet again, naming the linked data file.
QByteArray cueText(const CueSheet &sheet)
{
    QString cue = QStringLiteral("FILE \"%1\" BINARY\n").arg(kDataName);
    for (const CueTrack &t : sheet.tracks) {
        cue += QStringLiteral("  TRACK %1 %2\n").arg(t.number, 2, 10, QLatin1Char('0')).arg(t.mode);
        if (t.copyPermitted)
            cue += QStringLiteral("    FLAGS DCP\n");
        if (t.pregap > 0)
            cue += QStringLiteral("    PREGAP %1\n").arg(Msf(t.pregap));
        for (const CueIndex &i : t.indexes)
            cue += QStringLiteral("    INDEX %1 %2\n").arg(i.number, 2, 10, QLatin1Char('0')).arg(Msf(i.sector));
        if (t.postgap > 0)
            cue += QStringLiteral("    POSTGAP %1\n").arg(Msf(t.postgap));
    }
    return cue.toUtf8();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

PreparedImage::PreparedImage() = default;
PreparedImage::~PreparedImage() = default;
PreparedImage::PreparedImage(PreparedImage &&) noexcept = default;
PreparedImage &PreparedImage::operator=(PreparedImage &&) noexcept = default;

QString VcdInfoProblem(const QStringList &lines, QString *format)
{
    static const QRegularExpression detected(QStringLiteral("^(.+) detected$"));
    static const QRegularExpression tracks(QStringLiteral("^CD-ROM TRACKS \\((\\d+) - (\\d+)\\)"));
    static const QRegularExpression psdSize(QStringLiteral("^psd size: (\\d+)"));
    QString found, firstError, firstWarning;
    int trackCount = 0;
    qint64 psd = 0;
    bool psdRead = false;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("**ERROR:"))) {
            if (firstError.isEmpty())
                firstError = line.mid(8).trimmed();
        } else if (line.startsWith(QLatin1String("++ WARN:"))) {
            if (firstWarning.isEmpty())
                firstWarning = line.mid(8).trimmed();
        } else if (const auto m = detected.match(line); m.hasMatch() && found.isEmpty()) {
            found = m.captured(1);
        } else if (const auto t = tracks.match(line); t.hasMatch()) {
            trackCount = t.captured(2).toInt() - t.captured(1).toInt() + 1;
        } else if (const auto p = psdSize.match(line); p.hasMatch()) {
            psd = p.captured(1).toLongLong();
        } else if (line.startsWith(QLatin1String("PSD["))) {
            psdRead = true;
        }
    }
    if (format)
        *format = found;
    if (found.isEmpty()) {
        const QString why = !firstError.isEmpty() ? firstError : firstWarning;
        return (why.isEmpty() ? QCoreApplication::translate("Burn", "vcd-info finds no Video CD in the image")
                            : QCoreApplication::translate("Burn", "vcd-info finds no Video CD in the image: %1").arg(why));
    }
    if (found != QLatin1String("VCD 2.0") && found != QLatin1String("SVCD"))
        return QCoreApplication::translate("Burn", "the image is a %1 disc; a VCD 2.0 or SVCD is needed").arg(found);
    if (!firstError.isEmpty())
        return QCoreApplication::translate("Burn", "vcd-info cannot read the disc: %1").arg(firstError);
    if (trackCount < 2)
        return QCoreApplication::translate("Burn", "vcd-info finds no video track on the disc");
    if (psd > 0 && !psdRead)
        return QCoreApplication::translate("Burn", "the disc's playback control cannot be read");
    return {};
}

OpResult PrepareDiscImage(const QString &cueFile, PreparedImage *image, const std::function<void(const QString &)> &log)
{
    const auto note = [&log](const QString &line) {
        if (log)
            log(line);
    };
    *image = PreparedImage();
    const QFileInfo cue(cueFile);
    if (!cue.isFile())
        return OpResult::failed(QCoreApplication::translate("Burn", "the cue sheet '%1' does not exist").arg(cueFile));
    if (cue.size() > kLargestCueSheet)
        return OpResult::failed(QCoreApplication::translate("Burn", "'%1' is too large to be a cue sheet").arg(cueFile));
    QFile cueIn(cue.absoluteFilePath());
    if (!cueIn.open(QIODevice::ReadOnly))
        return OpResult::failed(QCoreApplication::translate("Burn", "cannot read the cue sheet '%1': %2").arg(cueFile, cueIn.errorString()));
    QString why;
    if (!ParseCueSheet(cueIn.readAll(), &image->sheet, &why))
        return OpResult::failed(QCoreApplication::translate("Burn", "the cue sheet '%1' cannot be burnt: %2").arg(cueFile, why));

    const QFileInfo data(cue.absoluteDir(), image->sheet.file);
    if (!data.exists())
        return OpResult::failed(QCoreApplication::translate("Burn", "the image file '%1' named by the cue sheet does not exist").arg(data.absoluteFilePath()));
    if (!data.isFile() || !data.isReadable())
        return OpResult::failed(QCoreApplication::translate("Burn", "the image file '%1' cannot be read").arg(data.absoluteFilePath()));
    if (const QString problem = CheckCueLayout(image->sheet, data.size()); !problem.isEmpty())
        return OpResult::failed(problem + QStringLiteral(" (") + data.absoluteFilePath() + QLatin1Char(')'));
    image->cueFile = cue.absoluteFilePath();
    image->dataFile = data.canonicalFilePath();
    image->sectors = CueDiscSectors(image->sheet, data.size());
    image->bytes = image->sectors * image->sheet.tracks.front().sectorSize;

    image->dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vistrola-burn-XXXXXX"));
    if (!image->dir_->isValid())
        return OpResult::failed(QCoreApplication::translate("Burn", "cannot make a folder for the disc layout in %1").arg(QDir::tempPath()));
    image->folder = image->dir_->path();
    image->tocFile = image->dir_->filePath(kTocName);
    if (!QFile::link(image->dataFile, image->dir_->filePath(kDataName))
        || !writeFile(image->tocFile, CueToToc(image->sheet, kDataName, data.size()))
        || !writeFile(image->dir_->filePath(kCueName), cueText(image->sheet)))
        return OpResult::failed(QCoreApplication::translate("Burn", "cannot write the disc layout into %1").arg(image->folder));

    // The disc as cdrdao reads it must be the disc of the cue sheet.
    BurnToolRun show = RunBurnTool(QStringLiteral("cdrdao"), QStringLiteral("cdrdao"),
                                   {QStringLiteral("show-toc"), kTocName}, image->folder);
    if (show.result.outcome != ToolResult::Done) {
        const QString error = FirstToolError(show.lines);
        for (const QString &line : show.lines)
            note(line);
        return OpResult::failed(QCoreApplication::translate("Burn", "cdrdao does not accept the disc: %1").arg(error.isEmpty() ? show.result.reason : error));
    }
    const ShowTocReport toc = ParseShowToc(show.lines);
    if (!toc.ok || toc.blocks != image->sectors || toc.tracks != int(image->sheet.tracks.size()))
        return OpResult::failed(QCoreApplication::translate("Burn", "cdrdao reads the disc as %1 track(s) of %2 sectors, the cue sheet describes %3 of %4")
                                    .arg(toc.tracks)
                                    .arg(toc.blocks)
                                    .arg(image->sheet.tracks.size())
                                    .arg(image->sectors));
    note(QStringLiteral("cdrdao: %1, %2 track(s), %3 sectors").arg(toc.type).arg(toc.tracks).arg(toc.blocks));

    QStringList vcdArgs = {QStringLiteral("--no-banner"), QStringLiteral("--cue-file=") + kCueName, QStringLiteral("--show-format"),
                           QStringLiteral("--show-tracks"), QStringLiteral("--show-info-all"), QStringLiteral("--show-psd")};
    if (image->sheet.tracks.front().sectorSize == 2336)
        vcdArgs << QStringLiteral("--sector-2336");
    BurnToolRun info = RunBurnTool(QStringLiteral("vcd-info"), QStringLiteral("vcdimager"), vcdArgs, image->folder);
    // vcd-info ends with status 1 when it cannot read the disc; its report says why.
    if (info.result.outcome != ToolResult::Done && info.lines.isEmpty())
        return OpResult::failed(QCoreApplication::translate("Burn", "the Video CD cannot be checked: %1").arg(info.result.reason));
    if (const QString problem = VcdInfoProblem(info.lines, &image->format); !problem.isEmpty())
        return OpResult::failed(problem);
    if (info.result.outcome != ToolResult::Done)
        return OpResult::failed(QCoreApplication::translate("Burn", "the Video CD cannot be checked: %1").arg(info.result.reason));
    note(QStringLiteral("vcd-info: %1, %2 track(s)").arg(image->format).arg(image->sheet.tracks.size()));
    return OpResult::done();
}

} // namespace vistrola
