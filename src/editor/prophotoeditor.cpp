// The photo editor's file, edit and view commands, its events and the enabling of commands.

#include "editor/prophotoeditor.h"

#include "widgets/uiservices.h"
#include "editor/editsave.h"
#include "editor/exifinfo.h"
#include "editor/imagescrollbox.h"
#include "editor/updown.h"
#include "imaging/multiimage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace vistrola {

namespace {

// The hourglass for work on the user-interface thread.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

bool clipboardHasImage()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

QImage clipboardImage()
{
    return QGuiApplication::clipboard()->image();
}

} // namespace

bool TfrmProPhotoEditor::LoadFile(const QString &path)
{
    setWindowTitle(path);
    int count = 0;
    {
        WaitCursor wait;
        count = CountImages(path);
    }
    bool all = false;
    if (count >= 2) {
        const QString question = tr("文件包含 %1 图像。\n注意动画，所有图像\n必须载入到内在中。\n载入所有图像到内在吗？").arg(count);
        all = services_.message(this, MsgIcon::Question, kAppTitle, question, QMessageBox::Yes | QMessageBox::No)
              == QMessageBox::Yes;
    }
    OpResult r;
    {
        WaitCursor wait;
        r = doc_.load(path, all);
    }
    if (!r.ok()) {
        services_.error(this, r.message);
        UpdateCommands();
        return false;
    }
    ImageScrollBox->setFrames(doc_.frames(), doc_.frameDelaysMs());
    AnimatedMenu->setChecked(false);
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::FullPage);
    showImage();
    // The zoom box's value applies until the window is next activated, which returns to full page.
    ZoomEditChange();
    fillExif();
    UpdateCommands();
    return true;
}

void TfrmProPhotoEditor::showImage()
{
    ImageScrollBox->setImage(doc_.image().toTrueColour());
    UpdateCommands();
}

// --- File ---------------------------------------------------------------------------------------

bool TfrmProPhotoEditor::saveToTarget()
{
    OpResult r;
    {
        WaitCursor wait;
        r = doc_.saveTo(doc_.SaveFileName);
    }
    if (!r.ok()) {
        services_.error(this, r.message);
        return false;
    }
    savedFiles_ << doc_.SaveFileName;
    fillExif();
    UpdateCommands();
    return true;
}

void TfrmProPhotoEditor::SaveMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    if (!doc_.SaveFileName.isEmpty())
        saveToTarget();
    else
        SaveAsMenuClick();
}

void TfrmProPhotoEditor::SaveAsMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    QString start = QFileInfo(doc_.fileName()).absolutePath();
    QString name;
    for (;;) {
        name = services_.saveFileNameUnconfirmed(this, tr("另存为"), start, EditorSaveFilter());
        if (name.isEmpty())
            return;
        if (!QFileInfo(name).suffix().isEmpty())
            break;
        services_.message(this, MsgIcon::Warning, kAppTitle, tr("必须指定包含文件格式的扩展名。"), QMessageBox::Ok);
        // The dialog opens again on what was typed, so only the extension is left to add.
        start = name;
    }
    if (QFileInfo::exists(name)
        && services_.message(this, MsgIcon::Question, kAppTitle,
                             tr("文件 %1 存在。\n 覆盖吗？").arg(name),
                             QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // A save that fails leaves Save writing where it did before.
    const QString previous = doc_.SaveFileName;
    doc_.SaveFileName = name;
    if (saveToTarget())
        setWindowTitle(name);
    else
        doc_.SaveFileName = previous;
}

void TfrmProPhotoEditor::ExitMenuClick()
{
    reject();
}

bool TfrmProPhotoEditor::askToSave()
{
    if (!doc_.Modified || !doc_.MultiImageFileName.isEmpty())
        return true;
    const auto answer = services_.message(this, MsgIcon::Question, kAppTitle, tr("图像未保存，保存吗？"),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes)
        return true;
    SaveMenuClick();
    // A save that was cancelled or failed must not let the changes go.
    return !doc_.Modified;
}

void TfrmProPhotoEditor::reject()
{
    if (runner_.isRunning()) {
        CancelOperation();
        return;
    }
    if (!askToSave())
        return;
    ImageScrollBox->setAnimated(false);
    QDialog::reject();
}

// --- Edit ---------------------------------------------------------------------------------------

void TfrmProPhotoEditor::UndoMenuClick()
{
    if (runner_.isRunning() || !doc_.canUndo())
        return;
    doc_.undo();
    showImage();
}

void TfrmProPhotoEditor::CopyMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    QGuiApplication::clipboard()->setImage(doc_.image().toTrueColour());
    UpdateCommands();
}

void TfrmProPhotoEditor::PasteMenuClick()
{
    if (runner_.isRunning() || !clipboardHasImage())
        return;
    if (!askToSave())
        return;
    const QImage picture = clipboardImage();
    if (picture.isNull())
        return;
    doc_.pasteAsNew(picture);
    ImageScrollBox->setFrames({}, {});
    AnimatedMenu->setChecked(false);
    showImage();
    UpdateCommands();
}

void TfrmProPhotoEditor::CopySelectionMenuClick()
{
    const QRect sel = ImageScrollBox->selection();
    if (!doc_.hasImage() || runner_.isRunning() || ImageScrollBox->mouseMode() != TImageScrollBox::MouseMode::Select || sel.isEmpty())
        return;
    QGuiApplication::clipboard()->setImage(doc_.image().toTrueColour().copy(sel));
    UpdateCommands();
}

void TfrmProPhotoEditor::PasteIntoSelectionMenuClick()
{
    const QRect sel = ImageScrollBox->selection();
    if (!doc_.hasImage() || runner_.isRunning() || ImageScrollBox->mouseMode() != TImageScrollBox::MouseMode::Select || sel.isEmpty()
        || !clipboardHasImage())
        return;
    EditImage pasted;
    {
        WaitCursor wait;
        pasted = PasteInto(doc_.image(), clipboardImage(), sel);
    }
    if (pasted.isNull())
        return;
    doc_.change(std::move(pasted));
    showImage();
}

void TfrmProPhotoEditor::CroptoSelectionMenuClick()
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    const QRect sel = ImageScrollBox->selection();
    if (ImageScrollBox->mouseMode() != TImageScrollBox::MouseMode::Select || sel.isEmpty()) {
        services_.error(this, tr("请先选择鼠标模式“选择”，再在图像上拖出要保留的区域。"));
        return;
    }
    EditOperation op;
    op.kind = EditOpKind::Crop;
    op.left = sel.left();
    op.top = sel.top();
    op.right = sel.left() + sel.width();
    op.bottom = sel.top() + sel.height();
    ImageScrollBox->clearSelection();
    runCommand(op);
}

// --- View ---------------------------------------------------------------------------------------

void TfrmProPhotoEditor::AntiAliasedMenuClick()
{
    ImageScrollBox->setAntiAliased(AntiAliasedMenu->isChecked());
}

void TfrmProPhotoEditor::CenteredMenuClick()
{
    ImageScrollBox->setCentred(CenteredMenu->isChecked());
}

void TfrmProPhotoEditor::DragMenuClick()
{
    ImageScrollBox->setMouseMode(TImageScrollBox::MouseMode::Drag);
    DragMenu->setChecked(true);
    UpdateCommands();
}

void TfrmProPhotoEditor::QuickSelectMenuClick()
{
    ImageScrollBox->setMouseMode(TImageScrollBox::MouseMode::QuickSelect);
    QuickSelectMenu->setChecked(true);
    UpdateCommands();
}

void TfrmProPhotoEditor::SelectMenuClick()
{
    ImageScrollBox->setMouseMode(TImageScrollBox::MouseMode::Select);
    SelectMenu->setChecked(true);
    UpdateCommands();
}

void TfrmProPhotoEditor::ActualSizeMenuClick()
{
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::ActualSize);
    UpdateCommands();
}

void TfrmProPhotoEditor::FullPageMenuClick()
{
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::FullPage);
    UpdateCommands();
}

void TfrmProPhotoEditor::FitWidthMenuClick()
{
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::FitWidth);
    UpdateCommands();
}

void TfrmProPhotoEditor::FitHeightMenuClick()
{
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::FitHeight);
    UpdateCommands();
}

void TfrmProPhotoEditor::FitToPageMenuClick()
{
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::FitToPage);
    UpdateCommands();
}

void TfrmProPhotoEditor::AnimatedMenuClick()
{
    ImageScrollBox->setAnimated(AnimatedMenu->isChecked());
    AnimatedMenu->setChecked(ImageScrollBox->animated());
}

void TfrmProPhotoEditor::ZoomEditChange()
{
    bool ok = false;
    const int percent = ZoomEdit->text().trimmed().toInt(&ok);
    ImageScrollBox->setZoom(ok ? percent : 100);
    UpdateCommands();
}

void TfrmProPhotoEditor::ImageScrollBoxZoomChange(double percent)
{
    const int shown = int(std::lround(percent));
    const QSignalBlocker block(ZoomEdit);
    ZoomEdit->setText(QString::number(shown));
    ZoomUpDown->setPosition(shown);
}

void TfrmProPhotoEditor::ImageScrollBoxRedraw()
{
    const QImage &img = ImageScrollBox->image();
    stbPanel1->setText(img.isNull() ? QString() : QStringLiteral("%1x%2").arg(img.width()).arg(img.height()));
}

void TfrmProPhotoEditor::ImageScrollBoxRubberbandChange(const QRect &selection)
{
    const int left = selection.isEmpty() ? 0 : selection.left();
    const int top = selection.isEmpty() ? 0 : selection.top();
    const int right = selection.isEmpty() ? 0 : selection.left() + selection.width();
    const int bottom = selection.isEmpty() ? 0 : selection.top() + selection.height();
    stbPanel2->setText(left == 0 && top == 0 && right == 0 && bottom == 0
                           ? QString()
                           : QStringLiteral("(%1,%2),(%3,%4)").arg(left).arg(top).arg(right).arg(bottom));
    UpdateCommands();
}

void TfrmProPhotoEditor::ImageScrollBoxQuickSelect(const QRect &selection)
{
    if (!doc_.hasImage() || selection.isEmpty())
        return;
    if (services_.askYesNo(this, tr("复制选区到剪贴板吗？")))
        QGuiApplication::clipboard()->setImage(doc_.image().toTrueColour().copy(selection));
}

// --- Activation, EXIF, enabling ------------------------------------------------------------------

bool TfrmProPhotoEditor::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !runner_.isRunning())
        FormActivate();
    return QDialog::event(event);
}

void TfrmProPhotoEditor::FormActivate()
{
    ImageScrollBox->setZoomMode(TImageScrollBox::ZoomMode::FullPage);
    fillExif();
    UpdateCommands();
}

void TfrmProPhotoEditor::fillExif()
{
    const ExifReport report = ReadExifReport(doc_.fileName());
    for (int i = 0; i < lsvExif->rowCount() && i < report.values.size(); ++i) {
        lsvExif->item(i, 1)->setText(report.values[i]);
        lsvExif->item(i, 1)->setToolTip(report.values[i]);
    }
    memDetail->clear();
    memDetail->setPlainText(report.details.join(QLatin1Char('\n')));
}

void TfrmProPhotoEditor::UpdateCommands()
{
    const bool has = doc_.hasImage() && !runner_.isRunning();
    PasteMenu->setEnabled(!runner_.isRunning() && clipboardHasImage());
    CopyMenu->setEnabled(has);
    const bool selecting = ImageScrollBox->mouseMode() == TImageScrollBox::MouseMode::Select;
    CopySelectionMenu->setEnabled(has && selecting && !ImageScrollBox->selection().isEmpty());
    PasteIntoSelectionMenu->setEnabled(CopySelectionMenu->isEnabled() && PasteMenu->isEnabled());
    CroptoSelectionMenu->setEnabled(has);

    SaveBtn->setEnabled(has);
    for (QAction *a : {PrintMenu, SaveMenu, SaveAsMenu})
        a->setEnabled(has);
    for (QMenu *m : {ImageMenu, RotateMenu, FlipMenu, BrightnessMenu, ContrastMenu}) {
        m->menuAction()->setEnabled(has);
        for (QAction *a : m->actions())
            a->setEnabled(has);
    }
    UndoMenu->setEnabled(!runner_.isRunning() && doc_.canUndo());
    btnUndo->setEnabled(UndoMenu->isEnabled());

    btnDrag->setChecked(ImageScrollBox->mouseMode() == TImageScrollBox::MouseMode::Drag);
    btnCopySelection->setChecked(ImageScrollBox->mouseMode() == TImageScrollBox::MouseMode::QuickSelect);
    btnActualSize->setChecked(ImageScrollBox->zoomMode() == TImageScrollBox::ZoomMode::ActualSize);
    btnFitToPage->setChecked(ImageScrollBox->zoomMode() == TImageScrollBox::ZoomMode::FitToPage);
    for (QToolButton *b : {btnActualSize, btnFitToPage, btnRotateLeft, btnRotateRight})
        b->setEnabled(has);
    AnimatedMenu->setEnabled(!runner_.isRunning() && doc_.frames().size() > 1);
    // While an operation runs nothing else may start.
    for (QAction *a : {PrintSetupMenu, ExitMenu, DragMenu, QuickSelectMenu, SelectMenu, AntiAliasedMenu, CenteredMenu})
        a->setEnabled(!runner_.isRunning());
    btnDrag->setEnabled(!runner_.isRunning());
    btnCopySelection->setEnabled(!runner_.isRunning());
}

// --- Running operations ------------------------------------------------------------------------------

void TfrmProPhotoEditor::runCommand(const EditOperation &op)
{
    if (!doc_.hasImage() || runner_.isRunning())
        return;
    // The worker has the operation, its picture and its result to itself until it ends.
    struct Run {
        EditOperation op;
        EditImage source, changed;
        OpResult result = OpResult::cancelled();
    };
    auto run = std::make_shared<Run>(Run{op, doc_.image(), {}, OpResult::cancelled()});
    runner_.start([run](ThreadedProgress &progress) { run->result = ApplyOperation(run->op, run->source, run->changed, &progress); },
                  {}, [this, run] {
                      if (run->result.ok()) {
                          doc_.change(std::move(run->changed));
                          showImage();
                      } else if (run->result.isFailed()) {
                          services_.error(this, run->result.message);
                      }
                      UpdateCommands();
                  });
    UpdateCommands();
}

void TfrmProPhotoEditor::CancelOperation()
{
    runner_.cancel();
}

void TfrmProPhotoEditor::busyBegin(ThreadedProgress &)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    prbEditor->setValue(0);
    prbEditor->show();
}

void TfrmProPhotoEditor::busyUpdate(ThreadedProgress &progress)
{
    const std::int64_t max = progress.maximum();
    const int percent = max > 0 ? int(progress.position() * 100 / max) : 0;
    prbEditor->setValue(std::clamp(percent, 0, 100));
    prbEditor->setVisible(percent < 100);
}

void TfrmProPhotoEditor::busyEnd()
{
    prbEditor->hide();
    QApplication::restoreOverrideCursor();
}

bool TfrmProPhotoEditor::readInteger(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    if (!ok)
        services_.error(this, tr("“%1”不是有效的整数。").arg(text));
    return ok;
}

bool TfrmProPhotoEditor::readDecimal(const QString &text, double &value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        services_.error(this, tr("“%1”不是有效的数值。").arg(text));
        return false;
    }
    return true;
}

} // namespace vistrola
