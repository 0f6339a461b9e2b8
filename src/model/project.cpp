#include "model/project.h"

#include "model/datapaths.h"
#include "model/musiclength.h"
#include "model/numeric.h"
#include "model/photoinfo.h"
#include "model/utilfuncs.h"

#include <QFileInfo>

namespace vistrola {

TPhoto *TAlbum::AddPhoto(std::unique_ptr<TPhoto> photo)
{
    Photos.push_back(std::move(photo));
    return Photos.back().get();
}

std::unique_ptr<TAlbum> TAlbum::Clone() const
{
    auto a = std::make_unique<TAlbum>();
    a->Name = Name;
    a->Photos.reserve(Photos.size());
    for (const auto &p : Photos)
        a->Photos.push_back(std::make_unique<TPhoto>(*p));
    a->Musics = Musics;
    a->TransitionStyle = TransitionStyle;
    a->TransitionSpeed = TransitionSpeed;
    a->PhotoDelay = PhotoDelay;
    a->TileCount = TileCount;
    a->StretchScreen = StretchScreen;
    a->PhotoTextType = PhotoTextType;
    a->PhotoText = PhotoText;
    a->PhotoText_Position = PhotoText_Position;
    a->PhotoText_Font = PhotoText_Font;
    a->AutoSynchronize = AutoSynchronize;
    a->AutoLoop = AutoLoop;
    a->TotalSize = TotalSize;
    a->TotalAudioLength = TotalAudioLength;
    return a;
}

void TAlbum::RecomputeTotalSize()
{
    TotalSize = 0;
    for (const auto &p : Photos)
        TotalSize += static_cast<std::int64_t>(PhotoFileSize(p->FileName));
}

PhotoDefaults PhotoDefaults::fromAlbum(const TAlbum &album)
{
    PhotoDefaults d;
    d.TransitionStyle = album.TransitionStyle;
    d.TransitionSpeed = album.TransitionSpeed;
    d.TileCount = album.TileCount;
    d.PhotoDelay = album.PhotoDelay;
    d.PhotoText = album.PhotoText;
    d.PhotoText_Position = album.PhotoText_Position;
    d.PhotoText_Font = album.PhotoText_Font;
    return d;
}

Project::Project()
{
    resetMenuSettings();
}

QString Project::DefaultMenuBackground()
{
    return DataDir() + QStringLiteral("bg_images/default.jpg");
}

void Project::resetMenuSettings()
{
    DiscMenuBGImage = DefaultMenuBackground();
    DiscMenuBGColor = kDefaultBGColor;
    DiscMenuFrameColor = kDefaultFrameColor;
    DiscMenuTextColor = kDefaultTextColor;
    DiscMenuPageIcons = 4;
    NoDiscMenu = false;
}

TAlbum *Project::AddAlbum(const QString &name)
{
    auto album = std::make_unique<TAlbum>();
    album->Name = name;
    Albums.push_back(std::move(album));
    return Albums.back().get();
}

void Project::ClearProject()
{
    SelectedAlbum = nullptr;
    Albums.clear();
    resetMenuSettings();
}

int Project::FindAlbum(const QString &name) const
{
    for (size_t i = 0; i < Albums.size(); ++i)
        if (Albums[i]->Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

namespace {

bool sameStoredAlbum(const TAlbum &a, const TAlbum &b)
{
    if (a.Name != b.Name || a.Musics != b.Musics || a.TransitionStyle != b.TransitionStyle
        || a.TransitionSpeed != b.TransitionSpeed || a.PhotoDelay != b.PhotoDelay || a.TileCount != b.TileCount
        || a.StretchScreen != b.StretchScreen || a.PhotoTextType != b.PhotoTextType || a.PhotoText != b.PhotoText
        || a.PhotoText_Position != b.PhotoText_Position || !(a.PhotoText_Font == b.PhotoText_Font)
        || a.AutoSynchronize != b.AutoSynchronize || a.AutoLoop != b.AutoLoop || a.TotalSize != b.TotalSize
        || a.TotalAudioLength != b.TotalAudioLength || a.Photos.size() != b.Photos.size())
        return false;
    for (size_t i = 0; i < a.Photos.size(); ++i)
        if (!(*a.Photos[i] == *b.Photos[i]))
            return false;
    return true;
}

} // namespace

bool SameStoredContent(const Project &a, const Project &b)
{
    if (a.DiscMenuBGImage != b.DiscMenuBGImage || a.DiscMenuBGMusic != b.DiscMenuBGMusic
        || a.DiscMenuBGColor != b.DiscMenuBGColor || a.DiscMenuFrameColor != b.DiscMenuFrameColor
        || a.DiscMenuTextColor != b.DiscMenuTextColor || a.DiscMenuPageIcons != b.DiscMenuPageIcons
        || a.NoDiscMenu != b.NoDiscMenu || a.Albums.size() != b.Albums.size())
        return false;
    for (size_t i = 0; i < a.Albums.size(); ++i)
        if (!sameStoredAlbum(*a.Albums[i], *b.Albums[i]))
            return false;
    return true;
}

std::unique_ptr<Project> Project::Clone() const
{
    auto p = std::make_unique<Project>();
    p->Albums.reserve(Albums.size());
    for (const auto &a : Albums) {
        p->Albums.push_back(a->Clone());
        if (a.get() == SelectedAlbum)
            p->SelectedAlbum = p->Albums.back().get();
    }
    p->ProjectFileName = ProjectFileName;
    p->DiscMenuBGImage = DiscMenuBGImage;
    p->DiscMenuBGMusic = DiscMenuBGMusic;
    p->DiscMenuBGColor = DiscMenuBGColor;
    p->DiscMenuFrameColor = DiscMenuFrameColor;
    p->DiscMenuTextColor = DiscMenuTextColor;
    p->DiscMenuPageIcons = DiscMenuPageIcons;
    p->NoDiscMenu = NoDiscMenu;
    return p;
}

std::unique_ptr<TPhoto> NewPhoto(const QString &path, const PhotoDefaults &d)
{
    auto p = std::make_unique<TPhoto>();
    p->FileName = path;
    const PhotoMetadata meta = ReadPhotoMetadata(path);
    p->PhotoDate = meta.date;
    p->Comments = meta.comments;
    p->TransitionStyle = d.TransitionStyle;
    p->TransitionSpeed = d.TransitionSpeed;
    p->TileCount = d.TileCount;
    p->PhotoDelay = d.PhotoDelay;
    p->PhotoText = d.PhotoText;
    p->PhotoText_Position = d.PhotoText_Position;
    p->PhotoText_Font = d.PhotoText_Font;
    return p;
}

QString PhotoCaptionText(const TPhoto &photo, int photoTextType)
{
    switch (photoTextType) {
    case ptkText: return photo.PhotoText;
    case ptkDate: return photo.PhotoDate;
    case ptkFileName: return QFileInfo(photo.FileName).fileName();
    case ptkFileNameNoExt: {
        const QString name = QFileInfo(photo.FileName).fileName();
        const int dot = name.indexOf(QLatin1Char('.'));
        return dot < 0 ? name : name.left(dot);
    }
    case ptkComments: return photo.Comments;
    default: return QString();
    }
}

std::int64_t ComputeTotalAudioLength(const QStringList &musics)
{
    std::int64_t ms = 0;
    for (const QString &m : musics)
        ms += MeasureLength(m);
    return Round(static_cast<long double>(ms) / 1000.0L);
}

} // namespace vistrola
