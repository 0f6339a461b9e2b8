#pragma once
// The photo editor window "照片编辑器": one photo file viewed, zoomed, changed with single-level
// undo, cut and pasted through the clipboard, printed and saved back over its file. Its state and
// every image operation live in the core (EditDocument, ApplyOperation); the window holds the
// menus, the tool bar, the view, the EXIF panel and the status bar, and asks the user through
// UiServices.

#include "widgets/busyrunner.h"
#include "editor/editdocument.h"
#include "editor/editoperation.h"
#include "editor/printlayout.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QWidget;

namespace vistrola {

class TImageScrollBox;
class TUpDown;
class UiServices;

class TfrmProPhotoEditor : public QDialog, private BusyDisplay {
    Q_OBJECT
public:
    explicit TfrmProPhotoEditor(UiServices &services, QWidget *parent = nullptr);
    ~TfrmProPhotoEditor() override;

    // Opens a photo file (asking whether to load every picture of a multi-picture file). False,
    // after a message, when the file cannot be read; the editor then holds no picture.
    bool LoadFile(const QString &path);

    const EditDocument &document() const { return doc_; }
    // Every file written by Save or Save As while the editor was open, in order.
    const QStringList &savedFiles() const { return savedFiles_; }

    // The printer the print commands use (its set-up is kept while the editor is open).
    QPrinter &printer();
    // Prints the picture on `target` as the print command does with `options`.
    void PrintImage(QPrinter &target, const PrintOptions &options);

public slots:
    // File
    void SaveMenuClick();
    void SaveAsMenuClick();
    void PrintMenuClick();
    void PrintSetupMenuClick();
    void ExitMenuClick();
    // Edit
    void UndoMenuClick();
    void CopyMenuClick();
    void PasteMenuClick();
    void CopySelectionMenuClick();
    void PasteIntoSelectionMenuClick();
    void CroptoSelectionMenuClick();
    // View
    void AntiAliasedMenuClick();
    void CenteredMenuClick();
    void DragMenuClick();
    void QuickSelectMenuClick();
    void SelectMenuClick();
    void ActualSizeMenuClick();
    void FullPageMenuClick();
    void FitWidthMenuClick();
    void FitHeightMenuClick();
    void FitToPageMenuClick();
    void AnimatedMenuClick();
    // Image
    void Rotate90MenuClick();
    void Rotate180MenuClick();
    void Rotate270MenuClick();
    void RotateArbitraryMenuClick();
    void FlipHorizontalMenuClick();
    void FlipVerticalMenuClick();
    void NegativeMenuClick();
    void CropMenuClick();
    void SharpenMenuClick();
    void SmoothMenuClick();
    void IncreassBrightnessMenuClick();
    void DecreaseBrightnessMenuClick();
    void IncreaseContrastMenuClick();
    void DecreaseContrastMenuClick();
    void EdgeDetectionMenuClick();
    void EmbossMenuClick();
    void GammaMenuClick();
    void ConvertToGrayMenuClick();
    void FormatConversionMenuClick();
    void ResizeMenuClick();

    // The zoom box was edited.
    void ZoomEditChange();
    // Each time the window becomes active: full-page zoom and the EXIF panel read again.
    void FormActivate();
    // Enables the commands for the current state (run after every change and clipboard change).
    void UpdateCommands();

    // Asks the running operation to stop (Escape while it runs).
    void CancelOperation();
    // An image command runs on the worker thread; the commands wait meanwhile.
    bool isBusy() const { return runner_.isRunning(); }
    // Closing (Escape, the window's close button, 退出): the save question first; while an
    // operation runs, Escape stops it instead.
    void reject() override;

protected:
    bool event(QEvent *event) override;

private:
    // Building the window (prophotoeditor_build.cpp).
    void buildMenus(QMenuBar *bar);
    void buildToolBar(QWidget *panel);
    void buildStatusBar();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, void (TfrmProPhotoEditor::*slot)(),
                     const QKeySequence &shortcut = {});
    QToolButton *addToolButton(const char *name, const QString &hint, const QString &icon, int fallback,
                               QAction *action);

    // The view's events.
    void ImageScrollBoxZoomChange(double percent);
    void ImageScrollBoxRedraw();
    void ImageScrollBoxQuickSelect(const QRect &selection);
    void ImageScrollBoxRubberbandChange(const QRect &selection);

    // Runs an image command: the picture before it becomes the undo copy; a failure shows its
    // message and changes nothing.
    void runCommand(const EditOperation &op);
    // Shows the document's picture in the view.
    void showImage();
    // Saves to `SaveFileName`; false when nothing was written.
    bool saveToTarget();
    // The question before pasting or closing over unsaved changes: false when the caller must stop.
    bool askToSave();
    void fillExif();
    bool readInteger(const QString &text, int &value);
    bool readDecimal(const QString &text, double &value);

    // BusyDisplay
    void busyBegin(ThreadedProgress &progress) override;
    void busyUpdate(ThreadedProgress &progress) override;
    void busyEnd() override;

    UiServices &services_;
    EditDocument doc_;
    BusyRunner runner_;
    QStringList savedFiles_;
    std::unique_ptr<QPrinter> printer_;

public:
    // Controls, named as the window's design names them.
    TImageScrollBox *ImageScrollBox = nullptr;
    QWidget *TopPanel = nullptr;
    QToolButton *btnUndo = nullptr, *SaveBtn = nullptr, *btnDrag = nullptr, *btnCopySelection = nullptr,
                *btnActualSize = nullptr, *btnFitToPage = nullptr, *btnRotateLeft = nullptr, *btnRotateRight = nullptr;
    QLineEdit *ZoomEdit = nullptr;
    TUpDown *ZoomUpDown = nullptr;
    QSplitter *Splitter1 = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QTableWidget *lsvExif = nullptr;
    QPlainTextEdit *memDetail = nullptr;
    QStatusBar *stbMain = nullptr;
    QLabel *stbPanel0 = nullptr, *stbPanel1 = nullptr, *stbPanel2 = nullptr;
    QProgressBar *prbEditor = nullptr;
    QMenuBar *MainMenu = nullptr;

    QAction *SaveMenu = nullptr, *SaveAsMenu = nullptr, *PrintMenu = nullptr, *PrintSetupMenu = nullptr,
            *ExitMenu = nullptr;
    QAction *UndoMenu = nullptr, *CopyMenu = nullptr, *PasteMenu = nullptr, *CopySelectionMenu = nullptr,
            *PasteIntoSelectionMenu = nullptr, *CroptoSelectionMenu = nullptr;
    QAction *AntiAliasedMenu = nullptr, *CenteredMenu = nullptr, *DragMenu = nullptr, *QuickSelectMenu = nullptr,
            *SelectMenu = nullptr, *ActualSizeMenu = nullptr, *FullPageMenu = nullptr, *FitWidthMenu = nullptr,
            *FitHeightMenu = nullptr, *FitToPageMenu = nullptr, *AnimatedMenu = nullptr;
    QMenu *FileMenu = nullptr, *EditMenu = nullptr, *ViewMenu = nullptr, *MouseModeMenu = nullptr, *ImageMenu = nullptr,
          *RotateMenu = nullptr, *FlipMenu = nullptr, *BrightnessMenu = nullptr, *ContrastMenu = nullptr;
    QAction *Rotate90Menu = nullptr, *Rotate180Menu = nullptr, *Rotate270Menu = nullptr, *RotateArbitraryMenu = nullptr,
            *FlipHorizontalMenu = nullptr, *FlipVerticalMenu = nullptr, *NegativeMenu = nullptr, *CropMenu = nullptr,
            *SharpenMenu = nullptr, *SmoothMenu = nullptr, *IncreassBrightnessMenu = nullptr,
            *DecreaseBrightnessMenu = nullptr, *IncreaseContrastMenu = nullptr, *DecreaseContrastMenu = nullptr,
            *EdgeDetectionMenu = nullptr, *EmbossMenu = nullptr, *GammaMenu = nullptr, *ConvertToGrayMenu = nullptr,
            *FormatConversionMenu = nullptr, *ResizeMenu = nullptr;
};

} // namespace vistrola
