// The production wizard: building the window, the page buttons, page 1's checks and the run.
// The browse buttons, the report and the TV-standards link are in promakevcd_commands.cpp.

#include "production/ui/promakevcd.h"
#include "model/trtext.h"

#include "widgets/pagecontrols.h"
#include "widgets/uiservices.h"
#include "model/appinfo.h"
#include "model/utilfuncs.h"
#include "production/burn/burnstage.h"
#include "production/burn/speedlist.h"
#include "production/burn/writerlist.h"
#include "production/ui/advancedoptions.h"
#include "production/ui/wizardpages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vistrola {

namespace {

const TrText kNextText{"Wizard", QT_TRANSLATE_NOOP("Wizard", "下一步 >>")};
const TrText kForwardText{"Wizard", QT_TRANSLATE_NOOP("Wizard", "前进 >>")};
const TrText kStartText{"Wizard", QT_TRANSLATE_NOOP("Wizard", "开始")};
const TrText kCancelText{"Wizard", QT_TRANSLATE_NOOP("Wizard", "取消")};
const TrText kCancelQuestion{"Wizard", QT_TRANSLATE_NOOP("Wizard", "你确认想要取消当前的刻录操作吗？")};
const TrText kCancelWritingQuestion{"Wizard", QT_TRANSLATE_NOOP("Wizard", "光盘正在写入。现在取消会使这张光盘无法使用。你确认想要取消当前的刻录操作吗？")};
const TrText kCancelledText{"Wizard", QT_TRANSLATE_NOOP("Wizard", "已取消")};
constexpr int kLastPage = 3;

bool burns(Operation op)
{
    return op == Operation::BurnCurrentProject || op == Operation::BurnExistingFile;
}

// The burner page and the disc format page mean nothing for a video file: its walk goes from the
// operation page straight to the run.
bool pageApplies(int page, Operation op)
{
    return page == 0 || page == kLastPage || op != Operation::ExportVideo;
}

// Page 1's names as last left for each project (by its file; untitled projects share one
// entry), so the wizard opened again offers them while the program runs.
QHash<QString, QStringList> &rememberedNames()
{
    static QHash<QString, QStringList> names;
    return names;
}

// A name as typed, made absolute: relative names count from the home folder (a desktop
// program has no meaningful working folder).
QString absoluteName(const QString &name)
{
    return QDir::cleanPath(QDir::home().absoluteFilePath(QDir::fromNativeSeparators(name)));
}

} // namespace

TfrmProMake::TfrmProMake(Project &project, UiServices &services, ProMakeOptions options, QWidget *parent)
    : QDialog(parent), project_(project), services_(services), options_(std::move(options))
{
    setObjectName(QStringLiteral("frmProMake"));
    setWindowTitle(tr("正在刻录视频 CD"));
    buildWindow();

    job_.setProject(&project_);
    burnStages_ = std::make_shared<BurnStages>(options_.writers);
    job_.setStages(burnStages_);
    if (!options_.workFolder.isEmpty())
        job_.setWorkFolder(options_.workFolder);
    for (const QString &line : job_.logLines())
        appendLog(line);
    connectJob();

    const QStringList names = rememberedNames().value(project_.ProjectFileName);
    if (names.size() == 4) {
        operationPage_->txtOutputFile->setText(names[0]);
        operationPage_->txtMPEGDirectory->setText(names[1]);
        operationPage_->txtExistingFile->setText(names[2]);
        operationPage_->txtVideoFile->setText(names[3]);
    }

    // Until the writers are known the burning operations wait; converting can start at once.
    operationPage_->setOperation(Operation::TransferCurrentProject);
    UpdateControls();
    writerList_ = new WriterList(options_.writerBackend, this);
    connect(writerList_, &WriterList::ready, this, &TfrmProMake::writersFound);
    writerList_->start();
    showPage(0);
}

TfrmProMake::~TfrmProMake()
{
    rememberedNames().insert(project_.ProjectFileName, {operationPage_->txtOutputFile->text(),
                                                        operationPage_->txtMPEGDirectory->text(),
                                                        operationPage_->txtExistingFile->text(),
                                                        operationPage_->txtVideoFile->text()});
    // A run still going (the window is torn down by the program's end) stops before the job goes.
    job_.requestCancel();
}

void TfrmProMake::buildWindow()
{
    imgPanel = named(new QLabel(this), "imgPanel");
    imgPanel->setPixmap(QPixmap(QStringLiteral(":/vistrola/images/promake.jpg")));
    imgPanel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    imgPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    imgPanel->setFixedWidth(140);
    // Where the window is taller than the picture, the picture's last colour goes on.
    QPalette panel = imgPanel->palette();
    panel.setColor(QPalette::Window, QColor(0x0b, 0x1c, 0x36));
    imgPanel->setPalette(panel);
    imgPanel->setAutoFillBackground(true);

    pclMake = named(new QStackedWidget(this), "pclMake");
    operationPage_ = new TOperationPage(pclMake);
    burnerPage_ = new TBurnerPage(pclMake);
    outputPage_ = new TOutputPage(pclMake);
    progressPage_ = new TProgressPage(pclMake);
    for (QWidget *page : {static_cast<QWidget *>(operationPage_), static_cast<QWidget *>(burnerPage_),
                          static_cast<QWidget *>(outputPage_), static_cast<QWidget *>(progressPage_)})
        pclMake->addWidget(page);

    btnReportBug = named(new QPushButton(tr("报告 Bug..."), this), "btnReportBug");
    btnShowLog = named(new QPushButton(tr("日志"), this), "btnShowLog");
    btnShowLog->setCheckable(true);
    btnShowLog->setToolTip(tr("显示或隐藏刻录日志"));
    btnPrevious = named(new QPushButton(tr("<< 上一步"), this), "btnPrevious");
    btnMake = named(new QPushButton(kNextText, this), "btnMake");
    btnClose = named(new QPushButton(tr("关闭"), this), "btnClose");
    btnPrevious->setEnabled(false);
    btnMake->setDefault(true);
    for (auto *b : {btnReportBug, btnShowLog, btnPrevious, btnMake, btnClose})
        b->setAutoDefault(false);
    // The page buttons keep one width whatever they read.
    const int makeWidth = std::max({btnMake->fontMetrics().horizontalAdvance(kNextText), btnMake->fontMetrics().horizontalAdvance(kForwardText)}) + 32;
    btnMake->setMinimumWidth(makeWidth);
    btnPrevious->setMinimumWidth(makeWidth);

    memLog = named(new QPlainTextEdit(this), "memLog");
    memLog->setReadOnly(true);
    memLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    memLog->setMinimumHeight(160);
    memLog->setVisible(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnReportBug);
    buttons->addWidget(btnShowLog);
    buttons->addStretch(1);
    buttons->addWidget(btnPrevious);
    buttons->addWidget(btnMake);
    buttons->addSpacing(12);
    buttons->addWidget(btnClose);

    auto *right = new QVBoxLayout;
    right->addWidget(pclMake, 1);
    right->addLayout(buttons);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(imgPanel);
    auto *rightBox = new QWidget(this);
    rightBox->setLayout(right);
    top->addWidget(rightBox, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top, 1);
    auto *logBox = new QVBoxLayout;
    logBox->setContentsMargins(8, 4, 8, 8);
    logBox->addWidget(memLog);
    layout->addLayout(logBox);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // At least the classic client area, wider where this desktop's fonts need it; every page
    // fits without scrolling (the stack takes the largest page's size).
    rightBox->setMinimumSize(576 - 140, 365);

    connect(btnMake, &QPushButton::clicked, this, &TfrmProMake::btnMakeClick);
    connect(btnPrevious, &QPushButton::clicked, this, &TfrmProMake::btnPreviousClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmProMake::btnCloseClick);
    connect(btnReportBug, &QPushButton::clicked, this, &TfrmProMake::btnReportBugClick);
    connect(btnShowLog, &QPushButton::toggled, memLog, &QWidget::setVisible);
    connect(operationPage_, &TOperationPage::operationClicked, this, &TfrmProMake::rdbBurnCurProjectClick);
    // Typing or browsing a name is choosing the operation it belongs to: a writer listing ending
    // later must not switch a user who is naming an image file over to burning.
    for (QLineEdit *edit : {operationPage_->txtOutputFile, operationPage_->txtMPEGDirectory, operationPage_->txtExistingFile,
                            operationPage_->txtVideoFile})
        connect(edit, &QLineEdit::textEdited, this, [this] { operationChosen_ = true; });
    for (QAction *browse : {operationPage_->actOutputFile, operationPage_->actMPEGDirectory, operationPage_->actExistingFile,
                            operationPage_->actVideoFile})
        connect(browse, &QAction::triggered, this, [this] { operationChosen_ = true; });
    connect(operationPage_->cmbVideoSize, &QComboBox::activated, this, [this] { operationChosen_ = true; });
    connect(operationPage_->actOutputFile, &QAction::triggered, this, &TfrmProMake::browseOutputFile);
    connect(operationPage_->actMPEGDirectory, &QAction::triggered, this, &TfrmProMake::browseMPEGDirectory);
    connect(operationPage_->actExistingFile, &QAction::triggered, this, &TfrmProMake::browseExistingFile);
    connect(operationPage_->actVideoFile, &QAction::triggered, this, &TfrmProMake::browseVideoFile);
    connect(burnerPage_->cmbCDWriter, &QComboBox::activated, this, &TfrmProMake::cmbCDWriterChange);
    connect(outputPage_->rdbVCD, &QRadioButton::clicked, this, &TfrmProMake::rdbVCDClick);
    connect(outputPage_->rdbSVCD, &QRadioButton::clicked, this, &TfrmProMake::rdbVCDClick);
    connect(outputPage_->btnAdvancedOptions, &QPushButton::clicked, this, &TfrmProMake::btnAdvancedOptionsClick);
    connect(outputPage_, &TOutputPage::Label16Clicked, this, &TfrmProMake::Label16Click);
}

void TfrmProMake::connectJob()
{
    TProgressPage *p = progressPage_;
    connect(&job_, &ProductionJob::statusChanged, p, &TProgressPage::setStatus);
    connect(&job_, &ProductionJob::currentChanged, p, &TProgressPage::setCurrent);
    connect(&job_, &ProductionJob::totalChanged, p, &TProgressPage::setTotal);
    connect(&job_, &ProductionJob::stepChanged, p, &TProgressPage::showStep);
    connect(&job_, &ProductionJob::timesChanged, p, &TProgressPage::setTimes);
    connect(&job_, &ProductionJob::logLine, this, &TfrmProMake::appendLog);
    connect(&job_, &ProductionJob::testOnlyChanged, burnerPage_->chkTestOnly, &QCheckBox::setChecked);
    connect(&job_, &ProductionJob::runFinished, this, &TfrmProMake::runFinished);
    // Message boxes open from the event loop, never inside the job's report of a batch.
    connect(&job_, &ProductionJob::message, this, &TfrmProMake::showJobMessage, Qt::QueuedConnection);
    connect(&job_, &ProductionJob::question, this, &TfrmProMake::answerJobQuestion, Qt::QueuedConnection);
    for (int i = 0; i < kStepCount; ++i)
        p->showStep(i, job_.stepView(i));
}

void TfrmProMake::ForgetNames()
{
    rememberedNames().clear();
}

int TfrmProMake::pageIndex() const
{
    return pclMake->currentIndex();
}

void TfrmProMake::showPage(int index)
{
    // Leaving page 1 confirms the operation shown there.
    if (index != 0)
        operationChosen_ = true;
    pclMake->setCurrentIndex(std::clamp(index, 0, kLastPage));
}

int TfrmProMake::neighbourPage(int step) const
{
    const Operation op = operationPage_->operation();
    int page = pageIndex() + step;
    while (page > 0 && page < kLastPage && !pageApplies(page, op))
        page += step;
    return std::clamp(page, 0, kLastPage);
}

void TfrmProMake::appendLog(const QString &line)
{
    memLog->appendPlainText(line);
}

// ---- writers ---------------------------------------------------------------------------------

void TfrmProMake::writersFound(const WriterScan &scan)
{
    writersListed_ = true;
    for (const QString &line : scan.log)
        appendLog(QStringLiteral("CDBurn Debug:") + line);
    writers_.clear();
    for (const WriterInfo &w : scan.writers) {
        if (!w.isWriter())
            continue;
        writers_ << w;
        if (!w.note.isEmpty())
            appendLog(QStringLiteral("CDBurn Debug:") + w.displayName() + QStringLiteral(": ") + w.note);
    }
    burnerAvailable_ = !writers_.isEmpty();
    // A listing may come twice (the known one at once, then a fresh one): the writer chosen and
    // the label stay when the writer is still there.
    QComboBox *cmb = burnerPage_->cmbCDWriter;
    const QString chosen = cmb->currentData().toString();
    cmb->clear();
    for (const WriterInfo &w : writers_)
        cmb->addItem(w.displayName(), w.device);
    if (burnerAvailable_) {
        const int again = chosen.isEmpty() ? -1 : cmb->findData(chosen);
        cmb->setCurrentIndex(std::max(again, 0));
        if (burnerPage_->txtCDLabel->text().isEmpty())
            burnerPage_->txtCDLabel->setText(QStringLiteral("Photo_CD"));
        cmbCDWriterChange();
    }
    if (!operationChosen_ && !job_.isRunning())
        operationPage_->setOperation(burnerAvailable_ ? Operation::BurnCurrentProject : Operation::TransferCurrentProject);
    UpdateControls();
    if (!scan.available) {
        appendLog(QStringLiteral("ERROR:") + scan.error);
        // Once per window, however often the drives are listed.
        if (!unavailableTold_)
            services_.message(this, MsgIcon::Information, kAppTitle, kBurnerUnavailable, QMessageBox::Ok, scan.error);
        unavailableTold_ = true;
    }
}

void TfrmProMake::cmbCDWriterChange()
{
    QComboBox *speeds = burnerPage_->cmbSpeed;
    speeds->clear();
    const int i = burnerPage_->cmbCDWriter->currentIndex();
    if (i < 0 || i >= writers_.size())
        return;
    speeds->addItems(SpeedList(writers_[i]));
    speeds->setCurrentIndex(0); // "Max"
    burnerPage_->rdbTAO->setChecked(true);
}

// ---- page controls ---------------------------------------------------------------------------

void TfrmProMake::UpdateControls()
{
    TOperationPage *op1 = operationPage_;
    TBurnerPage *p2 = burnerPage_;
    TOutputPage *p3 = outputPage_;
    const Operation op = op1->operation();

    op1->lblNoBurner->setVisible(writersListed_ && !burnerAvailable_);
    op1->rdbBurnCurProject->setEnabled(burnerAvailable_);
    op1->rdbBurnExistingFile->setEnabled(burnerAvailable_);

    const bool burnerControls = burnerAvailable_ && burns(op);
    for (QWidget *w : std::initializer_list<QWidget *>{p2->cmbCDWriter, p2->cmbSpeed, p2->chkStorePhoto, p2->chkTestOnly,
                                                        p2->rdbDAO, p2->rdbSAO, p2->rdbTAO})
        w->setEnabled(burnerControls);
    if (burnerControls) {
        p2->txtCDLabel->setEnabled(op != Operation::BurnExistingFile);
        p2->chkStorePhoto->setEnabled(op != Operation::BurnExistingFile);
        cmbCDWriterChange();
    }

    const std::pair<QLineEdit *, Operation> edits[] = {{op1->txtOutputFile, Operation::TransferCurrentProject},
                                                       {op1->txtMPEGDirectory, Operation::TransferMPEG},
                                                       {op1->txtExistingFile, Operation::BurnExistingFile},
                                                       {op1->txtVideoFile, Operation::ExportVideo}};
    for (const auto &[edit, owner] : edits) {
        edit->setEnabled(op == owner);
        setInputBackground(edit, op == owner);
    }

    op1->cmbVideoSize->setEnabled(op == Operation::ExportVideo);
    const bool formats = op != Operation::BurnExistingFile && op != Operation::ExportVideo;
    for (QWidget *w : std::initializer_list<QWidget *>{p3->rdbVCD, p3->rdbSVCD, p3->rdbVCDStills, p3->rdbSVCDStills,
                                                        p3->rdbPAL, p3->rdbNTSC, p3->btnAdvancedOptions})
        w->setEnabled(formats);
}

void TfrmProMake::rdbBurnCurProjectClick()
{
    operationChosen_ = true;
    UpdateControls();
}

void TfrmProMake::rdbVCDClick()
{
    ApplyModePreset(outputPage_->mode(), advanced_);
}

void TfrmProMake::btnAdvancedOptionsClick()
{
    TfrmAdvancedOptions dialog(advanced_, this);
    if (services_.exec(dialog) == QDialog::Accepted)
        advanced_ = dialog.options();
}

// ---- the page buttons ------------------------------------------------------------------------

void TfrmProMake::btnMakeClick()
{
    if (pageIndex() < kLastPage) {
        if (pageIndex() == 0 && !checkOperationPage())
            return;
        showPage(neighbourPage(+1));
        if (pageIndex() == kLastPage)
            btnMake->setText(kStartText);
    } else {
        if (job_.isRunning()) {
            askCancel();
            return;
        }
        if (burns(operationPage_->operation()))
            services_.info(this, tr("请在你的 CD-RW 驱动器中插入了一张空白 CD。"));
        StartRun();
    }
    if (!job_.isRunning() && pageIndex() != 0)
        btnPrevious->setEnabled(true);
}

void TfrmProMake::btnPreviousClick()
{
    if (job_.isRunning())
        return;
    if (pageIndex() > 0)
        showPage(neighbourPage(-1));
    if (pageIndex() == 0)
        btnPrevious->setEnabled(false);
    if (pageIndex() < kLastPage)
        btnMake->setText(kForwardText);
}

void TfrmProMake::btnCloseClick()
{
    if (!job_.isRunning())
        QDialog::reject();
}

void TfrmProMake::askCancel()
{
    if (askingCancel_)
        return;
    // Once cdrdao writes a real disc, stopping it spoils the disc: the question says so and
    // defaults to going on.
    const bool writing = burnStages_ && burnStages_->discWriting();
    askingCancel_ = true;
    const QMessageBox::StandardButton answer =
        writing ? services_.message(this, MsgIcon::Warning, kAppTitle, kCancelWritingQuestion,
                                    QMessageBox::Yes | QMessageBox::No, {}, QMessageBox::No)
                : services_.message(this, MsgIcon::Question, kAppTitle, kCancelQuestion, QMessageBox::Yes | QMessageBox::No);
    askingCancel_ = false;
    // A run that ended while the question was open has nothing left to cancel.
    if (answer == QMessageBox::Yes && job_.isRunning())
        job_.requestCancel();
}

void TfrmProMake::closeCancelQuestion()
{
    if (!askingCancel_)
        return;
    for (QMessageBox *box : findChildren<QMessageBox *>()) {
        if (box->isVisible() && (box->text() == kCancelQuestion || box->text() == kCancelWritingQuestion))
            box->done(QMessageBox::No);
    }
}

void TfrmProMake::reject()
{
    // Escape does nothing while a run is going; the window stays until the run ended.
    if (!job_.isRunning())
        QDialog::reject();
}

void TfrmProMake::closeEvent(QCloseEvent *event)
{
    // The close box during a run asks, as the cancel button does; the window itself stays open
    // until the run has stopped.
    if (job_.isRunning()) {
        event->ignore();
        askCancel();
        return;
    }
    QDialog::closeEvent(event);
}

bool TfrmProMake::checkOperationPage()
{
    TOperationPage *p = operationPage_;
    auto refuse = [this](const QString &text) {
        services_.error(this, text);
        return false;
    };
    // The name as typed, without the quotes a name box may put round it.
    auto typed = [](QLineEdit *edit) {
        const QString name = UnquotedFileName(edit->text());
        if (edit->text().contains(QLatin1Char('"')))
            edit->setText(name);
        return name;
    };
    switch (p->operation()) {
    case Operation::BurnCurrentProject: return true;
    case Operation::TransferCurrentProject: {
        const QString kNoName = tr("在继续之前请为新视频指定一个有效的输出文件名。");
        const QString name = typed(p->txtOutputFile);
        if (name.isEmpty())
            return refuse(kNoName);
        QString file = absoluteName(name);
        if (!QFileInfo(file).isDir() && QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".bin");
        // A folder is no file name. Whether the image's folder takes files the run checks before
        // its first step.
        if (QFileInfo(file).isDir())
            return refuse(kNoName);
        imageFile_ = file;
        return true;
    }
    case Operation::TransferMPEG: {
        const QString name = typed(p->txtMPEGDirectory);
        if (name.isEmpty())
            return refuse(tr("在继续之前请为 MPEG 文件输入一个有效的输出目录。"));
        QString folder = absoluteName(name);
        if (!QFileInfo(folder).isDir())
            return refuse(tr("指定给 MPEG 文件的目录不存在。"));
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        mpegFolder_ = folder;
        return true;
    }
    case Operation::ExportVideo: {
        const QString kNoName = tr("在继续之前请为 MP4 视频指定一个有效的输出文件名。");
        const QString name = typed(p->txtVideoFile);
        if (name.isEmpty())
            return refuse(kNoName);
        QString file = absoluteName(name);
        if (!QFileInfo(file).isDir() && QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".mp4");
        // Whether its folder takes files, and has room, the run checks before its first step.
        if (QFileInfo(file).isDir())
            return refuse(kNoName);
        videoFile_ = file;
        return true;
    }
    case Operation::BurnExistingFile: {
        const QString name = typed(p->txtExistingFile);
        if (name.isEmpty())
            return refuse(tr("在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。"));
        existingImage_ = absoluteName(name);
        return true;
    }
    }
    return true;
}

// ---- the run ---------------------------------------------------------------------------------

ProductionSettings TfrmProMake::runSettings() const
{
    ProductionSettings s;
    s.operation = operationPage_->operation();
    s.mode = outputPage_->mode();
    s.tv = outputPage_->tv();
    s.advanced = advanced_;
    s.imageFile = imageFile_;
    s.mpegFolder = mpegFolder_;
    s.existingImage = existingImage_;
    s.videoFile = videoFile_;
    s.videoSize = operationPage_->videoSize();
    s.cdLabel = burnerPage_->txtCDLabel->text();
    s.storePhotos = burnerPage_->chkStorePhoto->isChecked();
    const int w = burnerPage_->cmbCDWriter->currentIndex();
    if (w >= 0 && w < writers_.size()) {
        s.writerDevice = writers_[w].device;
        s.writeSpeed = SpeedValue(burnerPage_->cmbSpeed->currentText(), writers_[w].mediaProfile);
    }
    s.writeMethod = burnerPage_->writeMethod();
    s.testOnly = burnerPage_->chkTestOnly->isChecked();
    s.ejectAfterBurn = true;
    return s;
}

void TfrmProMake::StartRun()
{
    job_.settings() = runSettings();
    if (!job_.StartRun())
        return;
    btnMake->setText(kCancelText);
    btnClose->setEnabled(false);
    btnPrevious->setEnabled(false);
    emit runStarted();
}

void TfrmProMake::runFinished(const OpResult &result)
{
    // The run worked on a copy of the project; what it changed there is the user's now.
    job_.projectChanges().applyTo(project_);
    // The question whether to cancel means nothing once the run has ended.
    closeCancelQuestion();
    if (result.isCancelled()) {
        // The step that was going on stopped; the time left is no estimate any more.
        for (int i = 0; i < kStepCount; ++i) {
            StepView view = job_.stepView(i);
            if (view.icon == StepIcon::Sign) {
                view.icon = StepIcon::None;
                view.bold = false;
                progressPage_->showStep(i, view);
            }
        }
        progressPage_->txtRemainingTime->setText(kCancelledText);
    }
    // StopRun: the job already put the status, bars and steps back.
    btnMake->setEnabled(true);
    btnMake->setText(kStartText);
    btnPrevious->setEnabled(true);
    btnClose->setEnabled(true);
    unsetCursor();
    emit runEnded(result);
}

void TfrmProMake::showJobMessage(const JobMessage &m)
{
    const MsgIcon icon = m.icon == JobMessage::Error         ? MsgIcon::Error
                         : m.icon == JobMessage::Information ? MsgIcon::Information
                                                             : MsgIcon::Warning;
    services_.message(this, icon, m.caption.isEmpty() ? kAppTitle : m.caption, m.text, QMessageBox::Ok, m.detail);
}

void TfrmProMake::answerJobQuestion(const JobQuestion &q)
{
    QMessageBox::StandardButtons buttons;
    for (JobQuestion::Answer a : q.answers)
        buttons |= a == JobQuestion::Retry ? QMessageBox::Retry : QMessageBox::Cancel;
    const QMessageBox::StandardButton b =
        services_.message(this, MsgIcon::Error, q.message.caption.isEmpty() ? kAppTitle : q.message.caption,
                          q.message.text, buttons, q.message.detail);
    job_.answerQuestion(b == QMessageBox::Retry ? JobQuestion::Retry : JobQuestion::Cancel);
}

} // namespace vistrola
