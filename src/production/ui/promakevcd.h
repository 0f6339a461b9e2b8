#pragma once
// The production wizard "正在刻录视频 CD": four pages lead through the operation, the burner
// settings and the output options; the fourth runs the production job and shows its steps,
// progress, times and log. The window only displays what the job reports and hands it the
// choices: all production work runs in the job, off the user-interface thread.

#include "model/project.h"
#include "production/burn/discwriter.h"
#include "production/discformat.h"
#include "production/jobtypes.h"
#include "production/productionjob.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace vistrola {

class BurnStages;
class TBurnerPage;
class TOperationPage;
class TOutputPage;
class TProgressPage;
class UiServices;
class WriterList;

struct ProMakeOptions {
    // Lists the CD writers; unset: cdrdao (its listing is kept for the program's life).
    std::shared_ptr<DiscWriter> writerBackend;
    // The writer a burn writes with.
    DiscWriterFactory writers = WriterFor;
    // The work folder; empty: WorkDir().
    QString workFolder;
};

class TfrmProMake : public QDialog {
    Q_OBJECT
public:
    TfrmProMake(Project &project, UiServices &services, ProMakeOptions options = {}, QWidget *parent = nullptr);
    ~TfrmProMake() override;

    // The page buttons.
    void btnMakeClick();
    void btnPreviousClick();
    void btnCloseClick();
    // Any of the four operation buttons.
    void rdbBurnCurProjectClick();
    // rdbVCD or rdbSVCD: their encoder presets.
    void rdbVCDClick();
    void btnAdvancedOptionsClick();
    void Label16Click();
    void btnReportBugClick();
    // Enables the page controls for the chosen operation and the writers found.
    void UpdateControls();

    // ---- what the window shows and holds (tests) ----------------------------------------------
    int pageIndex() const;
    bool BurnerAvailable() const { return burnerAvailable_; }
    // The writer listing has ended (with or without writers).
    bool writersListed() const { return writersListed_; }
    bool isRunning() const { return job_.isRunning(); }
    const AdvancedOptions &advancedOptions() const { return advanced_; }
    // What a run started now is given: the pages' choices and page 1's checked names.
    ProductionSettings runSettings() const;
    ProductionJob &job() { return job_; }

    // Forgets the page 1 names kept for each project (tests).
    static void ForgetNames();

    // Addresses the window opens. Each is a setting of the settings store; the TV-standards page
    // has a public default, the support address none.
    static QString TvStandardsUrl();
    static QString SupportMailAddress();

signals:
    // A run began or ended (after the window showed its end).
    void runStarted();
    void runEnded(const vistrola::OpResult &result);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildWindow();
    void connectJob();
    void showPage(int index);
    // The next page the chosen operation uses, forward (+1) or back (-1) from the page shown.
    int neighbourPage(int step) const;
    // Page 1's checks for the chosen operation; false after the message.
    bool checkOperationPage();
    void StartRun();
    void askCancel();
    // Closes the cancel question when it is open (the run ended meanwhile).
    void closeCancelQuestion();
    void runFinished(const OpResult &result);
    void writersFound(const WriterScan &scan);
    void cmbCDWriterChange();
    void showJobMessage(const JobMessage &message);
    void answerJobQuestion(const JobQuestion &question);
    void browseOutputFile();
    void browseMPEGDirectory();
    void browseExistingFile();
    void browseVideoFile();
    void appendLog(const QString &line);

    Project &project_;
    UiServices &services_;
    ProMakeOptions options_;
    ProductionJob job_;
    WriterList *writerList_ = nullptr;
    QList<WriterInfo> writers_;
    bool burnerAvailable_ = false;
    bool writersListed_ = false;
    // The user picked an operation himself (a button, a name typed or browsed, another page): the
    // writer listing no longer changes it.
    bool operationChosen_ = false;
    // The cancel question is open.
    bool askingCancel_ = false;
    // The message that burning is unavailable was shown.
    bool unavailableTold_ = false;
    std::shared_ptr<BurnStages> burnStages_;
    AdvancedOptions advanced_;
    // Checked values of page 1, handed to the run.
    QString imageFile_, mpegFolder_, existingImage_, videoFile_;

    QStackedWidget *pclMake = nullptr;
    TOperationPage *operationPage_ = nullptr;
    TBurnerPage *burnerPage_ = nullptr;
    TOutputPage *outputPage_ = nullptr;
    TProgressPage *progressPage_ = nullptr;
    QLabel *imgPanel = nullptr;
    QPushButton *btnReportBug = nullptr, *btnShowLog = nullptr, *btnPrevious = nullptr, *btnMake = nullptr,
                *btnClose = nullptr;
    QPlainTextEdit *memLog = nullptr;
};

} // namespace vistrola
