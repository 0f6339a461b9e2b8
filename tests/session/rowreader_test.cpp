// Files read into list rows: what is skipped, what is refused and told, what existing settings
// rows keep, music lengths, and a cancel that keeps the rows read so far.

#include "common/testutil.h"
#include "session/rowreader.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vistrola;

namespace {

// Cancels once `after` files have been read.
class CancelAfter : public ProgressSink {
public:
    explicit CancelAfter(std::int64_t after) : after_(after) {}
    void setPosition(std::int64_t position) override { position_ = position; }
    bool isCancelled() override { return position_ >= after_; }

private:
    std::int64_t after_;
    std::int64_t position_ = 0;
};

struct Read {
    std::vector<PhotoRow> photos;
    std::vector<MusicRow> music;
    QStringList notPictures;
};

Read readAll(RowReader &reader, ProgressSink &&progress = ProgressSink())
{
    Read r;
    reader.run(progress);
    reader.takeRows(r.photos, r.music);
    r.notPictures = reader.notPictures();
    return r;
}

} // namespace

TEST(RowReader, NewPhotosSkipMissingFilesAndRefuseFilesThatAreNoPictures)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.png")), b = dir.filePath(QStringLiteral("b.jpg"));
    const QString text = dir.filePath(QStringLiteral("notes.jpg"));
    ASSERT_TRUE(test::writeTinyPicture(a));
    ASSERT_TRUE(test::writeTinyPicture(b));
    ASSERT_TRUE(test::writeFile(text, "not a picture at all"));
    PhotoDefaults defaults;
    defaults.PhotoDelay = 9;

    RowReader reader(RowReader::Kind::Photos, {a, dir.filePath(QStringLiteral("gone.png")), text, b}, true, {}, defaults);
    const Read r = readAll(reader);
    ASSERT_EQ(r.photos.size(), 2u);
    EXPECT_EQ(r.photos[0].photo.FileName, a);
    EXPECT_EQ(r.photos[1].photo.FileName, b);
    EXPECT_EQ(r.photos[1].photo.PhotoDelay, 9);
    EXPECT_EQ(r.photos[0].fileSize, QFileInfo(a).size());
    EXPECT_TRUE(r.music.empty());
    ASSERT_EQ(r.notPictures.size(), 1);
    EXPECT_TRUE(r.notPictures[0].startsWith(text + QStringLiteral(": "))) << r.notPictures[0].toStdString();
}

TEST(RowReader, AnAlbumsOwnPhotosKeepTheirSettingsAndAreNotCheckedAgain)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.png")), odd = dir.filePath(QStringLiteral("odd.jpg"));
    ASSERT_TRUE(test::writeTinyPicture(a));
    ASSERT_TRUE(test::writeFile(odd, "no picture"));
    TPhoto first, second;
    first.FileName = a;
    first.Comments = QStringLiteral("第一张");
    second.FileName = odd;
    second.TileCount = 5;

    RowReader reader(RowReader::Kind::Photos, {a, odd}, false, {first, second});
    const Read r = readAll(reader);
    ASSERT_EQ(r.photos.size(), 2u);
    EXPECT_EQ(r.photos[0].photo, first);
    EXPECT_EQ(r.photos[1].photo, second);
    EXPECT_TRUE(r.notPictures.isEmpty());
}

TEST(RowReader, MusicRowsCarryTheirLengthAndACancelKeepsWhatWasRead)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths << dir.filePath(QStringLiteral("%1.wav").arg(i));
        ASSERT_TRUE(test::writeSilentWav(paths.back(), 1500 + 100 * i));
    }
    paths.insert(1, dir.filePath(QStringLiteral("gone.wav")));

    RowReader all(RowReader::Kind::Music, paths);
    const Read r = readAll(all);
    ASSERT_EQ(r.music.size(), 4u);
    EXPECT_EQ(r.music[0].lengthMs, 1500);
    EXPECT_EQ(r.music[3].lengthMs, 1800);
    EXPECT_EQ(r.music[2].path(), paths[3]);
    EXPECT_EQ(r.music[2].fileName, QStringLiteral("2.wav"));

    RowReader cancelled(RowReader::Kind::Music, paths);
    EXPECT_EQ(readAll(cancelled, CancelAfter(3)).music.size(), 2u) << "three files looked at, one of them missing";
}
