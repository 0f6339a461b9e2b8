#include "production/disc.h"

#include "model/project.h"
#include "production/menu.h"

#include <QFileInfo>

namespace vistrola {

namespace {

const QString kVistrola = QStringLiteral("VISTROLA");

bool isIsoChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

} // namespace

QString DiscItemId(const QString &prefix, int n)
{
    return prefix + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QString VolumeIdForLabel(const QString &label)
{
    QString id;
    for (QChar c : label.trimmed().toUpper()) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_')
            id += c;
        else if (u < 0x80 && (c.isSpace() || c.isPunct() || c.isSymbol()) && !id.endsWith(QLatin1Char('_')))
            id += QLatin1Char('_'); // a run of blanks and marks becomes one "_"
    }
    // Marks at the ends only stand for blanks or punctuation there.
    while (id.startsWith(QLatin1Char('_')))
        id.remove(0, 1);
    id.truncate(32);
    while (id.endsWith(QLatin1Char('_')))
        id.chop(1);
    return id.isEmpty() ? kVistrola : id;
}

QString PhotoFolderName(int album)
{
    // ISO level 1 holds 8 characters: "Album_99" is the last of the long form.
    return album <= 99 ? QStringLiteral("Album_%1").arg(album) : QStringLiteral("A_%1").arg(album);
}

QString StoredPhotoExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    QString ext = name.mid(dot + 1).toLower();
    if (ext == QLatin1String("jpeg") || ext == QLatin1String("jfif"))
        ext = QStringLiteral("jpg");
    else if (ext == QLatin1String("tiff"))
        ext = QStringLiteral("tif");
    ext.truncate(3);
    for (QChar c : ext)
        if (!isIsoChar(c))
            return {};
    return QLatin1Char('.') + ext;
}

QString LogoFileName(int format, bool ntsc)
{
    QString name;
    if (IsSvcdFormat(format))
        name = QStringLiteral("logo_svcd");
    else if (format == 6)
        name = QStringLiteral("logo_vcd");
    else
        return {};
    return name + (ntsc ? QStringLiteral("_ntsc.mpg") : QStringLiteral(".mpg"));
}

DiscDescription DescribeDisc(const Project &project, const DiscOptions &options)
{
    const int albums = int(project.Albums.size());
    const int perPage = MenuIcons(project);
    const int pages = MenuPageCount(project);
    const bool menu = !project.NoDiscMenu;
    const bool stills = IsStillsFormat(options.Format);

    DiscDescription d;
    d.DiscType = DiscTypeForFormat(options.Format);
    d.AlbumId = kVistrola;
    d.VolumeCount = 1;
    d.VolumeNumber = 1;
    d.VolumeId = VolumeIdForLabel(options.CdLabel);
    d.SystemId = QStringLiteral("CD-RTOS CD-BRIDGE");
    d.ApplicationId = QStringLiteral("CDI/CDI_VCD.APP;1");
    d.PublisherId = kVistrola;
    d.PreparerId = kVistrola;

    if (options.StorePhotos) {
        DiscFolder photos;
        photos.Name = QStringLiteral("photos");
        for (int a = albums - 1; a >= 0; --a) {
            DiscFolder folder;
            folder.Name = PhotoFolderName(a);
            const auto &list = project.Albums[a]->Photos;
            for (int j = 0; j < int(list.size()); ++j)
                folder.Files.push_back({QStringLiteral("P_%1").arg(j) + StoredPhotoExtension(list[j]->FileName),
                                        list[j]->FileName});
            photos.Folders.push_back(std::move(folder));
        }
        d.Folders.push_back(std::move(photos));
    }

    const QString playlist000 = DiscItemId(QStringLiteral("playlist-"), 0);
    const QString selection000 = DiscItemId(QStringLiteral("selection-"), 0);
    if (menu) {
        for (int p = 0; p < pages; ++p) {
            d.Segments.push_back({DiscItemId(QStringLiteral("menu-"), p),
                                  options.WorkFolder + QStringLiteral("vst_menu_%1.mpg").arg(p)});
            DiscSelection s;
            s.Id = DiscItemId(QStringLiteral("selection-"), p);
            s.Bsn = 1;
            s.Return = selection000;
            if (p > 0)
                s.Prev = DiscItemId(QStringLiteral("selection-"), p - 1);
            if (p < pages - 1)
                s.Next = DiscItemId(QStringLiteral("selection-"), p + 1);
            s.Wait = -1;
            s.PlayItem = DiscItemId(QStringLiteral("menu-"), p);
            for (int j = p * perPage; j < qMin(albums, (p + 1) * perPage); ++j)
                s.Selects.append(DiscItemId(QStringLiteral("playlist-"), j));
            d.Selections.push_back(std::move(s));
        }
    }

    for (int n = 0; n < albums; ++n) {
        const QString id = DiscItemId(QStringLiteral("movie-"), n);
        const QString source = options.WorkFolder + QStringLiteral("vst_movie_%1.mpg").arg(n);
        if (stills)
            d.Segments.push_back({id, source});
        else
            d.Sequences.push_back({id, source, DiscItemId(QStringLiteral("entry-"), n)});
    }

    const QString back = menu ? selection000 : playlist000;
    for (int i = 0; i < albums; ++i) {
        DiscPlayList p;
        p.Id = DiscItemId(QStringLiteral("playlist-"), i);
        p.PlayItems = {DiscItemId(QStringLiteral("movie-"), i)};
        p.Return = back;
        if (project.Albums[i]->AutoLoop)
            p.Next = p.Id;
        else if (!menu)
            p.Next = i + 1 < albums ? DiscItemId(QStringLiteral("playlist-"), i + 1) : playlist000;
        else
            p.Next = selection000;
        d.PlayLists.push_back(std::move(p));
    }

    const QString logo = LogoFileName(options.Format, options.Ntsc);
    if (!logo.isEmpty()) {
        const QString id = QStringLiteral("logo-000");
        d.Sequences.push_back({id, options.DataFolder + logo, {}});
        DiscPlayList p;
        p.Id = DiscItemId(QStringLiteral("playlist-"), albums);
        p.PlayItems = {id};
        p.Next = back;
        p.Return = back;
        d.PlayLists.push_back(std::move(p));
    }
    return d;
}

} // namespace vistrola
