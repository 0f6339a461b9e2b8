// The pieces under the photo and music lists: the two list models (checked by Qt's model tester
// while they change) with their thumbnails, and the viewer's transition overlay.

#include "fakeservices.h"

#include "app/controlanimation.h"
#include "app/imageviewer.h"
#include "app/musiclistmodel.h"
#include "app/photolistmodel.h"
#include "common/fakeclock.h"
#include "common/testutil.h"
#include "imaging/thumbnailloader.h"
#include "model/roworder.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// Collects what Qt's model tester complains about.
class ModelWarnings {
public:
    // Installing the handler routes every Qt log message through handler() for as long as this
    // object lives. The previous handler is saved so the destructor can put it back. handler()
    // never passes messages on to it, so any message that handler() does not keep is dropped while
    // this object exists.
    ModelWarnings() { previous_ = qInstallMessageHandler(&ModelWarnings::handler); }
    ~ModelWarnings() { qInstallMessageHandler(previous_); }
    // The list is a function-local static, so every ModelWarnings instance and every test share
    // it. Each test therefore clears it right after constructing its ModelWarnings.
    static QStringList &list()
    {
        static QStringList l;
        return l;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Debug output is skipped; only warnings and worse in a category beginning with
        // "qt.modeltest" are kept. That is where QAbstractItemModelTester reports its failures in
        // Warning mode. A null category is checked first, because QByteArray needs a valid
        // pointer.
        if (type != QtDebugMsg && context.category && QByteArray(context.category).startsWith("qt.modeltest"))
            list() << text;
    }
    // Whatever handler was installed before this one; null when there was none.
    QtMessageHandler previous_ = nullptr;
};

// Builds a row with only the file, the delay and the transition style set; everything else keeps
// PhotoRow's defaults. The style defaults to a fixed effect name, so rows look alike except for
// their file and delay.
PhotoRow photoRow(const QString &file, int delay = 1, const QString &style = QStringLiteral("淡入"))
{
    PhotoRow r;
    r.photo.FileName = file;
    r.photo.PhotoDelay = delay;
    r.photo.TransitionStyle = style;
    return r;
}

// A photo whose whole picture is one colour (hue i * 29), so a thumbnail shows whose it is.
QColor colourOf(int i)
{
    // The hue wraps at 360, which keeps it in the range fromHsv accepts: for i = 13, 13 * 29 =
    // 377, and 377 % 360 gives hue 17. Full saturation and a value of 220 keep neighbouring
    // colours apart.
    return QColor::fromHsv((i * 29) % 360, 255, 220);
}

// A null image never matches. Only the centre pixel is checked, with a tolerance of under 24 per
// channel, so small shifts from JPEG compression and scaling still count as the same colour.
bool sameColour(const QImage &image, const QColor &c)
{
    if (image.isNull())
        return false;
    // The centre is used because it lies well inside the single-colour picture, away from any edge
    // effects of scaling.
    const QColor got = image.pixelColor(image.width() / 2, image.height() / 2);
    return std::abs(got.red() - c.red()) < 24 && std::abs(got.green() - c.green()) < 24 && std::abs(got.blue() - c.blue()) < 24;
}

} // namespace

TEST(PhotoListModel, PassesTheModelTesterThroughEveryChangeAndSortsDelaysAsNumbers)
{
    // Constructed before the tester, so the checks the tester runs when it is attached are also
    // collected.
    ModelWarnings warnings;
    ModelWarnings::list().clear();
    PhotoListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    std::vector<PhotoRow> rows;
    // Two rows share delay 10 (files d and b), which shows whether sorting is stable. Mixing 9, 10
    // and 2 shows numeric order: compared as text, "10" would come before "2" and "9".
    const int delays[] = {9, 10, 2, 10, 1};
    for (int i = 0; i < 5; ++i)
        rows.push_back(photoRow(QStringLiteral("/p/%1.jpg").arg(QChar(u'e' - i)), delays[i]));
    model.append(std::move(rows));
    ASSERT_EQ(model.rowCount(), 5);
    // The delay column shows the number as plain text.
    EXPECT_EQ(model.index(0, PhotoListModel::ColDelay).data().toString(), QStringLiteral("9"));

    auto delayColumn = [&] {
        QStringList out;
        for (int i = 0; i < model.rowCount(); ++i)
            out << model.index(i, PhotoListModel::ColDelay).data().toString();
        return out.join(QLatin1Char(' '));
    };
    auto fileColumn = [&] {
        QStringList out;
        for (int i = 0; i < model.rowCount(); ++i)
            out << model.index(i, PhotoListModel::ColFile).data().toString().mid(3, 1);
        return out.join(QString());
    };
    // A persistent index follows its row through each sort, so it shows where the row ends up and
    // that the model reports its moves.
    const QPersistentModelIndex second(model.index(1, 0)); // the row of delay 10, file "d"
    model.sort(PhotoListModel::ColDelay, Qt::AscendingOrder);
    // Ascending order is 1 (a), 2 (c), 9 (e), 10 (d), 10 (b). The row that started second (d) is
    // now at row 3.
    EXPECT_EQ(delayColumn(), QStringLiteral("1 2 9 10 10"));
    EXPECT_EQ(fileColumn(), QStringLiteral("acedb")); // equal delays keep their order
    EXPECT_EQ(second.row(), 3);
    model.sort(PhotoListModel::ColDelay, Qt::DescendingOrder);
    EXPECT_EQ(delayColumn(), QStringLiteral("10 10 9 2 1"));
    // Sorting by file puts the names back in letter order. Every later step below starts from
    // "abcde".
    model.sort(PhotoListModel::ColFile, Qt::AscendingOrder);
    EXPECT_EQ(fileColumn(), QStringLiteral("abcde"));

    // Moving rows 0 and 1 (a and b) to position 5, the end of a 5-row list, turns "abcde" into
    // "cdeab".
    model.applyOrder(OrderMovingRows(5, {0, 1}, 5));
    EXPECT_EQ(fileColumn(), QStringLiteral("cdeab"));
    // Row 0 appears twice and row 4 is missing, so this is not a permutation of the 5 rows, and
    // the model keeps its order.
    model.applyOrder({0, 0, 1, 2, 3}); // not an order: nothing happens
    EXPECT_EQ(fileColumn(), QStringLiteral("cdeab"));

    // From "cdeab", rows 4, 0 and 2 are b, c and e. They come back as c, e, b, whatever order the
    // set was given in, and "da" is left.
    const std::vector<PhotoRow> taken = model.takeRows({4, 0, 2});
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].photo.FileName, QStringLiteral("/p/c.jpg")); // in list order
    EXPECT_EQ(taken[2].photo.FileName, QStringLiteral("/p/b.jpg"));
    EXPECT_EQ(fileColumn(), QStringLiteral("da"));

    // row() gives a copy. The change is written back with setPhoto, which must also refresh the
    // visible transition column.
    TPhoto p = model.row(0).photo;
    p.TransitionStyle = QStringLiteral("过渡");
    model.setPhoto(0, p);
    EXPECT_EQ(model.index(0, PhotoListModel::ColTransition).data().toString(), QStringLiteral("过渡"));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    // Any complaint from the tester is printed one per line when the check fails.
    EXPECT_TRUE(ModelWarnings::list().isEmpty()) << ModelWarnings::list().join(QLatin1Char('\n')).toStdString();
}

TEST(MusicListModel, PassesTheModelTesterAndSortsEachColumnByWhatItShows)
{
    ModelWarnings warnings;
    ModelWarnings::list().clear();
    MusicListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Builds a music row from plain C strings. Each field feeds one column: name, type, length in
    // milliseconds, size in bytes and folder.
    auto row = [](const char *name, const char *type, std::int64_t ms, std::int64_t bytes, const char *folder) {
        MusicRow r;
        r.fileName = QString::fromUtf8(name);
        r.typeName = QString::fromUtf8(type);
        r.lengthMs = ms;
        r.bytes = bytes;
        r.folder = QString::fromUtf8(folder);
        return r;
    };
    std::vector<MusicRow> rows;
    rows.push_back(row("c.wav", "WAV 音频", 2500, 1234567, "/b/"));
    rows.push_back(row("a.mp3", "MP3 音频", 3499, 900, "/a/"));
    rows.push_back(row("b.mp3", "MP3 音频", 1500, 10000, "/c/"));
    model.append(std::move(rows));
    // Lengths are shown as hours:minutes:seconds, zero-padded.
    EXPECT_EQ(model.index(0, MusicListModel::ColDuration).data().toString(), QStringLiteral("00:00:02"));
    // Byte counts are shown with thousands separators.
    EXPECT_EQ(model.index(0, MusicListModel::ColBytes).data().toString(), QStringLiteral("1,234,567"));

    auto names = [&] {
        QString out;
        for (int i = 0; i < model.rowCount(); ++i)
            out += model.row(i).fileName.left(1);
        return out;
    };
    struct Case {
        int column;
        Qt::SortOrder order;
        const char *expected;
    };
    const Case cases[] = {
        {MusicListModel::ColFile, Qt::AscendingOrder, "abc"},
        {MusicListModel::ColFile, Qt::DescendingOrder, "cba"},
        {MusicListModel::ColType, Qt::AscendingOrder, "abc"},     // equal types by file name
        {MusicListModel::ColDuration, Qt::AscendingOrder, "bca"}, // 00:00:02, 00:00:02, 00:00:03
        {MusicListModel::ColBytes, Qt::AscendingOrder, "abc"},    // 900 < 10,000 < 1,234,567
        {MusicListModel::ColBytes, Qt::DescendingOrder, "cba"},
        {MusicListModel::ColPath, Qt::AscendingOrder, "acb"},
    };
    for (const Case &c : cases) {
        model.sort(c.column, c.order);
        // Streaming the column number labels the failure with the case that broke.
        EXPECT_EQ(names(), QString::fromLatin1(c.expected)) << c.column;
    }
    // After the last sort the order is a, c, b. Removing rows 2 and 0 takes b and a, whatever
    // order the set lists them in, and leaves c.
    model.removeRowSet({2, 0});
    EXPECT_EQ(names(), QStringLiteral("c"));
    EXPECT_TRUE(ModelWarnings::list().isEmpty()) << ModelWarnings::list().join(QLatin1Char('\n')).toStdString();
}

TEST(ThumbnailLoader, EveryRowGetsItsOwnThumbnailWhileRowsMoveAndGo)
{
    QTemporaryDir dir;
    // Thumbnails must fit inside 80 by 60.
    ThumbnailLoader loader(QSize(80, 60), 2);
    PhotoListModel model;
    model.setThumbnailLoader(&loader);
    bool complete = false;
    // Records that the model reported that every queued thumbnail has arrived.
    QObject::connect(&model, &PhotoListModel::thumbnailsComplete, [&] { complete = true; });

    const int count = 60;
    std::vector<PhotoRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(photoRow(writePhoto(dir.path(), QStringLiteral("c%1.jpg").arg(i), colourOf(i))));
    rows.push_back(photoRow(dir.filePath(QStringLiteral("notes.jpg")))); // no such picture
    // The last row's file holds text rather than a picture, so its thumbnail cannot be made. The
    // file is written before append() queues any work.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("notes.jpg")), "just text"));
    model.append(std::move(rows));
    // Each of the 60 photos and the text file is queued: 61 pending.
    EXPECT_EQ(model.pendingThumbnails(), count + 1);

    // Rows move and leave while their thumbnails are still being made.
    model.sort(PhotoListModel::ColFile, Qt::DescendingOrder);
    // Moves the first three rows to the end while their thumbnails are still queued.
    model.applyOrder(OrderMovingRows(model.rowCount(), {0, 1, 2}, model.rowCount()));
    // Removes two more rows, leaving 61 - 2 = 59 rows, which is count - 1.
    model.takeRows({5, 6});
    ASSERT_TRUE(waitFor([&] { return model.pendingThumbnails() == 0; }));
    EXPECT_TRUE(complete);
    EXPECT_EQ(model.rowCount(), count - 1);

    for (int r = 0; r < model.rowCount(); ++r) {
        const QString file = model.row(r).photo.FileName;
        const QImage thumb = model.index(r, 0).data(PhotoListModel::ThumbnailRole).value<QImage>();
        // A row is marked done even when its picture could not be read, which is how the text
        // file's row ends up.
        EXPECT_TRUE(model.index(r, 0).data(PhotoListModel::ThumbnailDoneRole).toBool());
        if (file.endsWith(QStringLiteral("notes.jpg"))) {
            EXPECT_TRUE(thumb.isNull());
            continue;
        }
        // The number is read from the file name: "c12" becomes "12", then 12.
        const int i = QFileInfo(file).completeBaseName().mid(1).toInt();
        // 64 by 48 lies inside the 80 by 60 bound; per the message, a picture that already fits is
        // not scaled up to fill the bound.
        EXPECT_EQ(thumb.size(), QSize(64, 48)) << "never enlarged";
        EXPECT_TRUE(sameColour(thumb, colourOf(i))) << file.toStdString();
    }

    // Clearing forgets what is still queued: nothing arrives for the rows that are gone.
    std::vector<PhotoRow> more;
    // These rows reuse files written above; no new pictures are made.
    for (int i = 0; i < 20; ++i)
        more.push_back(photoRow(dir.filePath(QStringLiteral("c%1.jpg").arg(i))));
    model.append(std::move(more));
    model.clear();
    // clear() drops the model's pending count at once, without waiting for the loader.
    EXPECT_EQ(model.pendingThumbnails(), 0);
    // The wait's result is not checked. It only gives late results time to arrive, so the next
    // check shows they add no rows back.
    waitFor([&] { return loader.pending() == 0; });
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ControlAnimation, PlaysFromTheViewersOldLookToItsNewOneOnAnOverlayThatGoesAway)
{
    TImageViewer viewer;
    // The size is set before the image and the overlay, which takes its geometry from
    // contentsRect().
    viewer.resize(170, 130);
    QImage red(40, 30, QImage::Format_RGB32), blue(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    viewer.setImage(red);
    viewer.show();

    FakeClock clock;
    // The animation takes its time from the FakeClock, so it moves only when the test advances
    // that clock.
    TkfxControlAnimation animation(clock);
    animation.animation().SetEffect(QStringLiteral("淡入"));
    // With a time of 100, advancing by 50 leaves the animation running, and the further 60 (110 in
    // all) takes it past its end.
    animation.animation().SetTime(100);
    // The rectangle starts at 0,0 and is as large as the content area, yet the check below finds
    // the overlay placed at contentsRect(), inside the viewer's frame.
    animation.AttachToViewer(&viewer, QRect(QPoint(0, 0), viewer.contentsRect().size()));
    ASSERT_TRUE(animation.IsAttached());
    auto *overlay = viewer.findChild<TPaintSurface *>(QStringLiteral("pnlTransitionOverlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry(), viewer.contentsRect()) << "inside the frame";
    const QPoint middle(overlay->width() / 2, overlay->height() / 2);
    // At attach time the overlay holds a picture of the viewer's current (red) look, which becomes
    // the start frame.
    EXPECT_EQ(overlay->picture().pixelColor(middle), QColor(Qt::red));

    viewer.setImage(blue); // hidden under the overlay
    int finished = 0;
    QObject::connect(&animation, &TkfxControlAnimation::finished, [&] { ++finished; });
    animation.PlayOnControl();
    EXPECT_TRUE(animation.IsPlaying()) << "playing goes on from the clock's ticks";
    // Halfway through the 100, so finished() has not been emitted yet.
    clock.advance(50);
    EXPECT_EQ(finished, 0);
    clock.advance(60);
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(animation.animation().LastEffectName(), QStringLiteral("淡入"));
    EXPECT_FALSE(animation.IsAttached()) << "the overlay goes at the end";
    EXPECT_EQ(viewer.findChild<TPaintSurface *>(), nullptr);
    // Once the animation finishes, both frames are released along with the overlay.
    EXPECT_EQ(animation.animation().StartFrame(), nullptr);
    EXPECT_EQ(animation.animation().EndFrame(), nullptr);

    // Released while playing: at once, and without finished().
    viewer.setImage(red);
    // Attaching again takes the red look as the new start frame.
    animation.AttachToViewer(&viewer, QRect(QPoint(0, 0), viewer.contentsRect().size()));
    // A time of 5000 keeps the animation running well past the 50 advanced below.
    animation.animation().SetTime(5000);
    viewer.setImage(blue);
    animation.PlayOnControl();
    clock.advance(50);
    animation.ReleaseControl();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(viewer.findChild<TPaintSurface *>(), nullptr);
    // Advancing far past the 5000 after the release emits nothing, so finished stays at 1.
    clock.advance(6000);
    EXPECT_EQ(finished, 1);
    // Playing or releasing again without an attachment does nothing.
    animation.PlayOnControl();
    animation.ReleaseControl();
    EXPECT_FALSE(animation.IsPlaying());
}
