#pragma once
// The four pages of the production wizard, each a widget that builds and holds its controls:
// the operation, the burner settings, the output options and the run's progress. The window
// (promakevcd.h) decides what is enabled and reads the choices; the pages only show.

#include "production/discformat.h"
#include "production/jobtypes.h"

#include <QWidget>

#include <array>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace vistrola {

// Page 1, "1. 操作类型:": the four operations and the file or folder each needs.
class TOperationPage : public QWidget {
    Q_OBJECT
public:
    explicit TOperationPage(QWidget *parent = nullptr);

    Operation operation() const;
    void setOperation(Operation operation);
    QRadioButton *button(Operation operation) const;

    QRadioButton *rdbBurnCurProject = nullptr, *rdbTransferCurProject = nullptr, *rdbTransferMPEG = nullptr,
                 *rdbBurnExistingFile = nullptr;
    // The HD video export: its file, with a browse button, and the picture size.
    QRadioButton *rdbExportVideo = nullptr;
    QLineEdit *txtVideoFile = nullptr;
    QAction *actVideoFile = nullptr;
    QComboBox *cmbVideoSize = nullptr;
    VideoSize videoSize() const;
    QLineEdit *txtOutputFile = nullptr, *txtMPEGDirectory = nullptr, *txtExistingFile = nullptr;
    // The browse buttons inside the three edits.
    QAction *actOutputFile = nullptr, *actMPEGDirectory = nullptr, *actExistingFile = nullptr;
    QLabel *lblNoBurner = nullptr;

signals:
    // The user clicked one of the operation buttons.
    void operationClicked();

private:
    QButtonGroup *group_ = nullptr;
};

// Page 2, "2. 刻录设置": the writer, its speed and write method, the CD label, storing the photos
// and the test write.
class TBurnerPage : public QWidget {
    Q_OBJECT
public:
    explicit TBurnerPage(QWidget *parent = nullptr);

    WriteMethod writeMethod() const;

    QComboBox *cmbCDWriter = nullptr, *cmbSpeed = nullptr;
    QRadioButton *rdbDAO = nullptr, *rdbSAO = nullptr, *rdbTAO = nullptr;
    QLineEdit *txtCDLabel = nullptr;
    QCheckBox *chkStorePhoto = nullptr, *chkTestOnly = nullptr;
};

// Page 3, "3. 输出选项": the disc format, the advanced options button and the TV standard.
class TOutputPage : public QWidget {
    Q_OBJECT
public:
    explicit TOutputPage(QWidget *parent = nullptr);

    DiscMode mode() const;
    TvStandard tv() const;

    QRadioButton *rdbVCD = nullptr, *rdbSVCD = nullptr, *rdbVCDStills = nullptr, *rdbSVCDStills = nullptr;
    QPushButton *btnAdvancedOptions = nullptr;
    QGroupBox *grpTvStandard = nullptr;
    QRadioButton *rdbPAL = nullptr, *rdbNTSC = nullptr;
    QLabel *Label16 = nullptr;

signals:
    // The TV-standards text was clicked.
    void Label16Clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Page 4, "4. 刻录 CD": the steps with their icons, the status, both bars and the times.
class TProgressPage : public QWidget {
    Q_OBJECT
public:
    explicit TProgressPage(QWidget *parent = nullptr);

    // Shows a step as the run describes it (text, bold, enabled, icon).
    void showStep(int step, const StepView &view);
    void setStatus(const QString &text);
    void setCurrent(qint64 position, qint64 maximum);
    void setTotal(int position);
    void setTimes(const QString &elapsed, const QString &remaining);

    std::array<QLabel *, kStepCount> stepIcons{};
    std::array<QLabel *, kStepCount> stepLabels{};
    QLabel *lblStatus = nullptr;
    QProgressBar *prbCurrent = nullptr, *prbTotal = nullptr;
    QLabel *txtElapsedTime = nullptr, *txtRemainingTime = nullptr;
};

} // namespace vistrola
