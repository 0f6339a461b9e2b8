/*
 * Drives one production run on the worker thread. The constructor fixes the work-folder path, the
 * total bar's shares and the encoder's callbacks. Run then resets the step rows, greys out those
 * the operation skips, refuses a project without usable albums and runs CheckBeforeRun. After that
 * it walks the menu, album, image and burn stages in order, falling through from one to the next.
 * Every message, question and step change goes through the RunDisplay, and the first error text
 * kept in firstError_ decides outcome(). StopRun ends the run once, noting whether a cancel came
 * before it.
 */
#include "production/productionrun.h"

#include "model/appinfo.h"
#include "model/project.h"
#include "model/utilfuncs.h"
#include "production/albumstage.h"
#include "production/runchecks.h"
#include "production/tools/filecopy.h"
#include "production/videoexport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vistrola {

// Returns the translated default caption of a step row; a number outside the known steps gives an
// empty string.
QString DefaultStepText(int step)
{
    switch (step) {
    case kStepMenu: return QCoreApplication::translate("Production", "生成磁盘菜单。");
    case kStepAlbum: return QCoreApplication::translate("Production", "制造相册视频。");
    case kStepPhotos: return QCoreApplication::translate("Production", "预处理照片。");
    case kStepAudio: return QCoreApplication::translate("Production", "预处理音频。");
    case kStepCdAudio: return QCoreApplication::translate("Production", "准备 CD 音频。");
    case kStepMux: return QCoreApplication::translate("Production", "多元视频和音频。");
    case kStepImage: return QCoreApplication::translate("Production", "创建视频 CD 映像。");
    case kStepBurn: return QCoreApplication::translate("Production", "刻录视频 CD。");
    default: return {};
    }
}

QString StepControlName(int step)
{
    // Indexed by step number, so the order of names follows the step constants and not the digits
    // in the names: step 2 gives "lblStep21". Out-of-range steps give an empty string.
    static const char *names[kStepCount] = {"lblStep1", "lblStep2", "lblStep21", "lblStep22",
                                            "lblStep23", "lblStep24", "lblStep3", "lblStep4"};
    return step >= 0 && step < kStepCount ? QString::fromLatin1(names[step]) : QString();
}

ProductionRun::ProductionRun(Project &project, const ProductionSettings &settings, RunDisplay &display,
                             std::atomic<bool> &cancelled, const QString &workFolder)
    : project_(project), settings_(settings), display_(display), cancelled_(cancelled), workFolder_(workFolder)
{
    // Guarantees a trailing slash so a file name can be appended directly: "work" becomes "work/",
    // while "work/" is left as it is.
    if (!workFolder_.endsWith(QLatin1Char('/')))
        workFolder_ += QLatin1Char('/');
    // The total bar's shares are known before the worker starts, so the clock can read them.
    bar_.N = std::max(1, albumCount());
    // The shares are menu, album videos, image and burn, out of 1000 points. Each row sums to 1000
    // (50+900+50+0 for a transfer). A stage the operation skips gets no points, so its bar still
    // reaches 1000.
    switch (settings_.operation) {
    case Operation::BurnCurrentProject: bar_.s = {50, 800, 50, 100}; break;
    case Operation::TransferCurrentProject: bar_.s = {50, 900, 50, 0}; break;
    case Operation::TransferMPEG: bar_.s = {0, 1000, 0, 0}; break;
    case Operation::BurnExistingFile: bar_.s = {0, 0, 0, 1000}; break;
    case Operation::ExportVideo: bar_.s = {0, 1000, 0, 0}; break;
    }
    // Encoder debug lines go to the run's log with a fixed prefix; the level argument is ignored.
    encoder_.OnDebug = [this](const QString &msg, int) { display_.log(QStringLiteral("M2V Debug:") + msg); };
    // The encoder polls this, so setting the shared cancel flag stops an encode in progress.
    encoder_.cancelRequested = [this] { return Cancelled(); };
}

ProductionRun::~ProductionRun() = default;

int ProductionRun::albumCount() const
{
    return int(project_.Albums.size());
}

OpResult ProductionRun::outcome() const
{
    // An error wins over a cancel: a run that failed and was then cancelled still reports the
    // failure.
    if (!firstError_.isEmpty())
        return OpResult::failed(firstError_);
    if (userCancelled_)
        return OpResult::cancelled();
    return OpResult::done();
}

void ProductionRun::showMessage(JobMessage::Icon icon, const QString &text, const QString &detail,
                                const QString &caption)
{
    // Only Error messages can set the failure, and only the first one is kept. Its detail is
    // joined in parentheses: text "Cannot write" and detail "disk full" give "Cannot write (disk
    // full)".
    if (icon == JobMessage::Error && firstError_.isEmpty())
        firstError_ = detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
    if (!detail.isEmpty() && icon == JobMessage::Error)
        display_.log(QStringLiteral("ERROR:") + detail);
    // An empty caption falls back to the application title; the last field marks the message as an
    // error.
    display_.showMessage({icon, caption.isEmpty() ? kAppTitle : caption, text, detail, icon == JobMessage::Error});
}

void ProductionRun::showFailure(JobMessage::Icon icon, const QString &text, const QString &detail)
{
    // Unlike showMessage, this records the failure whatever the icon, so a warning-styled message
    // still fails the run.
    if (firstError_.isEmpty())
        firstError_ = detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
    if (!detail.isEmpty())
        display_.log(QStringLiteral("ERROR:") + detail);
    display_.showMessage({icon, kAppTitle, text, detail, true});
}

JobQuestion::Answer ProductionRun::askRetry(const QString &text, const QString &detail)
{
    if (!detail.isEmpty())
        display_.log(QStringLiteral("ERROR:") + detail);
    JobQuestion q;
    q.message = {JobMessage::Error, kAppTitle, text, detail, true};
    // The display's default ask only shows the message and answers Cancel, so without an
    // interactive display every question ends the run as a failure.
    const JobQuestion::Answer answer = display_.ask(q);
    // Cancelling the run while the question waits is a cancel, not a failure.
    if (answer != JobQuestion::Retry && firstError_.isEmpty() && !Cancelled())
        firstError_ = detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
    return answer;
}

void ProductionRun::setStepBold(int step, bool bold)
{
    // Each of these setters reads the step's whole view back from the display and writes it again
    // with one field changed, so the other fields keep what the display holds.
    StepView v = display_.step(step);
    v.bold = bold;
    display_.setStep(step, v);
}

void ProductionRun::setStepIcon(int step, StepIcon icon)
{
    StepView v = display_.step(step);
    v.icon = icon;
    display_.setStep(step, v);
}

void ProductionRun::setStepText(int step, const QString &text)
{
    StepView v = display_.step(step);
    v.text = text;
    display_.setStep(step, v);
}

void ProductionRun::setStepEnabled(int step, bool enabled)
{
    StepView v = display_.step(step);
    v.enabled = enabled;
    display_.setStep(step, v);
}

// Clears the icon and bold and enables every row; the row text is left as it was.
void ProductionRun::ResetSteps()
{
    for (int i = 0; i < kStepCount; ++i) {
        StepView v = display_.step(i);
        v.icon = StepIcon::None;
        v.bold = false;
        v.enabled = true;
        display_.setStep(i, v);
    }
}

void ProductionRun::setCurrent(std::int64_t position, std::int64_t maximum)
{
    // The position and maximum are mirrored here so advanceCurrent can step the bar without the
    // caller knowing the maximum.
    current_ = position;
    currentMax_ = maximum;
    display_.setCurrent(position, maximum);
}

void ProductionRun::advanceCurrent()
{
    ++current_;
    display_.setCurrent(current_, currentMax_);
}

void ProductionRun::setTotal(int position)
{
    display_.setTotal(position);
}

void ProductionRun::StopRun()
{
    // Several paths of Run end in StopRun; this guard makes every call after the first do nothing.
    if (stopped_)
        return;
    stopped_ = true;
    // A cancel the user asked for before the run ended on its own.
    userCancelled_ = cancelled_.exchange(true);
    display_.setStatus(QCoreApplication::translate("Production", "空闲"));
    // The current bar keeps its maximum but drops to zero, and the total bar is emptied.
    display_.setCurrent(0, currentMax_);
    display_.setTotal(0);
}

void ProductionRun::ApplyEncoderOptions()
{
    encoder_.EncoderMode = 2;
    encoder_.SetEncoderOptions(EncoderOptions::make(settings_.advanced, settings_.tv));
}

void ProductionRun::Run()
{
    // StartRun's step 2 (the display part is the job's).
    ResetSteps();
    ApplyEncoderOptions();
    // Rows of stages the operation does not perform are greyed out. BurnExistingFile leaves only
    // the burn row; ExportVideo keeps the album, photo and audio rows.
    switch (settings_.operation) {
    case Operation::BurnCurrentProject: break;
    case Operation::TransferCurrentProject: setStepEnabled(kStepBurn, false); break;
    case Operation::TransferMPEG:
        setStepEnabled(kStepMenu, false);
        setStepEnabled(kStepImage, false);
        setStepEnabled(kStepBurn, false);
        break;
    case Operation::BurnExistingFile:
        for (int i = 0; i < kStepCount; ++i)
            if (i != kStepBurn)
                setStepEnabled(i, false);
        break;
    case Operation::ExportVideo:
        for (int i : {kStepMenu, kStepCdAudio, kStepMux, kStepImage, kStepBurn})
            setStepEnabled(i, false);
        break;
    }

    // Menus, disc images and burning come from the object given to setStages. Without one, only
    // TransferMPEG and ExportVideo can run, and any other operation fails here.
    const bool needsStages = settings_.operation != Operation::TransferMPEG && settings_.operation != Operation::ExportVideo;
    if (needsStages && !stages_) {
        showMessage(JobMessage::Error, QCoreApplication::translate("Production", "创建磁盘菜单失败。"),
                    QCoreApplication::translate("Production", "this build cannot make disc menus, images or burn discs yet"));
        StopRun();
        return;
    }
    // The MPEG folder gets a trailing slash like the work folder. An empty folder stays empty, so
    // CheckBeforeRun reports it as missing.
    if (settings_.operation == Operation::TransferMPEG && !settings_.mpegFolder.isEmpty()
        && !settings_.mpegFolder.endsWith(QLatin1Char('/')))
        settings_.mpegFolder += QLatin1Char('/');
    if (settings_.operation != Operation::BurnExistingFile) {
        // The main window refuses production for an album without photos; so does the job.
        QString refusal;
        if (albumCount() == 0)
            refusal = QCoreApplication::translate("Production", "the project has no album");
        // Only the first album without photos is named; later albums are scanned but cannot
        // replace that refusal.
        for (const auto &album : project_.Albums) {
            if (refusal.isEmpty() && album->Photos.empty())
                refusal = QCoreApplication::translate("Production", "抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。")
                              .arg(album->Name);
        }
        if (!refusal.isEmpty()) {
            showMessage(JobMessage::Error, refusal);
            StopRun();
            return;
        }
    }
    // Everything that can be checked before the first step is, so a run does not stop half-way
    // for a missing photo or a full disk; every problem found is shown.
    const std::vector<JobMessage> problems = CheckBeforeRun(project_, settings_, workFolder_);
    // Every problem is shown before stopping, and each Error among them counts toward the failure;
    // any non-empty list stops the run.
    for (const JobMessage &m : problems)
        showMessage(m.icon, m.text, m.detail, m.caption);
    if (!problems.empty()) {
        StopRun();
        return;
    }
    // A missing background picture is only logged, not refused. CheckRunFiles leaves a background
    // that does not exist to this point for the same reason.
    if (const QString bg = project_.DiscMenuBGImage; stages_ && settings_.operation != Operation::TransferMPEG
        && settings_.operation != Operation::BurnExistingFile && settings_.operation != Operation::ExportVideo && !bg.isEmpty() && !QFileInfo::exists(bg))
        display_.log(QStringLiteral("the background picture %1 does not exist; the menu pages use the background colour").arg(bg));

    // The stages are chained by fallthrough. Burn and transfer of the project start with the menu,
    // TransferMPEG joins at the albums and ends after them, TransferCurrentProject ends after the
    // image, and BurnExistingFile goes straight to burning.
    switch (settings_.operation) {
    case Operation::ExportVideo:
        setStepIcon(kStepAlbum, StepIcon::Sign);
        display_.setStatus(QCoreApplication::translate("Production", "开始制作视频 ..."));
        setStepBold(kStepAlbum, true);
        stage_ = RunStage::Albums;
        // The export does the album work on its own; StopRun follows whatever it returns.
        VideoExportStage(*this).Run();
        StopRun();
        return;
    case Operation::BurnCurrentProject:
    case Operation::TransferCurrentProject:
        stage_ = RunStage::Menu;
        // A false result means the stage already showed its message. The cancel test also stops a
        // stage that returned true after the flag was set.
        if (!stages_->MakeMenu(*this) || Cancelled()) {
            StopRun();
            return;
        }
        [[fallthrough]];
    case Operation::TransferMPEG:
        setStepIcon(kStepAlbum, StepIcon::Sign);
        display_.setStatus(QCoreApplication::translate("Production", "开始制作视频 ..."));
        setStepBold(kStepAlbum, true);
        stage_ = RunStage::Albums;
        if (!AlbumStage(*this).Run())
            return;
        // TransferMPEG ends with the album stage; the image and burn stages belong only to the
        // project operations.
        if (settings_.operation == Operation::TransferMPEG)
            return;
        stage_ = RunStage::Image;
        if (!stages_->BuildDiscImage(*this) || Cancelled()) {
            StopRun();
            return;
        }
        if (settings_.operation == Operation::TransferCurrentProject) {
            StopRun();
            return;
        }
        [[fallthrough]];
    case Operation::BurnExistingFile:
        stage_ = RunStage::Burning;
        // Burn's result is not tested: StopRun follows either way, and the outcome comes from any
        // error message the stage showed.
        stages_->Burn(*this);
        StopRun();
        return;
    }
}

bool ProductionRun::copyFile(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("Production", "cannot read %1: %2").arg(from, in.errorString());
        return false;
    }
    QSaveFile out(to);
    // With the direct-write fallback off, a folder where the temporary file cannot be created
    // fails the open. The destination is never written in place, so a half-copied file never takes
    // its name.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("Production", "cannot write %1: %2").arg(to, out.errorString());
        return false;
    }
    // CopyFileData reports its own error. On failure or cancel the QSaveFile is dropped without
    // commit, so any earlier destination file is left untouched.
    if (!CopyFileData(in, out, error, [this] { return Cancelled(); }))
        return false;
    // commit moves the finished temporary file to the destination; only then does the copy exist
    // under its name.
    if (!out.commit()) {
        *error = QCoreApplication::translate("Production", "cannot write %1: %2").arg(to, out.errorString());
        return false;
    }
    return true;
}

} // namespace vistrola
