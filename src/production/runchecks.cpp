/*
 * Checks a run's inputs before any stage starts and turns what it finds into messages.
 * CheckBeforeRun tests the output location of the operation and creates and probes the work
 * folder. It also lists unreadable photos, music and menu background through CheckRunFiles and
 * FileProblemsText. Only when nothing else failed does it compare an EstimateRunSpace figure with
 * the free space a DiskInfo reports. The folder and file-name checks return an empty string when
 * all is well and a sentence otherwise.
 */
#include "production/runchecks.h"

#include "imaging/imageio.h"
#include "model/project.h"
#include "model/xmltext.h"
#include "production/discstages.h"
#include "production/menu.h"
#include "render/albumtiming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace vistrola {

namespace {

QString quoted(const QString &path)
{
    return QLatin1Char('\'') + QDir::toNativeSeparators(path) + QLatin1Char('\'');
}

// Appends one problem per unreadable photo, and per unreadable music file when music is true. Each
// problem carries the album's index and name so the message can group it.
void addAlbumFiles(const Project &project, bool music, std::vector<FileProblem> &problems)
{
    for (size_t i = 0; i < project.Albums.size(); ++i) {
        const TAlbum &album = *project.Albums[i];
        auto check = [&](FileProblem::Kind kind, const QString &path) {
            const QString cause = FileReadProblem(path);
            if (!cause.isEmpty())
                problems.push_back({kind, int(i), album.Name, path, cause});
        };
        for (const auto &photo : album.Photos) {
            // A file that opens but holds no picture (a text file named .jpg) would pass until
            // its album's frames are drawn, after the menu stage; its header says so now.
            QString cause = FileReadProblem(photo->FileName);
            QSize size;
            QString why;
            // The header is read only when the file opened, so each photo appears at most once in
            // the list.
            if (cause.isEmpty() && !ReadImageSize(photo->FileName, size, &why))
                cause = QCoreApplication::translate("RunChecks", "cannot be read (%1)").arg(why);
            if (!cause.isEmpty())
                problems.push_back({FileProblem::Photo, int(i), album.Name, photo->FileName, cause});
        }
        if (music)
            for (const QString &m : album.Musics)
                check(FileProblem::Music, m);
    }
}

// The nearest folder of `path` that exists (for saying why a folder cannot be made).
QString existingAncestor(const QString &path)
{
    // Walks up from the cleaned absolute path until a folder exists or the root is reached. For
    // /a/b/c with only /a present, the result is /a; the parent-equals-self test ends the loop
    // when a path cannot shrink further.
    QFileInfo fi(QDir::cleanPath(QDir(path).absolutePath()));
    while (!fi.exists() && !fi.isRoot()) {
        const QString parent = fi.absolutePath();
        if (parent == fi.absoluteFilePath())
            break;
        fi = QFileInfo(parent);
    }
    return fi.absoluteFilePath();
}

// Bytes per second of an album's program stream, on the low side of what the formats write:
// VCD is multiplexed at the constant rate of a single-speed CD (75 sectors of 2324 bytes); the
// others vary with the pictures, and the figures are below what slideshows of plain sample photos
// made here (VCD stills 264 kB/s, SVCD stills 60 kB/s). An SVCD's held photos cost almost nothing
// after their first pictures, so a slideshow of long holds comes close to its audio (224 kbit/s,
// 28 kB/s): 15-second holds of the sample photos made 75 kB/s.
std::int64_t streamBytesPerSecond(DiscMode mode)
{
    switch (mode) {
    // 75 sectors × 2324 bytes = 174300.
    case DiscMode::Vcd: return 174300;
    case DiscMode::Svcd: return 30000;
    case DiscMode::VcdStills: return 200000;
    case DiscMode::SvcdStills: return 50000;
    }
    return 0;
}

constexpr std::int64_t kWavBytesPerSecond = 176400; // 44100 Hz, stereo, 16 bits
constexpr std::int64_t kMp2BytesPerSecond = 28000;  // 224 kbit/s
constexpr std::int64_t kMiB = 1024 * 1024;

QString megabytes(std::int64_t bytes)
{
    // Rounds up to whole MiB, so 1 byte reports as 1 and 0 bytes as 0.
    return QString::number((bytes + kMiB - 1) / kMiB);
}

} // namespace

// The tests run in order, so a missing file is reported as missing, never as unreadable. An empty
// result means the file opened for reading.
QString FileReadProblem(const QString &path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("RunChecks", "has no file name");
    const QFileInfo fi(path);
    if (!fi.exists())
        return QCoreApplication::translate("RunChecks", "does not exist");
    if (fi.isDir())
        return QStringLiteral("is a folder");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("RunChecks", "cannot be read (%1)").arg(f.errorString());
    return {};
}

std::vector<FileProblem> CheckRunFiles(const Project &project, const ProductionSettings &settings)
{
    std::vector<FileProblem> problems;
    // Burning an existing image reads no project files.
    if (settings.operation == Operation::BurnExistingFile)
        return problems;
    // Music files are checked only when the mode is not a stills mode.
    addAlbumFiles(project, !IsStills(settings.mode), problems);
    const bool menuPages = settings.operation == Operation::BurnCurrentProject
                           || settings.operation == Operation::TransferCurrentProject;
    const QString bg = project.DiscMenuBGImage;
    // A background that does not exist is left to the run, which logs it and uses the colour. Only
    // one that exists but cannot be opened is a problem, and only for the operations that make
    // menu pages.
    if (menuPages && !bg.isEmpty() && QFileInfo::exists(bg)) {
        const QString cause = FileReadProblem(bg);
        if (!cause.isEmpty())
            problems.push_back({FileProblem::Background, -1, {}, bg, cause});
    }
    return problems;
}

// Unlike CheckRunFiles, this checks music and a missing background whatever the operation and
// mode.
std::vector<FileProblem> CheckProjectFiles(const Project &project)
{
    std::vector<FileProblem> problems;
    addAlbumFiles(project, true, problems);
    const QString bg = project.DiscMenuBGImage;
    if (!bg.isEmpty()) {
        const QString cause = FileReadProblem(bg);
        if (!cause.isEmpty())
            problems.push_back({FileProblem::Background, -1, {}, bg, cause});
    }
    return problems;
}

QString FileProblemsText(const std::vector<FileProblem> &problems)
{
    QStringList lines;
    // Groups the problems by kind in the fixed order photos, music, background, each group under
    // its heading and in input order. Album problems start with the album name in brackets; the
    // background has none.
    for (FileProblem::Kind kind : {FileProblem::Photo, FileProblem::Music, FileProblem::Background}) {
        bool headed = false;
        for (const FileProblem &p : problems) {
            if (p.kind != kind)
                continue;
            if (!headed) {
                lines << (kind == FileProblem::Photo   ? kPhotoFilesMissing
                          : kind == FileProblem::Music ? kMusicFileFailed
                                                       : kMenuPictureError);
                headed = true;
            }
            const QString album = p.album >= 0 ? QStringLiteral("[%1] ").arg(p.albumName) : QString();
            lines << QStringLiteral("  ") + album + XmlVisibleText(QDir::toNativeSeparators(p.path)) + QStringLiteral(": ")
                         + p.cause;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString FolderWriteProblem(const QString &folder)
{
    const QFileInfo fi(folder);
    if (!fi.exists())
        return QCoreApplication::translate("RunChecks", "the folder %1 does not exist").arg(quoted(folder));
    if (!fi.isDir())
        return QCoreApplication::translate("Production", "%1 is not a folder").arg(quoted(folder));
    // Trying is the only sure test (permissions, read-only mounts, access control lists).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vistrola-write-test-XXXXXX")));
    if (!probe.open())
        return QCoreApplication::translate("RunChecks", "the folder %1 cannot be written (%2)").arg(quoted(folder), probe.errorString());
    return {};
}

QString MakeFolderProblem(const QString &folder, const QString &what)
{
    // mkpath also succeeds for a folder that already exists, so such a folder goes straight to the
    // write probe. On failure, the nearest existing ancestor explains why: it cannot be written,
    // or it is a file in the way.
    if (!QDir().mkpath(folder)) {
        const QString ancestor = existingAncestor(folder);
        const QString why = QFileInfo(ancestor).isDir() ? QCoreApplication::translate("RunChecks", "%1 cannot be written").arg(quoted(ancestor))
                                                        : QCoreApplication::translate("Production", "%1 is not a folder").arg(quoted(ancestor));
        return QCoreApplication::translate("RunChecks", "%1 %2 cannot be created: %3").arg(what, quoted(folder), why);
    }
    const QString why = FolderWriteProblem(folder);
    // The label prefixes only a write problem; an empty result means the folder exists and can be
    // written.
    return why.isEmpty() ? why : what + QStringLiteral(": ") + why;
}

QString ImageFileNameProblem(const QString &binPath)
{
    // A path ending in a separator has an empty file name.
    const QString name = QFileInfo(binPath).fileName();
    if (name.isEmpty())
        return QCoreApplication::translate("RunChecks", "%1 names no file").arg(quoted(binPath));
    if (name.contains(QLatin1Char('"')))
        return QCoreApplication::translate("RunChecks", "the image file name %1 holds a double quote, which a cue sheet cannot hold "
                              "(it names the image in double quotes)")
            .arg(quoted(name));
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QCoreApplication::translate("RunChecks", "the image file name %1 holds a control character, which a cue sheet cannot hold")
                .arg(XmlVisibleText(quoted(name)));
    if (name.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive))
        return QCoreApplication::translate("RunChecks", "the image file %1 would be its own cue sheet (give the .bin file)").arg(quoted(name));
    return {};
}

RunSpace EstimateRunSpace(const Project &project, const ProductionSettings &settings)
{
    RunSpace space;
    if (settings.operation == Operation::BurnExistingFile)
        return space;
    const bool ntsc = settings.tv == TvStandard::Ntsc;
    const bool stills = IsStills(settings.mode);
    const std::int64_t rate = streamBytesPerSecond(settings.mode);
    std::int64_t streams = 0;
    // Each album's stream is its length in seconds × the mode's rate: 120 s of SVCD at 30000 B/s
    // gives 3600000 bytes.
    for (const auto &album : project.Albums) {
        const std::int64_t seconds = AlbumVideoLength(*album, ntsc, stills);
        const std::int64_t stream = seconds * rate;
        streams += stream;
        // The video stream, the audio, the music as WAV and the program stream stay in the work
        // folder until the run ends.
        space.workBytes += stream * 3 / 4 + stream;
        if (!stills && !album->Musics.isEmpty())
            space.workBytes += seconds * kMp2BytesPerSecond + album->TotalAudioLength * kWavBytesPerSecond;
    }
    // The export throws the disc estimate away. It counts only the chosen album, or every album
    // when videoAlbum is negative, and passes a frame rate of 30 as the NTSC timing.
    if (settings.operation == Operation::ExportVideo) {
        // The music as WAV in the work folder, and the video file.
        space = {};
        for (int n = 0; n < int(project.Albums.size()); ++n) {
            if (settings.videoAlbum >= 0 && n != settings.videoAlbum)
                continue;
            const auto &album = project.Albums[size_t(n)];
            const std::int64_t seconds = AlbumVideoLength(*album, settings.videoFps == 30, false);
            space.outputBytes += seconds * VideoBytesPerSecond(settings.videoSize);
            if (!album->Musics.isEmpty())
                space.workBytes += album->TotalAudioLength * kWavBytesPerSecond;
        }
        return space;
    }
    // Both transfers count the summed streams as output; a burn adds the same sum to the work
    // folder's need instead.
    switch (settings.operation) {
    case Operation::ExportVideo: break;
    case Operation::TransferMPEG: space.outputBytes = streams; break;
    case Operation::TransferCurrentProject: space.outputBytes = streams; break;
    case Operation::BurnCurrentProject: space.workBytes += streams; break;
    case Operation::BurnExistingFile: break;
    }
    return space;
}

DiskInfo DiskInfo::system()
{
    DiskInfo d;
    d.freeBytes = [](const QString &path) {
        const QStorageInfo info(existingAncestor(path));
        // -1 means the free space is unknown, and the space check then skips the comparison.
        return info.isValid() ? std::int64_t(info.bytesAvailable()) : std::int64_t(-1);
    };
    d.sameDisk = [](const QString &a, const QString &b) {
        // Two paths share a disk when their nearest existing folders have the same mount root.
        return QStorageInfo(existingAncestor(a)).rootPath() == QStorageInfo(existingAncestor(b)).rootPath();
    };
    return d;
}

std::vector<JobMessage> CheckBeforeRun(const Project &project, const ProductionSettings &settings,
                                       const QString &workFolder, const DiskInfo &disks)
{
    std::vector<JobMessage> messages;
    auto error = [&messages](const QString &text, const QString &detail) {
        messages.push_back({JobMessage::Error, {}, text, detail});
    };

    // Where the output goes.
    QString outputFolder;
    if (settings.operation == Operation::TransferMPEG) {
        outputFolder = settings.mpegFolder;
        // A missing path or one that is not a folder is reported with the path as detail; an
        // existing folder is then probed for writing.
        if (outputFolder.isEmpty() || !QFileInfo(outputFolder).isDir())
            error(QCoreApplication::translate("Production", "指定给 MPEG 文件的目录不存在。"), outputFolder);
        else if (const QString why = FolderWriteProblem(outputFolder); !why.isEmpty())
            error(kOutputFolderFailed, why);
    } else if (settings.operation == Operation::ExportVideo) {
        const QFileInfo file(settings.videoFile);
        outputFolder = file.absolutePath();
        // A folder given as the video file counts as no file name.
        if (settings.videoFile.isEmpty() || file.isDir())
            error(kOutputFolderFailed, QCoreApplication::translate("RunChecks", "no video file name given"));
        else if (const QString why = FolderWriteProblem(outputFolder); !why.isEmpty())
            error(kOutputFolderFailed, why);
    } else if (settings.operation == Operation::TransferCurrentProject) {
        outputFolder = QFileInfo(settings.imageFile).absolutePath();
        // At most one message is given for the image: a problem with its name is reported before
        // any problem with its folder.
        if (const QString why = ImageFileNameProblem(settings.imageFile); !why.isEmpty())
            error(kImageFailedPrefix + why, {});
        else if (const QString folderWhy = FolderWriteProblem(outputFolder); !folderWhy.isEmpty())
            error(kImageFailedPrefix + folderWhy, {});
    }

    // The work folder.
    const bool usesWorkFolder = settings.operation != Operation::BurnExistingFile;
    // The work folder is created here when missing, for every operation but BurnExistingFile.
    const QString workWhy = usesWorkFolder ? MakeFolderProblem(workFolder, QCoreApplication::translate("RunChecks", "the work folder")) : QString();
    if (!workWhy.isEmpty())
        error(kWorkFolderFailed, workWhy);

    // The files the run reads.
    const std::vector<FileProblem> files = CheckRunFiles(project, settings);
    if (!files.empty())
        error(FileProblemsText(files), QCoreApplication::translate("RunChecks", "%1 file(s) missing or unreadable").arg(files.size()));

    // Room for the work files and the output.
    if (usesWorkFolder && workWhy.isEmpty() && messages.empty()) {
        const RunSpace need = EstimateRunSpace(project, settings);
        auto check = [&](const QString &where, std::int64_t bytes, std::int64_t available) {
            if (available >= 0 && available < bytes)
                error(kDiskFull, QCoreApplication::translate("RunChecks", "the run needs at least %1 MB %2, %3 MB are free")
                                     .arg(megabytes(bytes), where, megabytes(available)));
        };
        const std::int64_t workFree = disks.freeBytes(workFolder);
        // On one disk the work and output needs are added and compared with a single free figure:
        // 300 MB of work and 700 MB of output need 1000 MB free. On separate disks, each need is
        // checked against its own free space.
        if (!outputFolder.isEmpty() && disks.sameDisk(workFolder, outputFolder)) {
            check(QCoreApplication::translate("RunChecks", "for its work files and output on the disk of %1").arg(quoted(outputFolder)),
                  need.workBytes + need.outputBytes, workFree);
        } else {
            check(QCoreApplication::translate("RunChecks", "for its work files in %1").arg(quoted(workFolder)), need.workBytes, workFree);
            if (!outputFolder.isEmpty())
                check(QStringLiteral("in %1").arg(quoted(outputFolder)), need.outputBytes, disks.freeBytes(outputFolder));
        }
    }
    return messages;
}

} // namespace vistrola
