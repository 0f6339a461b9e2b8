#include "model/projectfile.h"

#include "model/project.h"
#include "model/xmltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <new>

namespace vistrola {

namespace {

QString num(std::int64_t v)
{
    return QString::number(v);
}

QString flag(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// Texts lose the characters XML cannot hold (a caption typed with a control character must not
// make the project unsaveable); paths are checked before writing instead (see unsafePath).
void writeText(QXmlStreamWriter &w, const QString &name, const QString &value)
{
    w.writeAttribute(name, XmlCleanText(value));
}

// The first path of the project that XML cannot hold, or an empty string. Such a path cannot
// lose a character without naming another file.
QString unsafePath(const Project &project)
{
    for (const QString &path : {project.DiscMenuBGImage, project.DiscMenuBGMusic})
        if (!IsXmlSafeText(path))
            return path;
    for (const auto &a : project.Albums) {
        for (const auto &p : a->Photos)
            if (!IsXmlSafeText(p->FileName))
                return p->FileName;
        for (const QString &m : a->Musics)
            if (!IsXmlSafeText(m))
                return m;
    }
    return {};
}

void writeFont(QXmlStreamWriter &w, const TFont &f)
{
    writeText(w, QStringLiteral("PhotoText_FontName"), f.Name);
    w.writeAttribute(QStringLiteral("PhotoText_FontSize"), num(f.Size));
    w.writeAttribute(QStringLiteral("PhotoText_FontColor"), num(f.Color));
    w.writeAttribute(QStringLiteral("PhotoText_FontStyle"), num(FontStyleToCode(f)));
}

void writePhoto(QXmlStreamWriter &w, const TPhoto &p, size_t j)
{
    w.writeStartElement(QStringLiteral("Photo_") + num(std::int64_t(j)));
    w.writeAttribute(QStringLiteral("FileName"), p.FileName);
    writeText(w, QStringLiteral("PhotoDate"), p.PhotoDate);
    writeText(w, QStringLiteral("Comments"), p.Comments);
    writeText(w, QStringLiteral("TransitionStyle"), p.TransitionStyle);
    w.writeAttribute(QStringLiteral("TransitionSpeed"), num(p.TransitionSpeed));
    w.writeAttribute(QStringLiteral("TileCount"), num(p.TileCount));
    w.writeAttribute(QStringLiteral("PhotoDelay"), num(p.PhotoDelay));
    writeText(w, QStringLiteral("PhotoText"), p.PhotoText);
    writeFont(w, p.PhotoText_Font);
    w.writeAttribute(QStringLiteral("PhotoText_Position"), num(p.PhotoText_Position));
    w.writeEndElement();
}

// Returns false when the save was cancelled.
bool writeAlbum(QXmlStreamWriter &w, const TAlbum &a, size_t i, ProgressSink *progress)
{
    w.writeStartElement(QStringLiteral("Album_") + num(std::int64_t(i)));
    writeText(w, QStringLiteral("Name"), a.Name);
    w.writeAttribute(QStringLiteral("TotalSize"), num(a.TotalSize));
    writeText(w, QStringLiteral("TransitionStyle"), a.TransitionStyle);
    w.writeAttribute(QStringLiteral("TransitionSpeed"), num(a.TransitionSpeed));
    w.writeAttribute(QStringLiteral("TotalAudioLength"), num(a.TotalAudioLength));
    w.writeAttribute(QStringLiteral("PhotoDelay"), num(a.PhotoDelay));
    w.writeAttribute(QStringLiteral("TileCount"), num(a.TileCount));
    w.writeAttribute(QStringLiteral("PhotoTextType"), num(a.PhotoTextType));
    writeText(w, QStringLiteral("PhotoText"), a.PhotoText);
    writeFont(w, a.PhotoText_Font);
    w.writeAttribute(QStringLiteral("PhotoText_Position"), num(a.PhotoText_Position));
    w.writeAttribute(QStringLiteral("AutoLoop"), flag(a.AutoLoop));
    w.writeAttribute(QStringLiteral("StretchScreen"), flag(a.StretchScreen));
    w.writeAttribute(QStringLiteral("AutoSynchronize"), flag(a.AutoSynchronize));
    w.writeAttribute(QStringLiteral("PhotoCount"), num(std::int64_t(a.Photos.size())));
    w.writeAttribute(QStringLiteral("MusicCount"), num(a.Musics.size()));

    w.writeStartElement(QStringLiteral("Photos"));
    for (size_t j = 0; j < a.Photos.size(); ++j) {
        writePhoto(w, *a.Photos[j], j);
        if (progress) {
            progress->advance();
            if (progress->isCancelled())
                return false;
        }
    }
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("Musics"));
    for (qsizetype k = 0; k < a.Musics.size(); ++k) {
        w.writeStartElement(QStringLiteral("Music_") + num(k));
        w.writeAttribute(QStringLiteral("FileName"), a.Musics[k]);
        w.writeEndElement();
        if (progress) {
            progress->advance();
            if (progress->isCancelled())
                return false;
        }
    }
    w.writeEndElement();
    w.writeEndElement();
    return true;
}

// ---- reading -------------------------------------------------------------------------------
//
// The reader streams the document and goes by position and by the count attributes; it never
// looks at element names. Only the parts the counts ask for are read, but the whole document is
// still checked for well-formedness.

struct ReadError {
    QString message;
};

// An element as it was when its start tag was read.
struct Elem {
    QString name;
    QXmlStreamAttributes attributes;
    qint64 line = 0;
    qint64 column = 0;

    QString where() const
    {
        return QStringLiteral(" (element \"%1\", line %2, column %3)").arg(name).arg(line).arg(column);
    }

    QString text(const QString &attr) const
    {
        if (!attributes.hasAttribute(attr))
            throw ReadError{QStringLiteral("Attribute \"%1\" is missing").arg(attr) + where()};
        return attributes.value(attr).toString();
    }

    std::int64_t int64(const QString &attr, std::int64_t lo = INT64_MIN, std::int64_t hi = INT64_MAX) const
    {
        const QString s = text(attr);
        bool ok = false;
        const qlonglong v = s.trimmed().toLongLong(&ok, 10);
        if (!ok || v < lo || v > hi)
            throw ReadError{QCoreApplication::translate("ProjectFile", "'%1' is not a valid integer value").arg(s)
                            + QStringLiteral(" for \"%1\"").arg(attr) + where()};
        return v;
    }

    int integer(const QString &attr) const { return int(int64(attr, INT32_MIN, INT32_MAX)); }

    int count(const QString &attr) const { return std::max(0, integer(attr)); }

    // A flag is true exactly when its text is "1"; missing reads as false.
    bool flag(const QString &attr) const { return attributes.value(attr) == QLatin1String("1"); }

    void font(TFont &f) const
    {
        f.Name = text(QStringLiteral("PhotoText_FontName"));
        f.Size = integer(QStringLiteral("PhotoText_FontSize"));
        f.Color = integer(QStringLiteral("PhotoText_FontColor"));
        CodeToFontStyle(f, integer(QStringLiteral("PhotoText_FontStyle")));
    }
};

class Reader {
public:
    Reader(QIODevice &device, Project &project, ProgressSink *progress)
        : r_(&device), project_(project), progress_(progress)
    {
    }

    void read()
    {
        const Elem root = child(Elem{}, 0, QStringLiteral("element"));
        const Elem basic = child(root, 0, QStringLiteral("element"));
        const int albumCount = basic.count(QStringLiteral("AlbumCount"));
        project_.DiscMenuBGImage = basic.text(QStringLiteral("DiscMenuBGImage"));
        project_.DiscMenuBGMusic = basic.text(QStringLiteral("DiscMenuBGMusic"));
        project_.DiscMenuBGColor = basic.integer(QStringLiteral("DiscMenuBGColor"));
        project_.DiscMenuFrameColor = basic.integer(QStringLiteral("DiscMenuFrameColor"));
        project_.DiscMenuTextColor = basic.integer(QStringLiteral("DiscMenuTextColor"));
        project_.DiscMenuPageIcons = basic.integer(QStringLiteral("DiscMenuPageIcons"));
        project_.NoDiscMenu = basic.flag(QStringLiteral("NoDiscMenu"));
        for (int i = 0; i < albumCount; ++i) {
            if (!r_.readNextStartElement()) {
                xmlError();
                throw ReadError{QCoreApplication::translate("ProjectFile", "AlbumCount is %1, but the file holds only %2 albums").arg(albumCount).arg(i)
                                + basic.where()};
            }
            readAlbum(snapshot());
        }
        // Whatever follows the counted part is not used, but a broken document is still an error.
        while (!r_.atEnd())
            r_.readNext();
        xmlError();
    }

private:
    Elem snapshot() const
    {
        return Elem{r_.name().toString(), r_.attributes(), r_.lineNumber(), r_.columnNumber()};
    }

    void xmlError() const
    {
        if (r_.hasError())
            throw ReadError{QStringLiteral("%1 (line %2, column %3)").arg(r_.errorString()).arg(r_.lineNumber()).arg(r_.columnNumber())};
    }

    // Moves to the next child element of `parent`, which must be at position `index`.
    Elem child(const Elem &parent, int index, const QString &what)
    {
        if (r_.readNextStartElement())
            return snapshot();
        xmlError();
        if (parent.name.isEmpty())
            throw ReadError{QCoreApplication::translate("ProjectFile", "The file holds no %1.").arg(what)};
        throw ReadError{QCoreApplication::translate("ProjectFile", "The project file has no %1 at position %2 inside \"%3\" (line %4, column %5).")
                            .arg(what)
                            .arg(index)
                            .arg(parent.name)
                            .arg(parent.line)
                            .arg(parent.column)};
    }

    void step()
    {
        if (!progress_)
            return;
        progress_->advance();
        if (progress_->isCancelled())
            throw OpResult::cancelled();
    }

    // Reads `count` child elements of the list element the reader stands on, then skips the rest.
    template <typename Fn>
    void readList(const Elem &list, int count, const QString &attr, const QString &what, Fn &&each)
    {
        for (int k = 0; k < count; ++k) {
            if (!r_.readNextStartElement()) {
                xmlError();
                throw ReadError{QCoreApplication::translate("ProjectFile", "%1 is %2, but the list holds only %3 %4").arg(attr).arg(count).arg(k).arg(what)
                                + list.where()};
            }
            each(snapshot());
            r_.skipCurrentElement();
            step();
        }
        r_.skipCurrentElement();
    }

    void readAlbum(const Elem &e)
    {
        TAlbum *a = project_.AddAlbum(e.text(QStringLiteral("Name")));
        a->TotalSize = e.int64(QStringLiteral("TotalSize"));
        a->TransitionStyle = e.text(QStringLiteral("TransitionStyle"));
        a->TransitionSpeed = e.integer(QStringLiteral("TransitionSpeed"));
        a->PhotoDelay = e.integer(QStringLiteral("PhotoDelay"));
        a->TotalAudioLength = e.int64(QStringLiteral("TotalAudioLength"));
        a->TileCount = e.integer(QStringLiteral("TileCount"));
        a->PhotoTextType = e.integer(QStringLiteral("PhotoTextType"));
        a->PhotoText = e.text(QStringLiteral("PhotoText"));
        e.font(a->PhotoText_Font);
        a->PhotoText_Position = e.integer(QStringLiteral("PhotoText_Position"));
        a->AutoLoop = e.flag(QStringLiteral("AutoLoop"));
        a->StretchScreen = e.flag(QStringLiteral("StretchScreen"));
        a->AutoSynchronize = e.flag(QStringLiteral("AutoSynchronize"));
        const int photoCount = e.count(QStringLiteral("PhotoCount"));
        const int musicCount = e.count(QStringLiteral("MusicCount"));
        if (progress_)
            progress_->begin(std::int64_t(photoCount) + musicCount);

        if (photoCount > 0 || musicCount > 0) {
            const Elem photos = child(e, 0, QCoreApplication::translate("ProjectFile", "photo list"));
            // No reserve by the count: a count far beyond what the file holds must end as the
            // "count larger than the list" error, not as a huge allocation.
            readList(photos, photoCount, QStringLiteral("PhotoCount"), QStringLiteral("photos"), [a](const Elem &pe) {
                auto p = std::make_unique<TPhoto>();
                p->FileName = pe.text(QStringLiteral("FileName"));
                p->PhotoDate = pe.text(QStringLiteral("PhotoDate"));
                p->Comments = pe.text(QStringLiteral("Comments"));
                p->PhotoText = pe.text(QStringLiteral("PhotoText"));
                pe.font(p->PhotoText_Font);
                p->PhotoText_Position = pe.integer(QStringLiteral("PhotoText_Position"));
                p->TransitionStyle = pe.text(QStringLiteral("TransitionStyle"));
                p->TransitionSpeed = pe.integer(QStringLiteral("TransitionSpeed"));
                p->TileCount = pe.integer(QStringLiteral("TileCount"));
                p->PhotoDelay = pe.integer(QStringLiteral("PhotoDelay"));
                a->AddPhoto(std::move(p));
            });
            if (musicCount > 0) {
                const Elem musics = child(e, 1, QCoreApplication::translate("ProjectFile", "music list"));
                readList(musics, musicCount, QStringLiteral("MusicCount"), QStringLiteral("files"),
                         [a](const Elem &me) { a->Musics.append(me.text(QStringLiteral("FileName"))); });
            }
        }
        r_.skipCurrentElement();
    }

    QXmlStreamReader r_;
    Project &project_;
    ProgressSink *progress_;
};

// Shows the busy state for the duration of a load or save.
class BusyScope {
public:
    BusyScope(ProgressSink *p, const QString &status) : p_(p)
    {
        if (p_)
            p_->setStatus(status);
    }
    ~BusyScope()
    {
        if (p_)
            p_->end();
    }
    void finished()
    {
        if (p_)
            p_->setStatus(kDoneText);
    }

private:
    ProgressSink *p_;
};

} // namespace

OpResult WriteProjectTo(const Project &project, QIODevice &device, ProgressSink *progress)
{
    if (progress) {
        std::int64_t total = 0;
        for (const auto &a : project.Albums)
            total += std::int64_t(a->Photos.size()) + a->Musics.size();
        progress->begin(total);
    }
    if (const QString path = unsafePath(project); !path.isEmpty())
        return OpResult::failed(QCoreApplication::translate("ProjectFile", "The path \"%1\" holds a character a project file cannot store.")
                                    .arg(XmlVisibleText(QDir::toNativeSeparators(path))));
    QXmlStreamWriter w(&device);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Project"));
    w.writeStartElement(QStringLiteral("Basic"));
    w.writeAttribute(QStringLiteral("AlbumCount"), num(std::int64_t(project.Albums.size())));
    w.writeAttribute(QStringLiteral("DiscMenuBGImage"), project.DiscMenuBGImage);
    w.writeAttribute(QStringLiteral("DiscMenuBGMusic"), project.DiscMenuBGMusic);
    w.writeAttribute(QStringLiteral("DiscMenuBGColor"), num(project.DiscMenuBGColor));
    w.writeAttribute(QStringLiteral("DiscMenuFrameColor"), num(project.DiscMenuFrameColor));
    w.writeAttribute(QStringLiteral("DiscMenuTextColor"), num(project.DiscMenuTextColor));
    w.writeAttribute(QStringLiteral("DiscMenuPageIcons"), num(project.DiscMenuPageIcons));
    w.writeAttribute(QStringLiteral("NoDiscMenu"), flag(project.NoDiscMenu));
    for (size_t i = 0; i < project.Albums.size(); ++i) {
        if (!writeAlbum(w, *project.Albums[i], i, progress))
            return OpResult::cancelled();
    }
    w.writeEndDocument();
    if (w.hasError()) {
        // The device's own reason (disk full, ...); a file without an error of its own was refused
        // by the writer itself.
        const auto *file = qobject_cast<const QFileDevice *>(&device);
        if (file && file->error() == QFileDevice::NoError)
            return OpResult::failed(QCoreApplication::translate("ProjectFile", "The XML writer refused the project's text."));
        return OpResult::failed(device.errorString());
    }
    return OpResult::done();
}

OpResult SaveProject(Project &project, const QString &path, ProgressSink *progress)
{
    BusyScope busy(progress, kSavingProjectText);

    // Written next to the target and renamed over it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return OpResult::failed(QCoreApplication::translate("ProjectFile", "Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));

    const OpResult written = WriteProjectTo(project, file, progress);
    if (written.isCancelled()) {
        file.cancelWriting();
        return written;
    }
    if (!written.ok()) {
        file.cancelWriting();
        return OpResult::failed(QCoreApplication::translate("ProjectFile", "Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), written.message));
    }
    if (!file.commit())
        return OpResult::failed(QCoreApplication::translate("ProjectFile", "Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    project.ProjectFileName = path;
    busy.finished();
    return OpResult::done();
}

void ResolveRelativePaths(Project &project, const QString &folder)
{
    const QDir dir(folder);
    auto resolve = [&dir](QString &path) {
        // A path of another system (C:\Photos\a.jpg, \\server\share) is left as it is:
        // it names nothing here in either form, and unchanged it is still recognisable.
        const bool foreign = path.startsWith(QLatin1String("\\\\"))
                             || (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter());
        if (!path.isEmpty() && QDir::isRelativePath(path) && !foreign)
            path = QDir::cleanPath(dir.absoluteFilePath(path));
    };
    resolve(project.DiscMenuBGImage);
    resolve(project.DiscMenuBGMusic);
    for (const auto &a : project.Albums) {
        for (const auto &p : a->Photos)
            resolve(p->FileName);
        for (QString &m : a->Musics)
            resolve(m);
    }
}

OpResult LoadProjectFrom(Project &project, QIODevice &device, ProgressSink *progress)
{
    try {
        Reader(device, project, progress).read();
    } catch (const ReadError &e) {
        return OpResult::failed(e.message);
    } catch (const OpResult &cancelled) {
        return cancelled;
    } catch (const std::bad_alloc &) {
        return OpResult::failed(QCoreApplication::translate("ProjectFile", "There is not enough memory to read the project file."));
    }
    return OpResult::done();
}

OpResult LoadProject(Project &project, const QString &path, ProgressSink *progress)
{
    if (!QFileInfo(path).isFile())
        return OpResult::done();
    BusyScope busy(progress, kLoadingProjectText);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OpResult::failed(QCoreApplication::translate("ProjectFile", "Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const OpResult r = LoadProjectFrom(project, file, progress);
    ResolveRelativePaths(project, QFileInfo(path).absolutePath());
    if (!r.ok())
        return r;
    project.ProjectFileName = path;
    busy.finished();
    return r;
}

} // namespace vistrola
