// The photo page driven through its controls: adding, removing, clearing, ordering (buttons,
// dragging, sorting), moving photos to another album, the per-photo panel and the viewer.

#include "fakeservices.h"

#include "app/imageviewer.h"
#include "app/listviews.h"
#include "app/moveto.h"
#include "app/photolistmodel.h"
#include "app/photopage.h"
#include "app/promain.h"
#include "editor/prophotoeditor.h"
#include "common/testutil.h"
#include "model/projectfile.h"
#include "model/settings.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// The hue steps 47 degrees per index, wrapping at 360, so nearby indices get distinct colours: 0,
// 47 and 94 for the first three.
QColor colourOf(int i)
{
    return QColor::fromHsv((i * 47) % 360, 255, 220);
}

// Photos named a0.jpg, a1.jpg ... each of one colour and of a size of its own (more pixels for
// higher numbers), so sizes add up distinctly and a thumbnail tells which photo it shows.
QStringList makePhotos(const QTemporaryDir &dir, int count, const QString &prefix = QStringLiteral("a"))
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Photo i measures (64 + 8i) x (48 + 6i), so a0 is 64 x 48 and a1 is 72 x 54, the
        // thumbnail sizes checked in the editor test.
        QImage img(64 + 8 * i, 48 + 6 * i, QImage::Format_RGB32);
        img.fill(colourOf(i));
        const QString path = dir.filePath(QStringLiteral("%1%2.jpg").arg(prefix).arg(i));
        EXPECT_TRUE(img.save(path, "JPG"));
        files << path;
    }
    // The list is in index order, a0 first.
    return files;
}

// Holds the fake services and the window so tests can unpack both with a structured binding;
// makeWindow fills in fake through its reference parameter.
struct Window {
    FakeServices *fake = nullptr;
    std::unique_ptr<TfrmProMain> w;
};

// A window whose first album "相册 1" got `files` through the add button; a second, empty album
// "相册 2" follows when `secondAlbum`.
Window windowWith(const QStringList &files, bool secondAlbum = false)
{
    Window r;
    // Static, so one folder serves every call for the life of the test program, and each call
    // overwrites the same two.vsa before opening it.
    static QTemporaryDir projects;
    Project p;
    p.AddAlbum(QStringLiteral("相册 1"));
    if (secondAlbum)
        p.AddAlbum(QStringLiteral("相册 2"));
    const QString file = projects.filePath(QStringLiteral("two.vsa"));
    EXPECT_TRUE(SaveProject(p, file).ok());
    // The project is opened by path; photos are then added through the real button, with the fake
    // open dialog returning `files`.
    r.w = makeWindow(r.fake, file);
    r.fake->openResult = files;
    child<QToolButton>(r.w.get(), "btnAddPhoto")->click();
    EXPECT_TRUE(idle(*r.w));
    // Showing at a fixed size gives the views real geometry for drops and visual rects. Waiting
    // until no thumbnail is pending lets thumbnail checks read finished images.
    r.w->resize(1100, 700);
    r.w->show();
    waitFor([&] { return r.w->photoModel()->pendingThumbnails() == 0; });
    return r;
}

// Base names without extension, in model order, so a list reads "a0", "a2" and so on.
QStringList fileNames(const TfrmProMain &w)
{
    QStringList out;
    for (const PhotoRow &r : w.photoModel()->rows())
        out << QFileInfo(r.photo.FileName).completeBaseName();
    return out;
}

// Row i's thumbnail shows row i's photo.
void expectThumbnailsAligned(const TfrmProMain &w)
{
    // The index is parsed back from the name (a2 gives 2) to get the expected colour; the centre
    // pixel's hue may differ by less than 12 degrees after JPEG and scaling.
    for (int r = 0; r < w.photoModel()->rowCount(); ++r) {
        const QString name = QFileInfo(w.photoModel()->row(r).photo.FileName).completeBaseName();
        const QImage thumb = w.photoModel()->index(r, 0).data(PhotoListModel::ThumbnailRole).value<QImage>();
        ASSERT_FALSE(thumb.isNull()) << name.toStdString();
        const QColor want = colourOf(name.mid(1).toInt());
        const QColor got = thumb.pixelColor(thumb.width() / 2, thumb.height() / 2);
        EXPECT_LT(std::abs(got.hue() - want.hue()) % 360, 12) << "row " << r << " " << name.toStdString();
    }
}

// The selection is replaced, not added to. The current index goes to the first listed row with
// NoUpdate, moving focus without changing the selection; for {3, 1} the current row is 3.
void selectRows(QAbstractItemView *view, std::initializer_list<int> rows)
{
    view->selectionModel()->clearSelection();
    for (int r : rows)
        view->selectionModel()->select(view->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (rows.size() > 0)
        view->selectionModel()->setCurrentIndex(view->model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
}

// A point in the first or second half of a row's (or thumbnail's) rectangle.
QPoint inRow(QAbstractItemView *view, int row, bool firstHalf)
{
    // A QListView is treated as laid out left to right, so its halves split across the width; any
    // other view splits by height. The 3 and 2 pixel insets keep the point inside the rectangle.
    const QRect r = view->visualRect(view->model()->index(row, 0));
    const bool horizontal = qobject_cast<QListView *>(view) != nullptr;
    if (horizontal)
        return QPoint(firstHalf ? r.left() + 3 : r.right() - 3, r.center().y());
    return QPoint(r.center().x(), firstHalf ? r.top() + 2 : r.bottom() - 2);
}

std::int64_t sizeOf(const QString &file)
{
    return QFileInfo(file).size();
}

} // namespace

// Adding follows the dialog's order, skips a file that no longer exists, updates counts, sizes and
// status panels, and remembers the photos' folder for the next dialog.
TEST(PhotoPage, AddingAppendsInDialogOrderWithThumbnailsCountsAndTheRememberedFolder)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 3);
    // The stored folder is where the fake dialog is asked to open; after the add it is replaced by
    // the chosen photos' folder, with a trailing slash.
    WriteSetting(QStringLiteral("LastPhotosPath_0"), QStringLiteral("/somewhere/"));
    // gone.jpg is never written, so three of the four paths are added, in the order a2, a0, a1.
    auto [fake, w] = windowWith({files[2], files[0], dir.filePath(QStringLiteral("gone.jpg")), files[1]});

    EXPECT_EQ(fake->photoDialogs, 1);
    EXPECT_EQ(fake->lastDialogDir, QStringLiteral("/somewhere/"));
    EXPECT_EQ(ReadSetting(QStringLiteral("LastPhotosPath_0")), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(fileNames(*w), (QStringList{QStringLiteral("a2"), QStringLiteral("a0"), QStringLiteral("a1")}))
        << "a missing file is left out";
    EXPECT_EQ(child<TThumbnailView>(w.get(), "ievMain")->model()->rowCount(), 3);
    expectThumbnailsAligned(*w);
    // The album total is the sum of the three files' sizes.
    EXPECT_EQ(w->project().SelectedAlbum->TotalSize, sizeOf(files[0]) + sizeOf(files[1]) + sizeOf(files[2]));
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 3/3   歌曲:0/0"));
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel0")->text(), QStringLiteral("已完成"));
    auto *btnAddPhoto = child<QToolButton>(w.get(), "btnAddPhoto");
    EXPECT_TRUE(btnAddPhoto->isEnabled());

    // New photos take the pages' settings; a second add appends.
    EXPECT_EQ(w->photoModel()->index(0, PhotoListModel::ColTransition).data().toString(), QStringLiteral("随机选择"));
    // The same file can be added again and lands at the end, giving four rows.
    fake->openResult = {files[1]};
    btnAddPhoto->click();
    ASSERT_TRUE(idle(*w));
    EXPECT_EQ(fileNames(*w).last(), QStringLiteral("a1"));
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 4/4   歌曲:0/0"));

    // A cancelled dialog changes nothing.
    fake->openResult = {};
    btnAddPhoto->click();
    EXPECT_EQ(w->photoModel()->rowCount(), 4);

    // The stored album keeps the list order.
    w->StoreSelectedAlbum();
    // Photos[0] is a2 and Photos[3] is the re-added a1, matching the list order.
    ASSERT_EQ(w->project().SelectedAlbum->Photos.size(), 4u);
    EXPECT_EQ(w->project().SelectedAlbum->Photos[0]->FileName, files[2]);
    EXPECT_EQ(w->project().SelectedAlbum->Photos[3]->FileName, files[1]);
}

TEST(PhotoPage, PhotosWhoseNamesAProjectFileCannotHoldAreRefused)
{
    // Linux allows control characters in file names; XML does not, so such a photo would make
    // the project unsaveable.
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 2);
    // The \x01 byte puts a control character in the copied file's name.
    const QString odd = dir.filePath(QStringLiteral("odd\x01name.jpg"));
    ASSERT_TRUE(QFile::copy(files[1], odd));
    auto [fake, w] = windowWith({files[0], odd});
    EXPECT_EQ(fileNames(*w), QStringList{QStringLiteral("a0")});
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(fake->messages[0].text.contains(dir.filePath(QStringLiteral("odd\\u0001name.jpg")))) << fake->messages[0].text.toStdString();
    w->StoreSelectedAlbum();
    // With the odd name kept out, the stored project saves.
    EXPECT_TRUE(SaveProject(w->project(), dir.filePath(QStringLiteral("p.vsa"))).ok());
}

TEST(PhotoPage, AFileThatIsNoPictureIsNotAddedAndTheUserIsTold)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 1);
    const QString notes = dir.filePath(QStringLiteral("notes.jpg"));
    // A .jpg file holding only text: one warning, whose detail line starts with the path and a
    // colon, while the real photo is still added.
    ASSERT_TRUE(writeFile(notes, "just text"));
    auto [fake, w] = windowWith({notes, files[0]});
    EXPECT_EQ(fileNames(*w), QStringList{QStringLiteral("a0")});
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fake->messages[0].text, QStringLiteral("下列文件无法作为照片读取，没有添加到相册中。"));
    EXPECT_TRUE(fake->messages[0].detail.startsWith(notes + QStringLiteral(": "))) << fake->messages[0].detail.toStdString();
}

TEST(PhotoPage, ANewProjectLeavesThePanelEmptyAndItsDisabledCaptionBoxLooksDisabled)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 2);
    auto [fake, w] = windowWith(files);
    // Checked, so selecting a row does not wait on a transition in the viewer.
    child<QCheckBox>(w.get(), "chkShowEffect")->setChecked(true);
    TPhoto p = w->photoModel()->row(1).photo;
    p.PhotoDelay = 12;
    p.PhotoText = QStringLiteral("海边");
    // setPhoto writes row 1 directly, giving the panel values to show: delay 12 and a caption.
    w->photoModel()->setPhoto(1, p);
    child<TRowTableView>(w.get(), "lsvMain")->setCurrentIndex(w->photoModel()->index(1, 0));
    runEventLoop(10);
    auto *rseMyPhotoDelay = child<QSpinBox>(w.get(), "rseMyPhotoDelay");
    auto *txtMyPhotoText = child<QLineEdit>(w.get(), "txtMyPhotoText");
    ASSERT_EQ(rseMyPhotoDelay->value(), 12);
    ASSERT_EQ(txtMyPhotoText->text(), QStringLiteral("海边"));

    fake->answers = {QMessageBox::Yes, QMessageBox::No}; // clear everything; do not save
    w->NewProjectClick();
    ASSERT_TRUE(idle(*w));
    // The list is empty, and the panel shows no text and no delay rather than keeping row 1's
    // values.
    ASSERT_EQ(w->photoModel()->rowCount(), 0);
    EXPECT_FALSE(txtMyPhotoText->isEnabled());
    EXPECT_TRUE(txtMyPhotoText->text().isEmpty());
    EXPECT_TRUE(rseMyPhotoDelay->text().isEmpty());
    EXPECT_NE(txtMyPhotoText->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
}

TEST(PhotoPage, ModelTesterWatchesTheWindowsListThroughItsCommands)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 6);
    // Starts empty, so the tester also sees the add's row inserts.
    auto [fake, w] = windowWith({});
    // In Fatal mode the tester aborts on any inconsistent signal or index from the model. Every
    // command below (add, move, two sorts, a drag, remove, clear) is therefore checked for model
    // correctness.
    QAbstractItemModelTester tester(w->photoModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    fake->openResult = files;
    child<QToolButton>(w.get(), "btnAddPhoto")->click();
    ASSERT_TRUE(idle(*w));
    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    selectRows(lsvMain, {1, 2});
    child<QToolButton>(w.get(), "btnPhotoDown")->click();
    w->photoPage().SortPhotos(PhotoListModel::ColDelay);
    w->photoPage().SortPhotos(PhotoListModel::ColFile);
    // Row 0 dropped on the upper half of row 4 moves before that row.
    dropRows(lsvMain, lsvMain->viewport(), {0}, inRow(lsvMain, 4, true));
    child<QToolButton>(w.get(), "btnRemovePhoto")->click();
    fake->answers = {QMessageBox::Yes};
    child<QToolButton>(w.get(), "btnClearPhotos")->click();
    EXPECT_EQ(w->photoModel()->rowCount(), 0);
}

// Removing by button in list mode and by Delete in thumbnail mode subtracts each removed file from
// the album's TotalSize.
TEST(PhotoPage, RemovingInBothModesKeepsTheAlbumSizeRight)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 6);
    auto [fake, w] = windowWith(files);
    TAlbum *album = w->project().SelectedAlbum;
    std::int64_t total = 0;
    for (const QString &f : files)
        total += sizeOf(f);
    ASSERT_EQ(album->TotalSize, total);

    // List mode, two rows, by the button.
    selectRows(child<TRowTableView>(w.get(), "lsvMain"), {1, 3});
    // Rows 1 and 3 go, and the viewer is left with no image.
    child<QToolButton>(w.get(), "btnRemovePhoto")->click();
    total -= sizeOf(files[1]) + sizeOf(files[3]);
    EXPECT_EQ(album->TotalSize, total);
    EXPECT_EQ(fileNames(*w), (QStringList{QStringLiteral("a0"), QStringLiteral("a2"), QStringLiteral("a4"), QStringLiteral("a5")}));
    EXPECT_TRUE(child<TImageViewer>(w.get(), "ievViewer")->image().isNull());

    // Thumbnail mode, two thumbnails, by the Delete key.
    child<QToolButton>(w.get(), "btnThumbnails")->click();
    ASSERT_TRUE(w->photoPage().thumbnailMode());
    auto *ievMain = child<TThumbnailView>(w.get(), "ievMain");
    // Of the remaining a0 a2 a4 a5, thumbnails 0 and 3 are a0 and a5.
    selectRows(ievMain, {0, 3});
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    ievMain->setFocus();
    QTest::keyClick(ievMain, Qt::Key_Delete);
    total -= sizeOf(files[0]) + sizeOf(files[5]);
    EXPECT_EQ(fileNames(*w), (QStringList{QStringLiteral("a2"), QStringLiteral("a4")}));
    EXPECT_EQ(album->TotalSize, total);
    expectThumbnailsAligned(*w);
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 2/2   歌曲:0/0"));

    // Clear all asks first.
    fake->answers = {QMessageBox::No};
    auto *btnClearPhotos = child<QToolButton>(w.get(), "btnClearPhotos");
    // Clear asks first: No keeps both rows; Yes empties the list, zeroes the size and updates the
    // size panel.
    btnClearPhotos->click();
    ASSERT_FALSE(fake->messages.empty());
    EXPECT_EQ(fake->messages.back().text, QStringLiteral("你确认想要清创造所有下列照片吗？"));
    EXPECT_EQ(fake->messages.back().caption, QStringLiteral("确认"));
    EXPECT_EQ(w->photoModel()->rowCount(), 2);
    fake->answers = {QMessageBox::Yes};
    btnClearPhotos->click();
    EXPECT_EQ(w->photoModel()->rowCount(), 0);
    EXPECT_EQ(album->TotalSize, 0);
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel1")->text(), QStringLiteral("大小: 0/0 MB"));
}

// Up on the first row and down on the last leave the order unchanged, and moved rows keep focus
// and selection.
TEST(PhotoPage, MovingUpAndDownStopsAtTheEndsInBothModes)
{
    QTemporaryDir dir;
    auto [fake, w] = windowWith(makePhotos(dir, 4));
    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    selectRows(lsvMain, {0});
    auto *btnPhotoUp = child<QToolButton>(w.get(), "btnPhotoUp");
    // Row 0 cannot go up; down then swaps a0 with a1.
    btnPhotoUp->click();
    EXPECT_EQ(fileNames(*w).join(QString()), QStringLiteral("a0a1a2a3"));
    auto *btnPhotoDown = child<QToolButton>(w.get(), "btnPhotoDown");
    btnPhotoDown->click();
    EXPECT_EQ(fileNames(*w).join(QString()), QStringLiteral("a1a0a2a3"));
    EXPECT_EQ(lsvMain->currentIndex().row(), 1) << "the row keeps its focus";
    EXPECT_TRUE(lsvMain->selectionModel()->isRowSelected(1, {}));

    child<QToolButton>(w.get(), "btnThumbnails")->click();
    auto *ievMain = child<TThumbnailView>(w.get(), "ievMain");
    // Thumbnail 3 is last, so down does nothing, and up swaps it with a2.
    selectRows(ievMain, {3});
    btnPhotoDown->click();
    EXPECT_EQ(fileNames(*w).join(QString()), QStringLiteral("a1a0a2a3"));
    btnPhotoUp->click();
    EXPECT_EQ(fileNames(*w).join(QString()), QStringLiteral("a1a0a3a2"));
    selectRows(ievMain, {0});
    btnPhotoDown->click(); // the first thumbnail can move down
    EXPECT_EQ(fileNames(*w).join(QString()), QStringLiteral("a0a1a3a2"));
    expectThumbnailsAligned(*w);
}

// The list and the thumbnails share the drop rules: the drop position picks before or after the
// target, empty space means the end, and drags from the other view are refused.
TEST(PhotoPage, DraggingRowsOrThumbnailsReordersBothAlike)
{
    QTemporaryDir dir;
    auto [fake, w] = windowWith(makePhotos(dir, 5));
    auto order = [&] { return fileNames(*w).join(QString()); };

    // In the list: the upper half of a row puts the rows before it, the lower half after it.
    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    selectRows(lsvMain, {0});
    // Upper half of row 3 (a3): a0 leaves row 0 and lands just before a3.
    ASSERT_TRUE(dropRows(lsvMain, lsvMain->viewport(), {0}, inRow(lsvMain, 3, true)));
    EXPECT_EQ(order(), QStringLiteral("a1a2a0a3a4"));
    EXPECT_TRUE(lsvMain->selectionModel()->isRowSelected(2, {})) << "the moved row is selected";
    // Lower half of row 3 (still a3): a0, now row 2, lands just after it.
    ASSERT_TRUE(dropRows(lsvMain, lsvMain->viewport(), {2}, inRow(lsvMain, 3, false)));
    EXPECT_EQ(order(), QStringLiteral("a1a2a3a0a4"));
    // Below the last row: the end.
    ASSERT_TRUE(dropRows(lsvMain, lsvMain->viewport(), {0, 1}, QPoint(20, lsvMain->viewport()->height() - 5)));
    EXPECT_EQ(order(), QStringLiteral("a3a0a4a1a2"));
    expectThumbnailsAligned(*w);
    // Drags from elsewhere are refused.
    auto *ievMain = child<TThumbnailView>(w.get(), "ievMain");
    // The drag starts from the thumbnail view but drops on the list, and the order stays.
    EXPECT_FALSE(dropRows(ievMain, lsvMain->viewport(), {0}, inRow(lsvMain, 3, true)));
    EXPECT_EQ(order(), QStringLiteral("a3a0a4a1a2"));

    // In the thumbnails: onto another thumbnail, and onto empty space (the last place).
    child<QToolButton>(w.get(), "btnThumbnails")->click();
    runEventLoop(50);
    // Thumbnail 4 (a2) dropped on the left half of thumbnail 0 becomes first and stays selected.
    ASSERT_TRUE(dropRows(ievMain, ievMain->viewport(), {4}, inRow(ievMain, 0, true)));
    EXPECT_EQ(order(), QStringLiteral("a2a3a0a4a1"));
    EXPECT_TRUE(ievMain->selectionModel()->isRowSelected(0, {}));
    // The bottom-right corner lies past the last thumbnail, so a2 goes back to the end.
    ASSERT_TRUE(dropRows(ievMain, ievMain->viewport(), {0}, QPoint(ievMain->viewport()->width() - 10,
                                                                          ievMain->viewport()->height() - 10)));
    EXPECT_EQ(order(), QStringLiteral("a3a0a4a1a2"));
    expectThumbnailsAligned(*w);
    // Manual reordering leaves the list header with no sort arrow.
    EXPECT_FALSE(lsvMain->horizontalHeader()->isSortIndicatorShown());
}

// A header click sorts by that column, ascending first and descending on a repeat, and shows the
// arrow; the thumbnails follow the rows.
TEST(PhotoPage, HeaderClicksSortTheDelayAsNumbersInTurnAndTheThumbnailsFollow)
{
    QTemporaryDir dir;
    auto [fake, w] = windowWith(makePhotos(dir, 4));
    // Sorted as numbers, 9, 10, 2, 30 give 2 9 10 30; as text they would give 10 2 30 9.
    const int delays[] = {9, 10, 2, 30};
    for (int i = 0; i < 4; ++i) {
        TPhoto p = w->photoModel()->row(i).photo;
        p.PhotoDelay = delays[i];
        w->photoModel()->setPhoto(i, p);
    }
    QHeaderView *header = child<TRowTableView>(w.get(), "lsvMain")->horizontalHeader();
    auto delaysShown = [&] {
        QStringList out;
        for (int i = 0; i < w->photoModel()->rowCount(); ++i)
            out << w->photoModel()->index(i, PhotoListModel::ColDelay).data().toString();
        return out.join(QLatin1Char(' '));
    };
    EXPECT_FALSE(header->isSortIndicatorShown());
    emit header->sectionClicked(PhotoListModel::ColDelay);
    EXPECT_EQ(delaysShown(), QStringLiteral("2 9 10 30"));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // The same column again reverses the order.
    emit header->sectionClicked(PhotoListModel::ColDelay);
    EXPECT_EQ(delaysShown(), QStringLiteral("30 10 9 2"));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    expectThumbnailsAligned(*w);
    // The file column restores a0 to a3.
    emit header->sectionClicked(PhotoListModel::ColFile);
    EXPECT_EQ(fileNames(*w).join(QString()), QStringLiteral("a0a1a2a3"));

    // New rows hide the arrows and are not sorted in.
    fake->openResult = {w->photoModel()->row(0).photo.FileName};
    // Adding row 0's file after a sort hides the arrow and appends the copy at the end instead of
    // sorting it in.
    child<QToolButton>(w.get(), "btnAddPhoto")->click();
    ASSERT_TRUE(idle(*w));
    EXPECT_FALSE(header->isSortIndicatorShown());
    EXPECT_EQ(fileNames(*w).join(QString()), QStringLiteral("a0a1a2a3a0"));
}

// Selected photos move by the Move To dialog or by a drop on an album in the tree. They are
// appended to the target in list order, and both albums' sizes are updated.
TEST(PhotoPage, MoveToAnotherAlbumByTheDialogAndByDroppingOnTheTree)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 4);
    auto [fake, w] = windowWith(files, true);
    TAlbum *first = w->project().SelectedAlbum;
    TAlbum *second = w->project().Albums[1].get();
    // The second album already holds one photo, so the moved ones can be seen to go after it.
    second->Photos.push_back(std::make_unique<TPhoto>());
    second->Photos.back()->FileName = QStringLiteral("/already/there.jpg");

    // Nothing selected.
    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    // With nothing selected, the button shows one message.
    lsvMain->selectionModel()->clearSelection();
    auto *btnMoveTo = child<QToolButton>(w.get(), "btnMoveTo");
    btnMoveTo->click();
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].text, QStringLiteral("请选选择你想要移动到其它相册的照片"));
    EXPECT_EQ(fake->messages[0].caption, QStringLiteral("Vistrola 专业版"));

    // The dialog lists the other albums; OK waits for a choice.
    QStringList listed;
    // onExec runs in place of the dialog's exec. It records the albums offered and checks that OK
    // stays disabled until a row is really chosen.
    fake->onExec = [&](QDialog &d) {
        auto &dialog = dynamic_cast<TfrmMoveTo &>(d);
        for (int i = 0; i < dialog.lsbAlbums->count(); ++i)
            listed << dialog.lsbAlbums->item(i)->text();
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        // Focus makes the first entry current without choosing it.
        dialog.lsbAlbums->selectionModel()->setCurrentIndex(dialog.lsbAlbums->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        // setCurrentRow also selects the row, which enables OK.
        dialog.lsbAlbums->setCurrentRow(0);
        EXPECT_TRUE(dialog.btnOK->isEnabled());
        dialog.btnOK->click();
        return dialog.result();
    };
    // Selected as 3 then 1, the photos still arrive as a1 then a3.
    selectRows(lsvMain, {3, 1});
    btnMoveTo->click();
    EXPECT_EQ(listed, QStringList{QStringLiteral("相册 2")});
    EXPECT_EQ(fileNames(*w), (QStringList{QStringLiteral("a0"), QStringLiteral("a2")}));
    ASSERT_EQ(second->Photos.size(), 3u);
    EXPECT_EQ(second->Photos[1]->FileName, files[1]) << "appended after its photos, in list order";
    EXPECT_EQ(second->Photos[2]->FileName, files[3]);
    EXPECT_EQ(first->TotalSize, sizeOf(files[0]) + sizeOf(files[2]));
    EXPECT_EQ(second->TotalSize, sizeOf(files[1]) + sizeOf(files[3]));
    // 2 photos are shown in this album out of 5 in the project: 2 here plus 3 in the second.
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 2/5   歌曲:0/0"));

    // Dropped on the root: nothing; on the album: moved.
    auto *tvwMain = child<QTreeWidget>(w.get(), "tvwMain");
    QTreeWidgetItem *root = tvwMain->topLevelItem(0);
    // The centres of the root item and of the second album's item in the tree.
    const QPoint onRoot = tvwMain->visualItemRect(root).center();
    const QPoint onSecond = tvwMain->visualItemRect(root->child(1)).center();
    selectRows(lsvMain, {0});
    // The project root is not an album, so the drop is refused and both rows stay.
    EXPECT_FALSE(dropRows(lsvMain, tvwMain->viewport(), {0}, onRoot));
    EXPECT_EQ(w->photoModel()->rowCount(), 2);
    // On the second album the drop succeeds: a0 joins it at the end, and the first album stays
    // shown.
    EXPECT_TRUE(dropRows(lsvMain, tvwMain->viewport(), {0}, onSecond));
    EXPECT_EQ(fileNames(*w), QStringList{QStringLiteral("a2")});
    EXPECT_EQ(second->Photos.back()->FileName, files[0]);
    EXPECT_EQ(w->project().SelectedAlbum, first) << "the shown album stays";
}

// The per-photo panel loads the current row's values, and each control writes straight back into
// that row alone; with no selection the panel is disabled.
TEST(PhotoPage, ThePanelShowsTheSelectedPhotoAndWritesBackIntoItsRowOnly)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 3);
    auto [fake, w] = windowWith(files);
    child<QCheckBox>(w.get(), "chkShowEffect")->setChecked(true); // no transition needed here
    TPhoto p = w->photoModel()->row(1).photo;
    p.TransitionStyle = QStringLiteral("淡出");
    p.TransitionSpeed = 7;
    p.TileCount = 4;
    p.PhotoDelay = 12;
    p.PhotoText = QStringLiteral("海边");
    p.PhotoText_Position = 5;
    p.PhotoText_Font.Size = 20;
    // Row 1 gets values away from the defaults, so every panel control can be checked against
    // them.
    w->photoModel()->setPhoto(1, p);

    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    auto select = [&](int row) {
        lsvMain->setCurrentIndex(w->photoModel()->index(row, 0));
        runEventLoop(10);
    };
    select(1);
    auto *cmbTransitionStyle = child<QComboBox>(w.get(), "cmbTransitionStyle");
    EXPECT_EQ(cmbTransitionStyle->currentText(), QStringLiteral("淡出"));
    EXPECT_EQ(child<QSpinBox>(w.get(), "rseMyTransitionSpeed")->value(), 7);
    auto *rseMyTileCount = child<QSpinBox>(w.get(), "rseMyTileCount");
    EXPECT_EQ(rseMyTileCount->value(), 4);
    auto *rseMyPhotoDelay = child<QSpinBox>(w.get(), "rseMyPhotoDelay");
    EXPECT_EQ(rseMyPhotoDelay->value(), 12);
    auto *txtMyPhotoText = child<QLineEdit>(w.get(), "txtMyPhotoText");
    EXPECT_EQ(txtMyPhotoText->text(), QStringLiteral("海边"));
    EXPECT_EQ(child<QComboBox>(w.get(), "cmbMyTextPosition")->currentIndex(), 5);
    EXPECT_EQ(child<QLabel>(w.get(), "lblMySample")->font().pointSize(), 20);

    // Each control writes into the row at once; the columns follow.
    cmbTransitionStyle->setCurrentIndex(cmbTransitionStyle->findText(QStringLiteral("过渡")));
    EXPECT_EQ(w->photoModel()->index(1, PhotoListModel::ColTransition).data().toString(), QStringLiteral("过渡"));
    // One step from 12 shows 13 in the delay column.
    rseMyPhotoDelay->stepUp();
    EXPECT_EQ(w->photoModel()->index(1, PhotoListModel::ColDelay).data().toString(), QStringLiteral("13"));
    txtMyPhotoText->setText(QStringLiteral("  日落  "));
    // The panel caption is trimmed when editing finishes, unlike the album caption.
    emit txtMyPhotoText->editingFinished();
    EXPECT_EQ(w->photoModel()->row(1).photo.PhotoText, QStringLiteral("日落"));
    TFont font;
    font.Name = QStringLiteral("Serif");
    font.Size = 14;
    font.Color = MakeColor(200, 0, 0);
    // The fake dialog's font goes to row 1 only; row 0 keeps delay 1.
    fake->fontResult = font;
    child<QPushButton>(w.get(), "btnMySetFont")->click();
    EXPECT_EQ(w->photoModel()->row(1).photo.PhotoText_Font, font);
    EXPECT_EQ(w->photoModel()->row(0).photo.PhotoDelay, 1) << "other rows keep their values";

    // Another row: the panel follows and its edits go there.
    select(0);
    // Row 0 shows its own default values; its tile count goes from 1 to 2 while row 1 keeps 4.
    EXPECT_EQ(rseMyPhotoDelay->value(), 1);
    EXPECT_EQ(cmbTransitionStyle->currentText(), QStringLiteral("随机选择"));
    rseMyTileCount->stepUp();
    EXPECT_EQ(w->photoModel()->row(0).photo.TileCount, 2);
    EXPECT_EQ(w->photoModel()->row(1).photo.TileCount, 4);

    // Caption kind 3: the file name, read-only, at once; kind 1 with no text of its own: the album's text.
    child<QRadioButton>(w.get(), "rdbPhotoTextType3")->click();
    EXPECT_EQ(txtMyPhotoText->text(), QStringLiteral("a0.jpg"));
    select(2);
    EXPECT_EQ(txtMyPhotoText->text(), QStringLiteral("a2.jpg"));
    EXPECT_FALSE(txtMyPhotoText->isEnabled());
    // Back to kind 1, with album text set. Selecting another row and then row 2 reloads it;
    // lacking a caption of its own, row 2 shows the album text in an enabled box.
    child<QRadioButton>(w.get(), "rdbPhotoTextType1")->click();
    child<QLineEdit>(w.get(), "txtPhotoText")->setText(QStringLiteral("相册文字"));
    select(1);
    select(2);
    EXPECT_TRUE(txtMyPhotoText->isEnabled());
    EXPECT_EQ(txtMyPhotoText->text(), QStringLiteral("相册文字"));

    // Nothing selected: the panel is disabled and writes nothing.
    auto *grpPhotoOptions = child<QGroupBox>(w.get(), "grpPhotoOptions");
    EXPECT_TRUE(grpPhotoOptions->isEnabled());
    // Clearing the selection disables the group, and stepping the box now must leave row 2's delay
    // at 1.
    lsvMain->selectionModel()->clearSelection();
    EXPECT_FALSE(grpPhotoOptions->isEnabled());
    rseMyPhotoDelay->stepUp();
    EXPECT_EQ(w->photoModel()->row(2).photo.PhotoDelay, 1);
}

// Selecting a row loads its photo into the viewer and plays the row's transition on the window
// clock. chkShowEffect and chkShowThumbnail turn off the effect or the whole preview.
TEST(PhotoPage, TheViewerShowsTheRowWithItsTransitionAndTheCheckBoxesTurnItOff)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 3);
    auto [fake, w] = windowWith(files);
    QStringList played;
    QObject::connect(w.get(), &TfrmProMain::viewerTransitionPlayed, [&](const QString &e) { played << e; });
    TPhoto p = w->photoModel()->row(1).photo;
    p.TransitionStyle = QStringLiteral("淡入");
    p.TransitionSpeed = 10; // 400 ms
    w->photoModel()->setPhoto(1, p);

    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    lsvMain->setCurrentIndex(w->photoModel()->index(1, 0));
    ASSERT_TRUE(advanceUntil([&] { return !played.isEmpty(); })) << "decoded, then played on the clock";
    // The played list names the transition of the row shown.
    EXPECT_EQ(played, QStringList{QStringLiteral("淡入")});
    auto *ievViewer = child<TImageViewer>(w.get(), "ievViewer");
    EXPECT_FALSE(ievViewer->image().isNull());
    // After playing, the transition overlay widget is gone and the hourglass is off.
    EXPECT_EQ(ievViewer->findChild<QWidget *>(QStringLiteral("pnlTransitionOverlay")), nullptr) << "overlay removed";
    EXPECT_FALSE(w->isHourglass());

    // Without the effect the photo just appears.
    auto *chkShowEffect = child<QCheckBox>(w.get(), "chkShowEffect");
    // With the box checked, the next photo appears without a transition: a second of clock adds no
    // play.
    chkShowEffect->setChecked(true);
    ievViewer->clear();
    lsvMain->setCurrentIndex(w->photoModel()->index(0, 0));
    ASSERT_TRUE(waitFor([&] { return !ievViewer->image().isNull(); }));
    windowClock().advance(1000);
    EXPECT_EQ(played.size(), 1);

    // Without the thumbnail the viewer stays empty, and the effect box is checked and locked.
    auto *chkShowThumbnail = child<QCheckBox>(w.get(), "chkShowThumbnail");
    // Unchecking the thumbnail clears the viewer and forces the effect box checked and disabled;
    // later rows load nothing.
    chkShowThumbnail->click();
    EXPECT_TRUE(chkShowEffect->isChecked());
    EXPECT_FALSE(chkShowEffect->isEnabled());
    EXPECT_TRUE(ievViewer->image().isNull());
    lsvMain->setCurrentIndex(w->photoModel()->index(2, 0));
    runEventLoop(20);
    EXPECT_FALSE(ievViewer->isLoading());
    EXPECT_TRUE(ievViewer->image().isNull());
    // Turning the thumbnail back on re-enables the effect box unchecked, not in the checked state
    // it had before.
    chkShowThumbnail->click();
    EXPECT_FALSE(chkShowEffect->isChecked());
    EXPECT_TRUE(chkShowEffect->isEnabled());

    // A thumbnail loads the panel and shows its photo in the viewer, as a row does.
    child<QToolButton>(w.get(), "btnThumbnails")->click();
    // In thumbnail mode, making row 1 current plays its transition and loads speed 10 into the
    // panel.
    child<TThumbnailView>(w.get(), "ievMain")->setCurrentIndex(w->photoModel()->index(1, 0));
    ASSERT_TRUE(advanceUntil([&] { return played.size() == 2; }));
    EXPECT_EQ(child<QSpinBox>(w.get(), "rseMyTransitionSpeed")->value(), 10);
    EXPECT_FALSE(ievViewer->image().isNull());
}

// Editing needs a selected row. A save in the editor refreshes that row's size, the album total
// and the thumbnail.
TEST(PhotoPage, EditNeedsASelectionAndASaveInTheEditorRefreshesTheRow)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 2);
    auto [fake, w] = windowWith(files);
    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    lsvMain->selectionModel()->clearSelection();
    // With no selection, the button shows one error and opens nothing.
    child<QToolButton>(w.get(), "btnEditPhoto")->click();
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(fake->messages[0].text, QStringLiteral("请先选择你想要编辑的照片。"));

    // The editor opens on the photo; it is turned and saved over its file.
    selectRows(lsvMain, {1});
    // Before editing, row 1's thumbnail matches a1's 72 x 54.
    ASSERT_EQ(w->photoModel()->row(1).thumbnail.size(), QSize(72, 54));
    QString opened;
    // onExec drives the editor in place of exec: turn the photo 90 degrees, wait for the work to
    // finish, save over the file, then close.
    fake->onExec = [&](QDialog &d) {
        auto *editor = dynamic_cast<TfrmProPhotoEditor *>(&d);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return int(QDialog::Rejected);
        opened = editor->document().fileName();
        editor->Rotate90MenuClick();
        EXPECT_TRUE(waitFor([&] { return !editor->isBusy(); }));
        editor->SaveMenuClick();
        return int(QDialog::Rejected);
    };
    // A double-click on row 1 opens the editor on that file and shows no further message.
    emit lsvMain->doubleClicked(w->photoModel()->index(1, 0));
    EXPECT_EQ(opened, files[1]);
    EXPECT_EQ(fake->messages.size(), 1u);
    // The row's size and the album total are read again from the rewritten file.
    EXPECT_EQ(w->photoModel()->row(1).fileSize, QFileInfo(files[1]).size());
    EXPECT_EQ(w->project().SelectedAlbum->TotalSize, QFileInfo(files[0]).size() + QFileInfo(files[1]).size());
    ASSERT_TRUE(waitFor([&] { return w->photoModel()->pendingThumbnails() == 0; }));
    // After the turn the new thumbnail is portrait, while row 0's stays 64 x 48.
    EXPECT_EQ(w->photoModel()->row(1).thumbnail.size(), QSize(45, 60));
    EXPECT_EQ(w->photoModel()->row(0).thumbnail.size(), QSize(64, 48));
}

// Choosing a new row while a transition plays must move the panel to the new row at once, so its
// edits cannot land on the old one.
TEST(PhotoPage, ARowChosenWhileTheViewerPlaysTakesOverAtOnceSoThePanelNeverEditsTheWrongRow)
{
    QTemporaryDir dir;
    auto [fake, w] = windowWith(makePhotos(dir, 3));
    for (int i = 0; i < 3; ++i) {
        TPhoto p = w->photoModel()->row(i).photo;
        p.TransitionStyle = QStringLiteral("淡入");
        p.TransitionSpeed = 1; // 4 s
        // Delays 10, 11 and 12 tell the rows apart in the panel.
        p.PhotoDelay = 10 + i;
        w->photoModel()->setPhoto(i, p);
    }
    int played = 0;
    QObject::connect(w.get(), &TfrmProMain::viewerTransitionPlayed, [&] { ++played; });
    auto *lsvMain = child<TRowTableView>(w.get(), "lsvMain");
    auto *rseMyPhotoDelay = child<QSpinBox>(w.get(), "rseMyPhotoDelay");
    auto *ievViewer = child<TImageViewer>(w.get(), "ievViewer");
    lsvMain->setCurrentIndex(w->photoModel()->index(1, 0));
    // Once row 1 is loaded, a second of clock is well inside its 4 s transition, so the overlay is
    // still there.
    ASSERT_TRUE(waitFor([&] { return rseMyPhotoDelay->value() == 11 && !ievViewer->isLoading(); }));
    windowClock().advance(1000);
    ASSERT_NE(ievViewer->findChild<QWidget *>(QStringLiteral("pnlTransitionOverlay")), nullptr) << "row 1's transition plays";
    EXPECT_FALSE(w->isHourglass());

    // The user picks row 2 meanwhile: the panel follows at once, row 2's transition replaces row 1's.
    lsvMain->setCurrentIndex(w->photoModel()->index(2, 0));
    // Row 2 shows in the panel within a second of waiting. There is still one overlay, and row 1's
    // transition was cut short without a play report.
    ASSERT_TRUE(waitFor([&] { return rseMyPhotoDelay->value() == 12; }, 1000));
    EXPECT_EQ(ievViewer->findChildren<QWidget *>(QStringLiteral("pnlTransitionOverlay")).size(), 1);
    EXPECT_EQ(played, 0) << "row 1's transition gave way without finishing";
    // The step goes to row 2 (12 to 13), while row 1 keeps 11.
    rseMyPhotoDelay->stepUp();
    EXPECT_EQ(w->photoModel()->row(2).photo.PhotoDelay, 13);
    EXPECT_EQ(w->photoModel()->row(1).photo.PhotoDelay, 11);
    // Row 2's transition then runs to its end and removes its overlay.
    ASSERT_TRUE(advanceUntil([&] { return played == 1; }));
    EXPECT_EQ(ievViewer->findChild<QWidget *>(QStringLiteral("pnlTransitionOverlay")), nullptr);
}

// After either apply-to-all, a panel edit must keep the applied values rather than write back what
// the panel showed before.
TEST(PhotoPage, APanelEditAfterApplyToAllKeepsWhatWasApplied)
{
    QTemporaryDir dir;
    auto [fake, w] = windowWith(makePhotos(dir, 2));
    child<QCheckBox>(w.get(), "chkShowEffect")->setChecked(true);
    // The panel is on row 1 before the apply.
    child<TRowTableView>(w.get(), "lsvMain")->setCurrentIndex(w->photoModel()->index(1, 0));
    runEventLoop(10);
    auto *rseMyTileCount = child<QSpinBox>(w.get(), "rseMyTileCount");
    auto *rseMyPhotoDelay = child<QSpinBox>(w.get(), "rseMyPhotoDelay");

    child<QListWidget>(w.get(), "lsbTransitionStyle")->setCurrentRow(1);
    child<QSpinBox>(w.get(), "rsePhotoDelay")->setValue(9);
    child<QPushButton>(w.get(), "btnApplyTransitionToAll")->click();
    EXPECT_EQ(rseMyPhotoDelay->value(), 9) << "the panel shows what was applied";
    // Stepping tiles from 1 to 2 writes the row, while the applied transition and delay 9 remain.
    rseMyTileCount->stepUp();
    const TPhoto *p = &w->photoModel()->row(1).photo;
    EXPECT_EQ(p->TransitionStyle, QStringLiteral("位图动画"));
    EXPECT_EQ(p->PhotoDelay, 9);
    EXPECT_EQ(p->TileCount, 2);

    child<QLineEdit>(w.get(), "txtPhotoText")->setText(QStringLiteral("秋天"));
    child<QComboBox>(w.get(), "cmbPhotoTextPosition")->setCurrentIndex(4);
    fake->fontResult = TFont{QStringLiteral("DejaVu Serif"), 16, MakeColor(0, 0, 255), fsItalic};
    child<QPushButton>(w.get(), "btnSetFont")->click();
    child<QPushButton>(w.get(), "btnApplyPhotoTextToAll")->click();
    // The delay steps from the applied 9 to 10, while the applied caption, position and font
    // remain.
    rseMyPhotoDelay->stepUp();
    p = &w->photoModel()->row(1).photo;
    EXPECT_EQ(p->PhotoText, QStringLiteral("秋天"));
    EXPECT_EQ(p->PhotoText_Position, 4);
    EXPECT_EQ(p->PhotoText_Font, *fake->fontResult);
    EXPECT_EQ(p->PhotoDelay, 10);
}

// Photos added to an album take that album's caption position, even while the panel still holds
// another album's photo with another position.
TEST(PhotoPage, NewPhotosTakeTheAlbumsCaptionPositionNotThePanels)
{
    QTemporaryDir dir;
    const QStringList files = makePhotos(dir, 2);
    auto [fake, w] = windowWith({files[0]}, true);
    child<QCheckBox>(w.get(), "chkShowEffect")->setChecked(true);
    child<TRowTableView>(w.get(), "lsvMain")->setCurrentIndex(w->photoModel()->index(0, 0));
    runEventLoop(10);
    // Panel position 5 goes to the first album's only photo.
    child<QComboBox>(w.get(), "cmbMyTextPosition")->setCurrentIndex(5);
    ASSERT_EQ(w->photoModel()->row(0).photo.PhotoText_Position, 5);

    // The second album places its captions at "左下"; the panel still shows the first album's photo.
    auto *tvwMain = child<QTreeWidget>(w.get(), "tvwMain");
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)->child(1));
    ASSERT_TRUE(idle(*w));
    // Position index 3 is set on the album page of the second album.
    child<QComboBox>(w.get(), "cmbPhotoTextPosition")->setCurrentIndex(3);
    fake->openResult = {files[1]};
    child<QToolButton>(w.get(), "btnAddPhoto")->click();
    ASSERT_TRUE(idle(*w));
    // The second album was empty, so its only row is the new photo, with position 3 rather than 5.
    ASSERT_EQ(w->photoModel()->rowCount(), 1);
    EXPECT_EQ(w->photoModel()->row(0).photo.PhotoText_Position, 3);
}
