#pragma once
// The in-memory project: disc-menu settings and the ordered albums, each with its ordered photos
// and music files. The album list owns its albums and each album owns its photos.

#include "model/font.h"

#include "model/trtext.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace vistrola {

// The two special transition names heading every transition list.
// They are stored as they stand; lists show their translations (context "Transition").
inline const QString kRandomTransition = QStringLiteral(QT_TRANSLATE_NOOP("Transition", "随机选择"));
inline const QString kBitmapAnimation = QStringLiteral(QT_TRANSLATE_NOOP("Transition", "位图动画"));
// Name of the album a new or cleared project starts with.
inline const TrText kFirstAlbumName{"Vistrola", QT_TRANSLATE_NOOP("Vistrola", "相册 1")};

struct TPhoto {
    QString FileName;
    QString PhotoDate;
    QString Comments;
    QString TransitionStyle = kRandomTransition;
    int TransitionSpeed = 3; // 1..10
    int TileCount = 1;       // 1..10
    int PhotoDelay = 1;      // 1..60 seconds
    QString PhotoText;
    int PhotoText_Position = 0; // 0..5
    TFont PhotoText_Font;

    bool operator==(const TPhoto &) const = default;
};

// Caption kinds of an album (which text of a photo becomes its caption).
enum PhotoTextKind { ptkText = 1, ptkDate = 2, ptkFileName = 3, ptkFileNameNoExt = 4, ptkComments = 5 };

struct TAlbum {
    QString Name;
    std::vector<std::unique_ptr<TPhoto>> Photos; // play order; a photo's key is its FileName
    QStringList Musics;                          // full paths, play order
    QString TransitionStyle = kRandomTransition;
    int TransitionSpeed = 3;
    int PhotoDelay = 1;
    int TileCount = 1;
    bool StretchScreen = false;
    int PhotoTextType = ptkText;
    QString PhotoText;
    int PhotoText_Position = 0;
    TFont PhotoText_Font;
    bool AutoSynchronize = false;
    bool AutoLoop = false;
    std::int64_t TotalSize = 0;        // bytes
    std::int64_t TotalAudioLength = 0; // seconds

    TPhoto *AddPhoto(std::unique_ptr<TPhoto> photo);
    std::unique_ptr<TAlbum> Clone() const;
    // Recomputes TotalSize from the photo files as they are now.
    void RecomputeTotalSize();
};

// The settings a new photo takes from the album's pages as they stand.
struct PhotoDefaults {
    QString TransitionStyle = kRandomTransition;
    int TransitionSpeed = 3;
    int TileCount = 1;
    int PhotoDelay = 1;
    QString PhotoText;
    int PhotoText_Position = 0;
    TFont PhotoText_Font;

    static PhotoDefaults fromAlbum(const TAlbum &album);
};

class Project {
public:
    Project();
    Project(const Project &) = delete;
    Project &operator=(const Project &) = delete;

    std::vector<std::unique_ptr<TAlbum>> Albums;
    TAlbum *SelectedAlbum = nullptr;
    QString ProjectFileName;
    QString DiscMenuBGImage;
    QString DiscMenuBGMusic;
    TColor DiscMenuBGColor;
    TColor DiscMenuFrameColor;
    TColor DiscMenuTextColor;
    int DiscMenuPageIcons;
    bool NoDiscMenu;

    // Creates an album with the new-album defaults and appends it. The caller checked the name.
    TAlbum *AddAlbum(const QString &name);
    // Frees every album, empties Albums and resets the disc-menu settings (not DiscMenuBGMusic,
    // not ProjectFileName).
    void ClearProject();
    // Index of the album with that name, ignoring letter case; -1 when there is none.
    int FindAlbum(const QString &name) const;
    // A deep copy, for work that runs off the user-interface thread.
    std::unique_ptr<Project> Clone() const;

    static QString DefaultMenuBackground();
    static constexpr TColor kDefaultBGColor = 0xF0CAA6;
    static constexpr TColor kDefaultFrameColor = 0x57DBB0;
    static constexpr TColor kDefaultTextColor = 0xFFFFFF;

private:
    void resetMenuSettings();
};

// Whether two projects hold the same of everything the project file stores (neither the file's
// name nor the selected album counts). Far cheaper than writing both out and comparing.
bool SameStoredContent(const Project &a, const Project &b);

// A new photo for a file: date and comment read from the file, the rest from `defaults`.
std::unique_ptr<TPhoto> NewPhoto(const QString &path, const PhotoDefaults &defaults);

// The caption text of a photo for an album's caption kind.
QString PhotoCaptionText(const TPhoto &photo, int photoTextType);

// round(sum of the files' playing lengths in ms / 1000), halves to even; unreadable files count 0.
std::int64_t ComputeTotalAudioLength(const QStringList &musics);

} // namespace vistrola
