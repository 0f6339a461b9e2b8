// The photo editor's image menu (with the prompts and dialogs that come first) and printing.

#include "editor/prophotoeditor.h"

#include "widgets/uiservices.h"
#include "editor/cropform.h"
#include "editor/frmtform.h"
#include "editor/poptform.h"
#include "editor/reszform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace vistrola {

namespace {

EditOperation simple(EditOpKind kind)
{
    EditOperation op;
    op.kind = kind;
    return op;
}

} // namespace

void TfrmProPhotoEditor::Rotate90MenuClick()
{
    EditOperation op = simple(EditOpKind::Rotate);
    op.angle = 90;
    runCommand(op);
}

void TfrmProPhotoEditor::Rotate180MenuClick()
{
    EditOperation op = simple(EditOpKind::Rotate);
    op.angle = 180;
    runCommand(op);
}

void TfrmProPhotoEditor::Rotate270MenuClick()
{
    EditOperation op = simple(EditOpKind::Rotate);
    op.angle = 270;
    runCommand(op);
}

void TfrmProPhotoEditor::RotateArbitraryMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    const auto answer = services_.inputQuery(this, tr("旋转"), tr("旋转角度"), QStringLiteral("45"));
    EditOperation op = simple(EditOpKind::Rotate);
    if (!answer || !readDecimal(*answer, op.angle))
        return;
    runCommand(op);
}

void TfrmProPhotoEditor::FlipHorizontalMenuClick() { runCommand(simple(EditOpKind::FlipHorizontal)); }
void TfrmProPhotoEditor::FlipVerticalMenuClick() { runCommand(simple(EditOpKind::FlipVertical)); }
void TfrmProPhotoEditor::NegativeMenuClick() { runCommand(simple(EditOpKind::Negative)); }
void TfrmProPhotoEditor::SharpenMenuClick() { runCommand(simple(EditOpKind::Sharpen)); }
void TfrmProPhotoEditor::SmoothMenuClick() { runCommand(simple(EditOpKind::Smooth)); }
void TfrmProPhotoEditor::EdgeDetectionMenuClick() { runCommand(simple(EditOpKind::EdgeDetection)); }
void TfrmProPhotoEditor::EmbossMenuClick() { runCommand(simple(EditOpKind::Emboss)); }
void TfrmProPhotoEditor::ConvertToGrayMenuClick() { runCommand(simple(EditOpKind::Grey)); }

void TfrmProPhotoEditor::IncreassBrightnessMenuClick()
{
    EditOperation op = simple(EditOpKind::Brightness);
    op.percent = 3;
    runCommand(op);
}

void TfrmProPhotoEditor::DecreaseBrightnessMenuClick()
{
    EditOperation op = simple(EditOpKind::Brightness);
    op.percent = -3;
    runCommand(op);
}

void TfrmProPhotoEditor::IncreaseContrastMenuClick()
{
    EditOperation op = simple(EditOpKind::Contrast);
    op.increase = true;
    runCommand(op);
}

void TfrmProPhotoEditor::DecreaseContrastMenuClick()
{
    EditOperation op = simple(EditOpKind::Contrast);
    op.increase = false;
    runCommand(op);
}

void TfrmProPhotoEditor::GammaMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    const auto answer = services_.inputQuery(this, QStringLiteral("Gamma"), tr("伽玛值 (0.1 - 7.0)"), QStringLiteral("1.0"));
    EditOperation op = simple(EditOpKind::Gamma);
    if (!answer || !readDecimal(*answer, op.gamma))
        return;
    runCommand(op);
}

void TfrmProPhotoEditor::CropMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    TCropForm dlg(this);
    if (services_.exec(dlg) != QDialog::Accepted)
        return;
    EditOperation op = simple(EditOpKind::Crop);
    if (!readInteger(dlg.LeftFld->text(), op.left) || !readInteger(dlg.TopFld->text(), op.top)
        || !readInteger(dlg.RightFld->text(), op.right) || !readInteger(dlg.BottomFld->text(), op.bottom))
        return;
    runCommand(op);
}

void TfrmProPhotoEditor::ResizeMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    const EditImage &img = doc_.image();
    TResizeForm dlg(this);
    dlg.WidthFld->setText(QString::number(img.width()));
    dlg.HeightFld->setText(QString::number(img.height()));
    dlg.DestFormatCB->setCurrentIndex(int(img.format));
    if (services_.exec(dlg) != QDialog::Accepted)
        return;
    EditOperation op = simple(EditOpKind::Resize);
    op.resize.interpolated = dlg.InterpolatedCB->isChecked();
    if (op.resize.interpolated) {
        op.resize.filter = ResizeFilter(std::clamp(dlg.FilterCB->currentIndex(), 0, kResizeFilterCount - 1));
        const PixelFormat chosen = PixelFormat(std::clamp(dlg.DestFormatCB->currentIndex(), 0, kPixelFormatCount - 1));
        if (chosen != img.format) {
            op.resize.destFormat = chosen;
            if (chosen == PixelFormat::Colour16 || chosen == PixelFormat::Colour256)
                services_.message(this, MsgIcon::Warning, kAppTitle,
                                  tr("推荐使用格式转换操作转换到 16 或 256 色\n调整大小操作将不执行颜色优化。"),
                                  QMessageBox::Ok);
        }
    }
    if (!readInteger(dlg.WidthFld->text(), op.resize.width) || !readInteger(dlg.HeightFld->text(), op.resize.height))
        return;
    runCommand(op);
}

void TfrmProPhotoEditor::FormatConversionMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    TFormatConversionForm dlg(this);
    dlg.DisableFormat(doc_.image().format);
    if (services_.exec(dlg) != QDialog::Accepted)
        return;
    EditOperation op = simple(EditOpKind::FormatConversion);
    op.format.format = dlg.ChosenFormat();
    op.format.quantize = dlg.QuantizeCB->isChecked();
    op.format.dither = dlg.DitherCB->isChecked();
    runCommand(op);
}

// --- Printing ------------------------------------------------------------------------------------

void TfrmProPhotoEditor::PrintImage(QPrinter &target, const PrintOptions &options)
{
    QPainter painter;
    if (!painter.begin(&target)) {
        services_.error(this, tr("无法开始打印。"));
        return;
    }
    const QImage picture = doc_.image().toTrueColour();
    const QRectF page(0, 0, target.width(), target.height());
    PaintPrintPage(painter, picture, PrintPlacement(options, picture, page, target.logicalDpiX(), target.logicalDpiY()));
}

void TfrmProPhotoEditor::PrintMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    TPrintOptionForm dlg(this);
    if (services_.exec(dlg) != QDialog::Accepted)
        return;
    PrintOptions options;
    options.mode = dlg.ChosenMode();
    if (!readDecimal(dlg.WidthFld->text(), options.widthInches) || !readDecimal(dlg.HeightFld->text(), options.heightInches))
        return;
    QPrinter &p = printer();
    p.setDocName(QStringLiteral("vava"));
    p.setPageOrientation(PrintLandscape(options, doc_.image().image.size()) ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    // The system's printers, or a PDF file when there is none, after a look at the page.
    QPrintPreviewDialog preview(&p, this);
    preview.setWindowTitle(tr("打印预览"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, options](QPrinter *target) { PrintImage(*target, options); });
    services_.exec(preview);
}

void TfrmProPhotoEditor::PrintSetupMenuClick()
{
    if (runner_.isRunning())
        return;
    QPageSetupDialog dlg(&printer(), this);
    services_.exec(dlg);
}

} // namespace vistrola
