#include "model/projectfile.h"

#include "model/project.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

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

void writeFont(QXmlStreamWriter &w, const TFont &f)
{
    w.writeAttribute(QStringLiteral("PhotoText_FontName"), f.Name);
    w.writeAttribute(QStringLiteral("PhotoText_FontSize"), num(f.Size));
    w.writeAttribute(QStringLiteral("PhotoText_FontColor"), num(f.Color));
    w.writeAttribute(QStringLiteral("PhotoText_FontStyle"), num(FontStyleToCode(f)));
}

void writePhoto(QXmlStreamWriter &w, const TPhoto &p, size_t j)
{
    w.writeStartElement(QStringLiteral("Photo_") + num(std::int64_t(j)));
    w.writeAttribute(QStringLiteral("FileName"), p.FileName);
    w.writeAttribute(QStringLiteral("PhotoDate"), p.PhotoDate);
    w.writeAttribute(QStringLiteral("Comments"), p.Comments);
    w.writeAttribute(QStringLiteral("TransitionStyle"), p.TransitionStyle);
    w.writeAttribute(QStringLiteral("TransitionSpeed"), num(p.TransitionSpeed));
    w.writeAttribute(QStringLiteral("TileCount"), num(p.TileCount));
    w.writeAttribute(QStringLiteral("PhotoDelay"), num(p.PhotoDelay));
    w.writeAttribute(QStringLiteral("PhotoText"), p.PhotoText);
    writeFont(w, p.PhotoText_Font);
    w.writeAttribute(QStringLiteral("PhotoText_Position"), num(p.PhotoText_Position));
    w.writeEndElement();
}

// Returns false when the save was cancelled.
bool writeAlbum(QXmlStreamWriter &w, const TAlbum &a, size_t i, ProgressSink *progress)
{
    w.writeStartElement(QStringLiteral("Album_") + num(std::int64_t(i)));
    w.writeAttribute(QStringLiteral("Name"), a.Name);
    w.writeAttribute(QStringLiteral("TotalSize"), num(a.TotalSize));
    w.writeAttribute(QStringLiteral("TransitionStyle"), a.TransitionStyle);
    w.writeAttribute(QStringLiteral("TransitionSpeed"), num(a.TransitionSpeed));
    w.writeAttribute(QStringLiteral("TotalAudioLength"), num(a.TotalAudioLength));
    w.writeAttribute(QStringLiteral("PhotoDelay"), num(a.PhotoDelay));
    w.writeAttribute(QStringLiteral("TileCount"), num(a.TileCount));
    w.writeAttribute(QStringLiteral("PhotoTextType"), num(a.PhotoTextType));
    w.writeAttribute(QStringLiteral("PhotoText"), a.PhotoText);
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

// A read error: the message shown to the user.
struct ReadError {
    QString message;
};

QString where(const QDomElement &e)
{
    return QStringLiteral(" (element \"%1\", line %2, column %3)").arg(e.tagName()).arg(e.lineNumber()).arg(e.columnNumber());
}

QDomElement childElement(const QDomElement &parent, int index)
{
    int n = 0;
    for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (n == index)
            return c;
        ++n;
    }
    return {};
}

QDomElement requireChild(const QDomElement &parent, int index, const QString &what)
{
    QDomElement c = childElement(parent, index);
    if (c.isNull())
        throw ReadError{QStringLiteral("The project file has no %1 at position %2 inside \"%3\" (line %4, column %5).")
                            .arg(what)
                            .arg(index)
                            .arg(parent.tagName())
                            .arg(parent.lineNumber())
                            .arg(parent.columnNumber())};
    return c;
}

QString text(const QDomElement &e, const QString &name)
{
    if (!e.hasAttribute(name))
        throw ReadError{QStringLiteral("Attribute \"%1\" is missing").arg(name) + where(e)};
    return e.attribute(name);
}

std::int64_t int64Attr(const QDomElement &e, const QString &name, std::int64_t lo, std::int64_t hi)
{
    const QString s = text(e, name);
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok, 10);
    if (!ok || v < lo || v > hi)
        throw ReadError{QStringLiteral("'%1' is not a valid integer value").arg(s) + QStringLiteral(" for \"%1\"").arg(name)
                        + where(e)};
    return v;
}

int intAttr(const QDomElement &e, const QString &name)
{
    return int(int64Attr(e, name, INT32_MIN, INT32_MAX));
}

// A flag is true exactly when its text is "1"; missing reads as false.
bool flagAttr(const QDomElement &e, const QString &name)
{
    return e.attribute(name) == QLatin1String("1");
}

void readFont(const QDomElement &e, TFont &f)
{
    f.Name = text(e, QStringLiteral("PhotoText_FontName"));
    f.Size = intAttr(e, QStringLiteral("PhotoText_FontSize"));
    f.Color = intAttr(e, QStringLiteral("PhotoText_FontColor"));
    CodeToFontStyle(f, intAttr(e, QStringLiteral("PhotoText_FontStyle")));
}

int countAttr(const QDomElement &e, const QString &name)
{
    const std::int64_t v = int64Attr(e, name, INT32_MIN, INT32_MAX);
    return v < 0 ? 0 : int(v);
}

void readAlbum(Project &project, const QDomElement &e, ProgressSink *progress)
{
    TAlbum *a = project.AddAlbum(text(e, QStringLiteral("Name")));
    a->TotalSize = int64Attr(e, QStringLiteral("TotalSize"), INT64_MIN, INT64_MAX);
    a->TransitionStyle = text(e, QStringLiteral("TransitionStyle"));
    a->TransitionSpeed = intAttr(e, QStringLiteral("TransitionSpeed"));
    a->PhotoDelay = intAttr(e, QStringLiteral("PhotoDelay"));
    a->TotalAudioLength = int64Attr(e, QStringLiteral("TotalAudioLength"), INT64_MIN, INT64_MAX);
    a->TileCount = intAttr(e, QStringLiteral("TileCount"));
    a->PhotoTextType = intAttr(e, QStringLiteral("PhotoTextType"));
    a->PhotoText = text(e, QStringLiteral("PhotoText"));
    readFont(e, a->PhotoText_Font);
    a->PhotoText_Position = intAttr(e, QStringLiteral("PhotoText_Position"));
    a->AutoLoop = flagAttr(e, QStringLiteral("AutoLoop"));
    a->StretchScreen = flagAttr(e, QStringLiteral("StretchScreen"));
    a->AutoSynchronize = flagAttr(e, QStringLiteral("AutoSynchronize"));
    const int photoCount = countAttr(e, QStringLiteral("PhotoCount"));
    const int musicCount = countAttr(e, QStringLiteral("MusicCount"));

    if (progress)
        progress->begin(std::int64_t(photoCount) + musicCount);

    if (photoCount > 0) {
        const QDomElement photos = requireChild(e, 0, QStringLiteral("photo list"));
        QDomElement pe = photos.firstChildElement();
        a->Photos.reserve(size_t(photoCount));
        for (int j = 0; j < photoCount; ++j, pe = pe.nextSiblingElement()) {
            if (pe.isNull())
                throw ReadError{QStringLiteral("PhotoCount is %1, but the photo list holds only %2 photos").arg(photoCount).arg(j)
                                + where(photos)};
            auto p = std::make_unique<TPhoto>();
            p->FileName = text(pe, QStringLiteral("FileName"));
            p->PhotoDate = text(pe, QStringLiteral("PhotoDate"));
            p->Comments = text(pe, QStringLiteral("Comments"));
            p->PhotoText = text(pe, QStringLiteral("PhotoText"));
            readFont(pe, p->PhotoText_Font);
            p->PhotoText_Position = intAttr(pe, QStringLiteral("PhotoText_Position"));
            p->TransitionStyle = text(pe, QStringLiteral("TransitionStyle"));
            p->TransitionSpeed = intAttr(pe, QStringLiteral("TransitionSpeed"));
            p->TileCount = intAttr(pe, QStringLiteral("TileCount"));
            p->PhotoDelay = intAttr(pe, QStringLiteral("PhotoDelay"));
            a->AddPhoto(std::move(p));
            if (progress) {
                progress->advance();
                if (progress->isCancelled())
                    throw OpResult::cancelled();
            }
        }
    }
    if (musicCount > 0) {
        const QDomElement musics = requireChild(e, 1, QStringLiteral("music list"));
        QDomElement me = musics.firstChildElement();
        for (int k = 0; k < musicCount; ++k, me = me.nextSiblingElement()) {
            if (me.isNull())
                throw ReadError{QStringLiteral("MusicCount is %1, but the music list holds only %2 files").arg(musicCount).arg(k)
                                + where(musics)};
            a->Musics.append(text(me, QStringLiteral("FileName")));
            if (progress) {
                progress->advance();
                if (progress->isCancelled())
                    throw OpResult::cancelled();
            }
        }
    }
}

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
    if (w.hasError())
        return OpResult::failed(device.errorString());
    return OpResult::done();
}

OpResult SaveProject(Project &project, const QString &path, ProgressSink *progress)
{
    BusyScope busy(progress, kSavingProjectText);

    // Written next to the target and renamed over it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return OpResult::failed(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));

    const OpResult written = WriteProjectTo(project, file, progress);
    if (written.isCancelled()) {
        file.cancelWriting();
        return written;
    }
    if (!written.ok() || !file.commit())
        return OpResult::failed(QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    project.ProjectFileName = path;
    busy.finished();
    return OpResult::done();
}

OpResult LoadProjectFrom(Project &project, QIODevice &device, ProgressSink *progress)
{
    QDomDocument doc;
    QString error;
    int line = 0, column = 0;
    if (!doc.setContent(&device, &error, &line, &column))
        return OpResult::failed(QStringLiteral("%1 (line %2, column %3)").arg(error).arg(line).arg(column));

    try {
        const QDomElement root = doc.documentElement();
        const QDomElement basic = requireChild(root, 0, QStringLiteral("element"));
        const int albumCount = countAttr(basic, QStringLiteral("AlbumCount"));
        project.DiscMenuBGImage = text(basic, QStringLiteral("DiscMenuBGImage"));
        project.DiscMenuBGMusic = text(basic, QStringLiteral("DiscMenuBGMusic"));
        project.DiscMenuBGColor = intAttr(basic, QStringLiteral("DiscMenuBGColor"));
        project.DiscMenuFrameColor = intAttr(basic, QStringLiteral("DiscMenuFrameColor"));
        project.DiscMenuTextColor = intAttr(basic, QStringLiteral("DiscMenuTextColor"));
        project.DiscMenuPageIcons = intAttr(basic, QStringLiteral("DiscMenuPageIcons"));
        project.NoDiscMenu = flagAttr(basic, QStringLiteral("NoDiscMenu"));

        QDomElement ae = basic.firstChildElement();
        for (int i = 0; i < albumCount; ++i, ae = ae.nextSiblingElement()) {
            if (ae.isNull())
                throw ReadError{QStringLiteral("AlbumCount is %1, but the file holds only %2 albums").arg(albumCount).arg(i)
                                + where(basic)};
            readAlbum(project, ae, progress);
        }
    } catch (const ReadError &e) {
        return OpResult::failed(e.message);
    } catch (const OpResult &cancelled) {
        return cancelled;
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
        return OpResult::failed(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const OpResult r = LoadProjectFrom(project, file, progress);
    if (!r.ok())
        return r;
    project.ProjectFileName = path;
    busy.finished();
    return r;
}

} // namespace vistrola
