// The disc a project becomes: identifiers, stored photos, menus, tracks and play lists.

#include "model/project.h"
#include "production/disc.h"
#include "production/menu.h"

#include "discfixture.h"

#include <gtest/gtest.h>

using namespace vistrola;

namespace {

// A project of `albums` albums with `photos` photos each ("/p/a<a>_<j>.jpg").
std::unique_ptr<Project> makeProject(int albums, int perPage, bool noMenu, int photos = 1)
{
    auto p = std::make_unique<Project>();
    p->DiscMenuPageIcons = perPage;
    p->NoDiscMenu = noMenu;
    for (int a = 0; a < albums; ++a) {
        TAlbum *album = p->AddAlbum(QStringLiteral("相册 %1").arg(a + 1));
        for (int j = 0; j < photos; ++j) {
            auto photo = std::make_unique<TPhoto>();
            photo->FileName = QStringLiteral("/p/a%1_%2.jpg").arg(a).arg(j);
            album->AddPhoto(std::move(photo));
        }
    }
    return p;
}

DiscOptions options(int format = 1, bool ntsc = false)
{
    DiscOptions o;
    o.Format = format;
    o.Ntsc = ntsc;
    o.WorkFolder = QStringLiteral("/work/");
    o.DataFolder = QStringLiteral("/data/");
    o.StorePhotos = false;
    return o;
}

const DiscSelection *selection(const DiscDescription &d, const QString &id)
{
    for (const DiscSelection &s : d.Selections)
        if (s.Id == id)
            return &s;
    return nullptr;
}

const DiscPlayList *playList(const DiscDescription &d, const QString &id)
{
    for (const DiscPlayList &p : d.PlayLists)
        if (p.Id == id)
            return &p;
    return nullptr;
}

QStringList ids(const std::vector<DiscSelection> &list)
{
    QStringList r;
    for (const auto &s : list)
        r << s.Id;
    return r;
}

} // namespace

TEST(MenuPages, CountPerIconsPerPage)
{
    struct Case {
        int albums, perPage, pages;
    };
    const Case cases[] = {{0, 2, 0}, {1, 2, 1}, {5, 2, 3}, {4, 4, 1}, {5, 4, 2}, {6, 6, 1}, {13, 6, 3}, {5, 3, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(MenuPageCount(*makeProject(c.albums, c.perPage, false)), c.pages) << c.albums << " / " << c.perPage;
}

TEST(DiscLayout, FiveAlbumsTwoPerPage)
{
    const auto project = makeProject(5, 2, false);
    const DiscDescription d = DescribeDisc(*project, options());
    EXPECT_EQ(ValidateDisc(d), QString());
    EXPECT_EQ(d.DiscType, kDiscTypeVcd);
    EXPECT_EQ(ids(d.Selections), (QStringList{QStringLiteral("selection-000"), QStringLiteral("selection-001"),
                                              QStringLiteral("selection-002")}));
    ASSERT_EQ(d.Segments.size(), 3u);
    EXPECT_EQ(d.Segments[2].Id, QStringLiteral("menu-002"));
    EXPECT_EQ(d.Segments[2].Source, QStringLiteral("/work/vst_menu_2.mpg"));

    const DiscSelection *first = selection(d, QStringLiteral("selection-000"));
    EXPECT_EQ(first->Prev, QString());
    EXPECT_EQ(first->Next, QStringLiteral("selection-001"));
    const DiscSelection *middle = selection(d, QStringLiteral("selection-001"));
    EXPECT_EQ(middle->Prev, QStringLiteral("selection-000"));
    EXPECT_EQ(middle->Next, QStringLiteral("selection-002"));
    EXPECT_EQ(middle->Return, QStringLiteral("selection-000"));
    EXPECT_EQ(middle->PlayItem, QStringLiteral("menu-001"));
    EXPECT_EQ(middle->Bsn, 1);
    EXPECT_EQ(middle->Wait, -1);
    EXPECT_EQ(middle->Selects, (QStringList{QStringLiteral("playlist-002"), QStringLiteral("playlist-003")}));
    const DiscSelection *last = selection(d, QStringLiteral("selection-002"));
    EXPECT_EQ(last->Next, QString());
    EXPECT_EQ(last->Selects, QStringList{QStringLiteral("playlist-004")});

    ASSERT_EQ(d.Sequences.size(), 5u);
    EXPECT_EQ(d.Sequences[4].Id, QStringLiteral("movie-004"));
    EXPECT_EQ(d.Sequences[4].Source, QStringLiteral("/work/vst_movie_4.mpg"));
    EXPECT_EQ(d.Sequences[4].DefaultEntryId, QStringLiteral("entry-004"));
    ASSERT_EQ(d.PlayLists.size(), 5u);
    for (const DiscPlayList &p : d.PlayLists) {
        EXPECT_EQ(p.Next, QStringLiteral("selection-000"));
        EXPECT_EQ(p.Return, QStringLiteral("selection-000"));
    }
    EXPECT_EQ(d.PlayLists[3].PlayItems, QStringList{QStringLiteral("movie-003")});
    EXPECT_TRUE(d.Folders.empty());
}

TEST(DiscLayout, NoMenuCirclesThroughTheAlbums)
{
    const auto project = makeProject(3, 4, true);
    const DiscDescription d = DescribeDisc(*project, options());
    EXPECT_EQ(ValidateDisc(d), QString());
    EXPECT_TRUE(d.Segments.empty());
    EXPECT_TRUE(d.Selections.empty());
    const char *next[] = {"playlist-001", "playlist-002", "playlist-000"};
    ASSERT_EQ(d.PlayLists.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.PlayLists[i].Next, QString::fromLatin1(next[i]));
        EXPECT_EQ(d.PlayLists[i].Return, QStringLiteral("playlist-000"));
    }
}

TEST(DiscLayout, AutoLoopRepeatsTheAlbum)
{
    for (bool noMenu : {false, true}) {
        auto project = makeProject(3, 4, noMenu);
        project->Albums[1]->AutoLoop = true;
        const DiscDescription d = DescribeDisc(*project, options());
        const DiscPlayList *p = playList(d, QStringLiteral("playlist-001"));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Next, QStringLiteral("playlist-001"));
        EXPECT_EQ(p->Return, noMenu ? QStringLiteral("playlist-000") : QStringLiteral("selection-000"));
        EXPECT_EQ(playList(d, QStringLiteral("playlist-000"))->Next,
                  noMenu ? QStringLiteral("playlist-001") : QStringLiteral("selection-000"));
    }
}

TEST(DiscLayout, FormatsTracksAndLogo)
{
    struct Case {
        int format;
        bool ntsc;
        int discType;
        bool albumSegments;
        const char *logo; // empty: none
    };
    const Case cases[] = {
        {1, false, kDiscTypeVcd, false, ""},
        {1, true, kDiscTypeVcd, false, ""},
        {4, false, kDiscTypeSvcd, false, "/data/logo_svcd.mpg"},
        {4, true, kDiscTypeSvcd, false, "/data/logo_svcd_ntsc.mpg"},
        {6, false, kDiscTypeVcd, true, "/data/logo_vcd.mpg"},
        {7, true, kDiscTypeSvcd, true, "/data/logo_svcd_ntsc.mpg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format * 10 + c.ntsc);
        const auto project = makeProject(3, 2, false);
        const DiscDescription d = DescribeDisc(*project, options(c.format, c.ntsc));
        EXPECT_EQ(ValidateDisc(d), QString());
        EXPECT_EQ(d.DiscType, c.discType);
        // Two menu pages, then the album segments of a stills disc.
        ASSERT_EQ(d.Segments.size(), c.albumSegments ? 5u : 2u);
        if (c.albumSegments) {
            EXPECT_EQ(d.Segments[4].Id, QStringLiteral("movie-002"));
        }
        const bool logo = *c.logo != 0;
        ASSERT_EQ(d.Sequences.size(), (c.albumSegments ? 0u : 3u) + (logo ? 1u : 0u));
        ASSERT_EQ(d.PlayLists.size(), logo ? 4u : 3u);
        if (logo) {
            EXPECT_EQ(d.Sequences.back().Id, QStringLiteral("logo-000"));
            EXPECT_EQ(d.Sequences.back().Source, QString::fromLatin1(c.logo));
            EXPECT_EQ(d.PlayLists[3].Id, QStringLiteral("playlist-003"));
            EXPECT_EQ(d.PlayLists[3].PlayItems, QStringList{QStringLiteral("logo-000")});
        }
    }
}

TEST(DiscLayout, Identifiers)
{
    const auto project = makeProject(1, 4, false);
    DiscOptions o = options();
    o.CdLabel = QStringLiteral("  Photo_CD  ");
    const DiscDescription d = DescribeDisc(*project, o);
    EXPECT_EQ(d.AlbumId, QStringLiteral("VISTROLA"));
    EXPECT_EQ(d.VolumeCount, 1);
    EXPECT_EQ(d.VolumeNumber, 1);
    EXPECT_EQ(d.VolumeId, QStringLiteral("PHOTO_CD"));
    EXPECT_EQ(d.SystemId, QStringLiteral("CD-RTOS CD-BRIDGE"));
    EXPECT_EQ(d.ApplicationId, QStringLiteral("CDI/CDI_VCD.APP;1"));
    EXPECT_EQ(d.PublisherId, QStringLiteral("VISTROLA"));
    EXPECT_EQ(d.PreparerId, QStringLiteral("VISTROLA"));

    struct Case {
        const char *label, *volume;
    };
    const Case cases[] = {
        {"", "VISTROLA"},
        {"   ", "VISTROLA"},
        {"  my disc  ", "MY_DISC"},
        {"Summer 2024 - Beach!", "SUMMER_2024_BEACH"},
        {"我的光盘", "VISTROLA"},
        {"旅行 Trip & \"Fun\" <1>", "TRIP_FUN_1"},
        {"abcdefghijklmnopqrstuvwxyz0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
        {"Photo__CD", "PHOTO__CD"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VolumeIdForLabel(QString::fromUtf8(c.label)), QString::fromUtf8(c.volume)) << c.label;
}

TEST(DiscLayout, StoredPhotos)
{
    auto project = makeProject(2, 4, false, 2);
    project->Albums[0]->Photos[1]->FileName = QStringLiteral("/p/相册 \"A\" & <B>/IMG_1.JPEG");
    DiscOptions o = options();
    o.StorePhotos = true;
    const DiscDescription d = DescribeDisc(*project, o);
    EXPECT_EQ(ValidateDisc(d), QString());
    ASSERT_EQ(d.Folders.size(), 1u);
    const DiscFolder &photos = d.Folders[0];
    EXPECT_EQ(photos.Name, QStringLiteral("photos"));
    // Made from the last album to the first.
    ASSERT_EQ(photos.Folders.size(), 2u);
    EXPECT_EQ(photos.Folders[0].Name, QStringLiteral("Album_1"));
    const DiscFolder &first = photos.Folders[1];
    EXPECT_EQ(first.Name, QStringLiteral("Album_0"));
    ASSERT_EQ(first.Files.size(), 2u);
    EXPECT_EQ(first.Files[0].Name, QStringLiteral("P_0.jpg"));
    EXPECT_EQ(first.Files[1].Name, QStringLiteral("P_1.jpg"));
    EXPECT_EQ(first.Files[1].Source, QStringLiteral("/p/相册 \"A\" & <B>/IMG_1.JPEG"));
}

TEST(DiscLayout, NamesBeyondIsoLevelOne)
{
    EXPECT_EQ(PhotoFolderName(0), QStringLiteral("Album_0"));
    EXPECT_EQ(PhotoFolderName(99), QStringLiteral("Album_99"));
    EXPECT_EQ(PhotoFolderName(100), QStringLiteral("A_100"));
    EXPECT_EQ(PhotoFolderName(123456), QStringLiteral("A_123456"));

    struct Case {
        const char *path, *ext;
    };
    const Case cases[] = {
        {"/a/x.JPG", ".jpg"},   {"/a/x.jpeg", ".jpg"}, {"/a/x.JFIF", ".jpg"}, {"/a/x.Tiff", ".tif"},
        {"/a/x.png", ".png"},   {"/a/x.webp", ".web"}, {"/a/x", ""},          {"/a/.hidden", ""},
        {"/a/x.", ""},          {"/a/x.j-g", ""},      {"/a/x.照片", ""},     {"/a.b/x", ""},
        {"/a/x.tar.gz", ".gz"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoredPhotoExtension(QString::fromUtf8(c.path)), QString::fromUtf8(c.ext)) << c.path;

    // A disc with more than 100 albums and odd photo names still passes the builder's checks.
    auto project = makeProject(102, 6, false);
    project->Albums[101]->Photos[0]->FileName = QStringLiteral("/p/x.weird-ext");
    DiscOptions o = options();
    o.StorePhotos = true;
    const DiscDescription d = DescribeDisc(*project, o);
    EXPECT_EQ(ValidateDisc(d), QString());
    EXPECT_EQ(d.Folders[0].Folders[0].Name, QStringLiteral("A_101"));
    EXPECT_EQ(d.Folders[0].Folders[0].Files[0].Name, QStringLiteral("P_0.wei"));
    EXPECT_EQ(d.Selections.size(), 17u);
    EXPECT_EQ(d.Selections[16].Selects.size(), 6u);
}
