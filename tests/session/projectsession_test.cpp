// The project session without a window: load and save in their three steps, the file name, and
// the modified state through edits, a hand-made undo, a save and an edit made while it ran.

#include "common/testutil.h"
#include "model/progress.h"
#include "session/projectsession.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vistrola;

namespace {

bool saveNow(ProjectSession &session, const QString &path)
{
    auto save = session.beginSave(path);
    ProgressSink progress;
    save->run(progress);
    return session.finishSave(*save);
}

void loadNow(ProjectSession &session, const QString &path)
{
    auto load = session.beginLoad(path);
    ProgressSink progress;
    load->run(progress);
    session.finishLoad(*load);
}

} // namespace

TEST(ProjectSession, ModifiedStateFollowsEditsHandUndoAndSaves)
{
    QTemporaryDir dir;
    ProjectSession session;
    session.project().AddAlbum(kFirstAlbumName);
    session.markSaved();
    EXPECT_FALSE(session.isModified());

    TAlbum &album = *session.project().Albums.front();
    album.PhotoDelay = 7;
    EXPECT_TRUE(session.isModified());
    album.PhotoDelay = 1; // put back by hand
    EXPECT_FALSE(session.isModified());

    album.Musics << QStringLiteral("/music/a.mp3");
    const QString path = dir.filePath(QStringLiteral("a.vsa"));
    auto save = session.beginSave(path);
    album.Name = QStringLiteral("改名"); // edited while the save runs: not in the file
    ProgressSink progress;
    save->run(progress);
    ASSERT_TRUE(session.finishSave(*save));
    EXPECT_EQ(session.fileName(), path);
    EXPECT_TRUE(session.isModified()) << "the edit made during the save is not saved";
    album.Name = kFirstAlbumName;
    EXPECT_FALSE(session.isModified());

    // A save that cannot write keeps the name and the state it had.
    album.TileCount = 4;
    EXPECT_FALSE(saveNow(session, dir.filePath(QStringLiteral("missing/b.vsa"))));
    EXPECT_EQ(session.fileName(), path);
    EXPECT_TRUE(session.isModified());
}

TEST(ProjectSession, ALoadNamesTheFileAndAnIncompleteOneStaysUntitled)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.vsa"));
    {
        ProjectSession source;
        source.project().AddAlbum(QStringLiteral("甲"));
        source.project().AddAlbum(QStringLiteral("乙"));
        ASSERT_TRUE(saveNow(source, good));
    }

    ProjectSession session;
    session.project().DiscMenuBGMusic = QStringLiteral("/music/menu.mp3");
    session.project().AddAlbum(QStringLiteral("旧"));
    loadNow(session, good);
    ASSERT_EQ(session.project().Albums.size(), 2u);
    EXPECT_EQ(session.project().Albums[1]->Name, QStringLiteral("乙"));
    EXPECT_EQ(session.project().SelectedAlbum, nullptr);
    EXPECT_EQ(session.fileName(), good);

    // Cut off in the middle of the second album: the first is read, the file is not named.
    const QByteArray bytes = test::readFile(good);
    const QString cut = dir.filePath(QStringLiteral("cut.vsa"));
    ASSERT_TRUE(test::writeFile(cut, bytes.left(bytes.indexOf("乙") + 3)));
    auto load = session.beginLoad(cut);
    EXPECT_TRUE(session.project().Albums.empty()) << "the project is emptied while the file is read";
    ProgressSink progress;
    load->run(progress);
    session.finishLoad(*load);
    EXPECT_TRUE(load->result().isFailed());
    EXPECT_FALSE(session.project().Albums.empty());
    EXPECT_TRUE(session.fileName().isEmpty());
}
