#pragma once
// The disc-menu designer "光盘菜单设计器": the menu's look (albums per page, background picture or
// colour, frame and text colours) with a 352 x 240 preview of one page, and the switch that
// makes a disc without a menu. Every refresh writes the settings straight into the project, so
// Cancel keeps the colours and count applied, but puts back the background picture; the caller
// takes NoDiscMenu from noMenuChecked() after either button. The preview is drawn off the user-interface thread from a copy of the project.

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vistrola {

class Project;
class TColorBox;
class UiServices;

class TfrmDiscMenu : public QDialog {
    Q_OBJECT
public:
    TfrmDiscMenu(Project &project, UiServices &services, QWidget *parent = nullptr);
    ~TfrmDiscMenu() override;

    // The apply step: checks the background picture, writes the settings into the project,
    // enables the page buttons and draws the current page into the preview.
    void RefreshMenuDialog();

    bool noMenuChecked() const;
    int currentPage() const { return page_; }
    // A preview is being drawn (previewShown follows).
    bool isRendering() const { return watcher_.isRunning(); }
    // The preview as last drawn.
    QImage preview() const { return preview_; }

protected:
    // Enter in the background picture box applies it (refreshes the preview); it does not close
    // the dialog.
    void keyPressEvent(QKeyEvent *event) override;
    // Cancel puts the background picture back as it was when the dialog opened.
    void reject() override;

signals:
    // A preview drawing ended: shown, or refused with the error message.
    void previewShown(bool ok);

private:
    struct Rendered {
        bool ok = false;
        QImage picture;
        QString error;
    };

    void btnPreviousClick();
    void btnNextClick();
    void settingChanged();
    void browseBGImage();
    void renderPreview();
    void previewRendered();

    Project &project_;
    UiServices &services_;
    // The background picture when the dialog opened (Cancel restores it).
    QString openedBGImage_;
    int page_ = 1;
    QFutureWatcher<Rendered> watcher_;
    // A refresh came while a drawing ran: draw again once it ends.
    bool renderAgain_ = false;
    QImage preview_;

    QLabel *imgDiscMenu = nullptr;
    QComboBox *cmbDiscMenuPageIcons = nullptr;
    TColorBox *ccbDiscMenuBGColor = nullptr, *ccbDiscMenuTextColor = nullptr, *ccbDiscMenuFrameColor = nullptr;
    QLineEdit *txtDiscMenuBGImage = nullptr;
    QPushButton *btnApply = nullptr, *btnPrevious = nullptr, *btnNext = nullptr, *btnOK = nullptr, *btnCancel = nullptr;
    QCheckBox *chkNoMenu = nullptr;
};

} // namespace vistrola
