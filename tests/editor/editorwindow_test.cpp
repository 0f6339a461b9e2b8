// The photo editor window driven as a user would, with a scripted stand-in answering its
// questions and dialogs.

#include "../app/fakeservices.h"
#include "common/testutil.h"
#include "editor/cropform.h"
#include "editor/frmtform.h"
#include "editor/imagescrollbox.h"
#include "editor/poptform.h"
#include "editor/prophotoeditor.h"
#include "editor/reszform.h"
#include "editor/updown.h"
#include "editorfixture.h"
#include "imaging/imageio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vistrola;
using vistrola::test::FakeServices;
using vistrola::test::readFile;
using vistrola::test::writeFile;

namespace {

// Lets the editor's running image command end (it runs on a worker thread).
bool idle(const TfrmProPhotoEditor &window)
{
    return vistrola::test::waitFor([&] { return !window.isBusy(); });
}

// A photo-like picture: every pixel a colour of its own (true colour from 257 pixels on).
QString writePicture(const QString &path, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb(40 + x % 200, 90 + y % 150, (x * 7 + y * 3) % 200));
    // A mark in the top-left corner shows which way the picture is turned.
    img.setPixel(0, 0, qRgb(255, 0, 0));
    EXPECT_TRUE(WriteImageFile(path, img));
    return path;
}

struct Editor {
    FakeServices fake;
    TfrmProPhotoEditor window{fake};
    int closed = 0;

    Editor()
    {
        QObject::connect(&window, &QDialog::rejected, [this] { ++closed; });
    }
    QImage picture() const { return window.document().image().toTrueColour(); }
};

} // namespace

TEST(PhotoEditor, RotateUndoAndTheQuestionsOnClosing)
{
    QTemporaryDir dir;
    const QString path = writePicture(dir.filePath(QStringLiteral("photo.png")), QSize(30, 20));
    Editor e;
    EXPECT_FALSE(e.window.CopyMenu->isEnabled());
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(e.window.PasteMenu->isEnabled());
    ASSERT_TRUE(e.window.LoadFile(path));
    EXPECT_EQ(e.window.windowTitle(), path);
    EXPECT_TRUE(e.window.CopyMenu->isEnabled());
    EXPECT_FALSE(e.window.UndoMenu->isEnabled());
    EXPECT_FALSE(e.window.btnUndo->isEnabled());
    EXPECT_EQ(e.window.stbPanel1->text(), QStringLiteral("30x20"));
    const QImage loaded = e.picture();

    // Closing an unchanged photo asks nothing.
    e.window.reject();
    EXPECT_EQ(e.closed, 1);
    EXPECT_TRUE(e.fake.messages.empty());

    e.window.btnRotateRight->click();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture().size(), QSize(20, 30));
    EXPECT_EQ(e.picture().pixel(19, 0), qRgb(255, 0, 0));
    EXPECT_EQ(e.window.stbPanel1->text(), QStringLiteral("20x30"));
    EXPECT_TRUE(e.window.UndoMenu->isEnabled());
    e.window.IncreassBrightnessMenuClick();
    ASSERT_TRUE(idle(e.window));
    e.window.UndoMenuClick();
    ASSERT_TRUE(idle(e.window));
    // Only the second command is undone.
    EXPECT_EQ(e.picture().size(), QSize(20, 30));
    EXPECT_FALSE(e.window.UndoMenu->isEnabled());
    EXPECT_FALSE(e.window.btnUndo->isEnabled());
    e.window.Rotate270MenuClick();
    ASSERT_TRUE(idle(e.window));
    e.window.UndoMenuClick();
    ASSERT_TRUE(idle(e.window));
    e.window.Rotate270MenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture(), loaded);
    EXPECT_TRUE(e.window.document().Modified);

    // Cancel keeps the window open; No closes without saving.
    e.fake.answers = {QMessageBox::Cancel};
    e.window.reject();
    EXPECT_EQ(e.closed, 1);
    EXPECT_EQ(e.fake.texts().last(), QStringLiteral("图像未保存，保存吗？"));
    e.fake.answers = {QMessageBox::No};
    e.window.ExitMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.closed, 2);
    EXPECT_EQ(ReadImageFile(path).image, loaded);
}

TEST(PhotoEditor, SaveWritesInPlaceAndSaveAsFollowsItsRules)
{
    QTemporaryDir dir;
    const QString path = writePicture(dir.filePath(QStringLiteral("photo.png")), QSize(30, 20));
    const QString other = writePicture(dir.filePath(QStringLiteral("other.png")), QSize(3, 3));
    const QByteArray otherBytes = readFile(other);
    Editor e;
    ASSERT_TRUE(e.window.LoadFile(path));
    e.window.NegativeMenuClick();
    ASSERT_TRUE(idle(e.window));
    e.window.SaveMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_FALSE(e.window.document().Modified);
    EXPECT_EQ(ReadImageFile(path).image, e.picture());
    EXPECT_EQ(e.window.savedFiles(), QStringList{path});

    // No extension: refused, the dialog opens again on the typed name (cancelled here), and Save
    // still writes to the photo.
    e.fake.saveResults = {dir.filePath(QStringLiteral("noext")), QString()};
    e.window.SaveAsMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.fake.texts().last(), QStringLiteral("必须指定包含文件格式的扩展名。"));
    EXPECT_EQ(e.fake.lastDialogDir, dir.filePath(QStringLiteral("noext")));
    EXPECT_TRUE(e.fake.saveResults.empty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("noext"))));
    EXPECT_EQ(e.window.document().SaveFileName, path);

    // An existing file, answer No: nothing written, the target stays.
    e.window.FlipVerticalMenuClick();
    ASSERT_TRUE(idle(e.window));
    e.fake.saveResult = other;
    e.fake.answers = {QMessageBox::No};
    e.window.SaveAsMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.fake.texts().last(), QStringLiteral("文件 ") + other + QStringLiteral(" 存在。\n 覆盖吗？"));
    EXPECT_EQ(readFile(other), otherBytes);
    EXPECT_EQ(e.window.document().SaveFileName, path);

    // A new name with an extension: written in that format, and the caption follows.
    const QString copy = dir.filePath(QStringLiteral("copy.tif"));
    e.fake.saveResult = copy;
    e.window.SaveAsMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.window.document().SaveFileName, copy);
    EXPECT_EQ(e.window.windowTitle(), copy);
    EXPECT_EQ(vistrola::test::tiffCompression(copy), 7); // JPEG for true colour
    EXPECT_EQ(e.window.savedFiles().size(), 2);
}

TEST(PhotoEditor, AFailedSaveOnClosingKeepsTheWindowOpen)
{
    QTemporaryDir dir;
    const QString path = writePicture(dir.filePath(QStringLiteral("photo.png")), QSize(8, 6));
    const QByteArray before = readFile(path);
    Editor e;
    ASSERT_TRUE(e.window.LoadFile(path));
    e.window.SmoothMenuClick();
    ASSERT_TRUE(idle(e.window));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    e.fake.answers = {QMessageBox::Yes};
    e.window.reject();
    EXPECT_EQ(e.closed, 0);
    EXPECT_TRUE(e.window.document().Modified);
    EXPECT_EQ(e.fake.messages.back().icon, MsgIcon::Error);
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(e.window.savedFiles().isEmpty());
}

TEST(PhotoEditor, AFileOfSeveralPicturesAsksWhetherToLoadThemAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.tif"));
    ASSERT_TRUE(vistrola::test::writeMultiPageTiff(path, 3));
    {
        Editor e;
        e.fake.answers = {QMessageBox::No};
        ASSERT_TRUE(e.window.LoadFile(path));
        ASSERT_EQ(e.fake.messages.size(), 1u);
        EXPECT_TRUE(e.fake.messages[0].text.startsWith(QStringLiteral("文件包含 3 图像。")));
        EXPECT_FALSE(e.window.AnimatedMenu->isEnabled());
        e.window.Rotate180MenuClick();
        ASSERT_TRUE(idle(e.window));
        // Save asks for a name (cancelled here), closing asks nothing.
        e.window.SaveMenuClick();
        ASSERT_TRUE(idle(e.window));
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bak")));
        EXPECT_EQ(e.window.document().SaveFileName, QString());
        e.window.reject();
        EXPECT_EQ(e.closed, 1);
        EXPECT_EQ(e.fake.messages.size(), 1u);
    }
    {
        Editor e;
        e.fake.answers = {QMessageBox::Yes};
        ASSERT_TRUE(e.window.LoadFile(path));
        EXPECT_TRUE(e.window.AnimatedMenu->isEnabled());
        e.window.AnimatedMenu->trigger();
        ASSERT_TRUE(idle(e.window));
        EXPECT_TRUE(e.window.ImageScrollBox->animated());
        // A picture pasted as new is one picture: nothing left to animate.
        QImage clip(7, 5, QImage::Format_RGB32);
        clip.fill(Qt::green);
        QGuiApplication::clipboard()->setImage(clip);
        e.window.PasteMenuClick();
        ASSERT_TRUE(idle(e.window));
        EXPECT_EQ(e.picture(), clip);
        EXPECT_FALSE(e.window.AnimatedMenu->isEnabled());
        EXPECT_FALSE(e.window.AnimatedMenu->isChecked());
        EXPECT_TRUE(e.window.document().frames().empty());
    }
}

TEST(PhotoEditor, AnUnreadablePhotoGivesAMessageAndNoPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(writeFile(path, QByteArray("\xFF\xD8\xFF\xE0 not really", 14)));
    Editor e;
    EXPECT_FALSE(e.window.LoadFile(path));
    ASSERT_EQ(e.fake.messages.size(), 1u);
    EXPECT_EQ(e.fake.messages[0].icon, MsgIcon::Error);
    EXPECT_FALSE(e.window.SaveBtn->isEnabled());
    EXPECT_FALSE(e.window.NegativeMenu->isEnabled());
}

TEST(PhotoEditor, ZoomBoxStatusPanelsAndMouseModes)
{
    QTemporaryDir dir;
    Editor e;
    e.window.resize(703, 481);
    ASSERT_TRUE(e.window.LoadFile(writePicture(dir.filePath(QStringLiteral("p.png")), QSize(400, 300))));
    e.window.ZoomEdit->setText(QStringLiteral("250"));
    EXPECT_EQ(e.window.ImageScrollBox->zoom(), 250);
    e.window.ZoomEdit->setText(QStringLiteral("abc"));
    EXPECT_EQ(e.window.ImageScrollBox->zoom(), 100);
    e.window.ZoomUpDown->stepUp();
    EXPECT_EQ(e.window.ZoomEdit->text(), QStringLiteral("101"));
    EXPECT_EQ(e.window.ImageScrollBox->zoom(), 101);

    e.window.FormActivate();
    EXPECT_EQ(e.window.ImageScrollBox->zoomMode(), TImageScrollBox::ZoomMode::FullPage);
    e.window.btnActualSize->click();
    ASSERT_TRUE(idle(e.window));
    EXPECT_TRUE(e.window.btnActualSize->isChecked());
    EXPECT_EQ(e.window.ZoomEdit->text(), QStringLiteral("100"));
    e.window.btnFitToPage->click();
    ASSERT_TRUE(idle(e.window));
    EXPECT_TRUE(e.window.btnFitToPage->isChecked());
    EXPECT_FALSE(e.window.btnActualSize->isChecked());

    // Selection commands need the select mode and a rectangle.
    EXPECT_TRUE(e.window.btnDrag->isChecked());
    EXPECT_FALSE(e.window.CopySelectionMenu->isEnabled());
    e.window.SelectMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_TRUE(e.window.SelectMenu->isChecked());
    EXPECT_FALSE(e.window.DragMenu->isChecked());
    EXPECT_FALSE(e.window.btnDrag->isChecked());
    e.window.ImageScrollBox->setSelection(QRect(10, 20, 30, 40));
    EXPECT_EQ(e.window.stbPanel2->text(), QStringLiteral("(10,20),(40,60)"));
    EXPECT_TRUE(e.window.CopySelectionMenu->isEnabled());
    e.window.CopySelectionMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(30, 40));
    EXPECT_TRUE(e.window.PasteMenu->isEnabled());
    EXPECT_TRUE(e.window.PasteIntoSelectionMenu->isEnabled());
    e.window.CroptoSelectionMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture().size(), QSize(30, 40));
    EXPECT_EQ(e.window.stbPanel2->text(), QString());
    // Crop to selection takes its own undo copy.
    e.window.UndoMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture().size(), QSize(400, 300));

    // Outside select mode cropping to a selection explains itself.
    e.window.DragMenuClick();
    ASSERT_TRUE(idle(e.window));
    e.window.CroptoSelectionMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.fake.messages.back().icon, MsgIcon::Error);
    EXPECT_EQ(e.picture().size(), QSize(400, 300));

    e.window.QuickSelectMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_TRUE(e.window.btnCopySelection->isChecked());
}

TEST(PhotoEditor, APlainClickSelectsNothingAndADragSelects)
{
    QTemporaryDir dir;
    Editor e;
    e.window.resize(703, 481);
    e.window.show();
    ASSERT_TRUE(e.window.LoadFile(writePicture(dir.filePath(QStringLiteral("p.png")), QSize(400, 300))));
    QWidget *viewport = e.window.ImageScrollBox->viewport();
    const QPoint centre = viewport->rect().center();
    int quick = 0;
    QObject::connect(e.window.ImageScrollBox, &TImageScrollBox::quickSelected, [&quick] { ++quick; });
    for (const bool quickMode : {false, true}) {
        SCOPED_TRACE(quickMode ? "quick select" : "select");
        if (quickMode)
            e.window.QuickSelectMenuClick();
        else
            e.window.SelectMenuClick();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        EXPECT_TRUE(e.window.ImageScrollBox->selection().isEmpty());
        EXPECT_EQ(quick, 0);
    }
    e.window.SelectMenuClick();
    ASSERT_TRUE(idle(e.window));
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseMove(viewport, centre + QPoint(40, 30));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre + QPoint(40, 30));
    EXPECT_FALSE(e.window.ImageScrollBox->selection().isEmpty());
}

TEST(PhotoEditor, PasteAsNewAsksToSaveFirstAndThenNeedsANewName)
{
    QTemporaryDir dir;
    const QString path = writePicture(dir.filePath(QStringLiteral("p.png")), QSize(10, 10));
    Editor e;
    ASSERT_TRUE(e.window.LoadFile(path));
    QImage clip(7, 5, QImage::Format_RGB32);
    clip.fill(Qt::green);
    QGuiApplication::clipboard()->setImage(clip);
    ASSERT_TRUE(e.window.PasteMenu->isEnabled());
    e.window.EmbossMenuClick();
    ASSERT_TRUE(idle(e.window));
    e.fake.answers = {QMessageBox::Cancel};
    e.window.PasteMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture().size(), QSize(10, 10));
    e.fake.answers = {QMessageBox::No};
    e.window.PasteMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture(), clip);
    EXPECT_TRUE(e.window.document().SaveFileName.isEmpty());
    e.window.UndoMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture().size(), QSize(10, 10));
}

TEST(PhotoEditor, DialogsComeFirstAndCancelOrBadNumbersChangeNothing)
{
    QTemporaryDir dir;
    Editor e;
    ASSERT_TRUE(e.window.LoadFile(writePicture(dir.filePath(QStringLiteral("p.png")), QSize(640, 480))));
    const QImage loaded = e.picture();

    // The angle prompt: Cancel, then text that is not a number.
    e.fake.inputs = {std::nullopt, QStringLiteral("abc"), QStringLiteral("30")};
    e.window.RotateArbitraryMenuClick();
    ASSERT_TRUE(idle(e.window));
    e.window.RotateArbitraryMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.fake.proposals.first(), QStringLiteral("45"));
    EXPECT_EQ(e.picture(), loaded);
    EXPECT_EQ(e.fake.messages.size(), 1u);
    e.window.RotateArbitraryMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_GT(e.picture().width(), 640);
    e.window.UndoMenuClick();
    ASSERT_TRUE(idle(e.window));

    e.fake.inputs = {QStringLiteral("2.2")};
    e.window.GammaMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.fake.proposals.last(), QStringLiteral("1.0"));
    EXPECT_GT(qBlue(e.picture().pixel(5, 5)), qBlue(loaded.pixel(5, 5)));
    e.window.UndoMenuClick();
    ASSERT_TRUE(idle(e.window));

    // Resize: the dialog shows the picture's size and format, and its lists wait for interpolation.
    bool checked = false;
    e.fake.onExec = [&](QDialog &d) {
        auto &r = dynamic_cast<TResizeForm &>(d);
        EXPECT_EQ(r.WidthFld->text(), QStringLiteral("640"));
        EXPECT_EQ(r.HeightFld->text(), QStringLiteral("480"));
        EXPECT_EQ(r.DestFormatCB->currentText(), QStringLiteral("真彩色"));
        EXPECT_EQ(r.FilterCB->currentText(), QStringLiteral("Triangle"));
        EXPECT_FALSE(r.FilterCB->isEnabled());
        EXPECT_FALSE(r.DestFormatLbl->isEnabled());
        r.InterpolatedCB->click();
        EXPECT_TRUE(r.FilterCB->isEnabled());
        EXPECT_TRUE(r.DestFormatCB->isEnabled());
        r.DestFormatCB->setCurrentIndex(4);
        r.WidthFld->setText(QStringLiteral("320"));
        r.HeightFld->setText(QStringLiteral("240"));
        checked = true;
        return int(QDialog::Accepted);
    };
    e.window.ResizeMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_TRUE(checked);
    EXPECT_EQ(e.fake.texts().last(), QStringLiteral("推荐使用格式转换操作转换到 16 或 256 色\n调整大小操作将不执行颜色优化。"));
    EXPECT_EQ(e.window.document().image().format, PixelFormat::Colour256);
    EXPECT_EQ(e.picture().size(), QSize(320, 240));

    // Format conversion: the current format cannot be chosen; none chosen means true colour.
    e.fake.onExec = [&](QDialog &d) {
        auto &f = dynamic_cast<TFormatConversionForm &>(d);
        EXPECT_FALSE(f.Color256RB->isEnabled());
        EXPECT_TRUE(f.TrueColorRB->isEnabled());
        EXPECT_FALSE(f.DitherCB->isChecked());
        EXPECT_FALSE(f.QuantizeCB->isChecked());
        return int(QDialog::Accepted);
    };
    e.window.FormatConversionMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.window.document().image().format, PixelFormat::TrueColour);

    // Crop with the defaults 0, 0, 0, 0: nothing to keep, a message, no change.
    const QImage before = e.picture();
    const auto messages = e.fake.messages.size();
    e.fake.onExec = [&](QDialog &d) {
        auto &c = dynamic_cast<TCropForm &>(d);
        for (QLineEdit *f : {c.LeftFld, c.TopFld, c.RightFld, c.BottomFld})
            EXPECT_EQ(f->text(), QStringLiteral("0"));
        return int(QDialog::Accepted);
    };
    e.window.CropMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.fake.messages.size(), messages + 1);
    EXPECT_EQ(e.picture(), before);
    e.fake.onExec = [&](QDialog &d) {
        auto &c = dynamic_cast<TCropForm &>(d);
        c.LeftFld->setText(QStringLiteral("10"));
        c.TopFld->setText(QStringLiteral("20"));
        c.RightFld->setText(QStringLiteral("110"));
        c.BottomFld->setText(QStringLiteral("70"));
        return int(QDialog::Accepted);
    };
    e.window.CropMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture().size(), QSize(100, 50));
    // Cancel in a dialog: nothing at all.
    e.fake.onExec = [](QDialog &) { return int(QDialog::Rejected); };
    const auto count = e.fake.messages.size();
    e.window.ResizeMenuClick();
    ASSERT_TRUE(idle(e.window));
    EXPECT_EQ(e.picture().size(), QSize(100, 50));
    EXPECT_EQ(e.fake.messages.size(), count);
}

TEST(PhotoEditor, PrintOptionsEnableTheirFieldsAndPrintingMakesAPdf)
{
    TPrintOptionForm form;
    EXPECT_TRUE(form.FullPageRB->isChecked());
    EXPECT_EQ(form.WidthFld->text(), QStringLiteral("5"));
    EXPECT_EQ(form.HeightFld->text(), QStringLiteral("3"));
    EXPECT_FALSE(form.WidthFld->isEnabled());
    EXPECT_FALSE(form.HeightUpDown->isEnabled());
    form.SpecificWidthRB->click();
    EXPECT_TRUE(form.WidthFld->isEnabled());
    EXPECT_TRUE(form.WidthUpDown->isEnabled());
    EXPECT_FALSE(form.HeightLbl->isEnabled());
    EXPECT_EQ(form.ChosenMode(), PrintMode::GivenWidth);
    form.SpecificWidthAndHeightRB->click();
    EXPECT_TRUE(form.WidthLbl->isEnabled());
    EXPECT_TRUE(form.HeightFld->isEnabled());
    form.WidthUpDown->stepUp();
    EXPECT_EQ(form.WidthFld->text(), QStringLiteral("6"));
    for (int i = 0; i < 30; ++i)
        form.HeightUpDown->stepUp();
    EXPECT_EQ(form.HeightFld->text(), QStringLiteral("24"));

    TFormatConversionForm formats;
    EXPECT_EQ(formats.ChosenFormat(), PixelFormat::TrueColour);
    formats.Gray16RB->setChecked(true);
    EXPECT_EQ(formats.ChosenFormat(), PixelFormat::Grey16);

    QTemporaryDir dir;
    Editor e;
    ASSERT_TRUE(e.window.LoadFile(writePicture(dir.filePath(QStringLiteral("p.png")), QSize(300, 200))));
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter *used = nullptr;
    e.fake.onExec = [&](QDialog &d) {
        if (auto *options = dynamic_cast<TPrintOptionForm *>(&d)) {
            options->SpecificWidthRB->click();
            return int(QDialog::Accepted);
        }
        auto *preview = dynamic_cast<QPrintPreviewDialog *>(&d);
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return int(QDialog::Rejected);
        used = preview->printer();
        used->setOutputFormat(QPrinter::PdfFormat);
        used->setOutputFileName(pdf);
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        EXPECT_NE(widget, nullptr);
        if (widget)
            widget->print();
        return int(QDialog::Accepted);
    };
    e.window.PrintMenuClick();
    ASSERT_TRUE(idle(e.window));
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->docName(), QStringLiteral("vava"));
    EXPECT_EQ(used->pageLayout().orientation(), QPageLayout::Landscape);
    const QByteArray bytes = readFile(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Image"));
}

TEST(PhotoEditor, TheExifPanelShowsThePhotosData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(writeFile(path, vistrola::test::exifPhoto()));
    Editor e;
    EXPECT_EQ(e.window.lsvExif->rowCount(), 12);
    EXPECT_EQ(e.window.lsvExif->item(8, 0)->text(), QStringLiteral("曝光:"));
    EXPECT_TRUE(e.window.lsvExif->item(0, 1)->text().isEmpty());
    ASSERT_TRUE(e.window.LoadFile(path));
    e.window.FormActivate();
    EXPECT_EQ(e.window.lsvExif->item(0, 1)->text(), QStringLiteral("camera.jpg"));
    EXPECT_EQ(e.window.lsvExif->item(4, 1)->text(), QStringLiteral("Vistrola Camera Works VC-1"));
    EXPECT_EQ(e.window.lsvExif->item(8, 1)->text(), QStringLiteral("0.01 秒 (1/125)"));
    EXPECT_TRUE(e.window.memDetail->toPlainText().startsWith(QStringLiteral("========EXIF-数据=========")));
}
