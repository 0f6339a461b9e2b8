#include "production/productionjob.h"

#include "model/appinfo.h"
#include "model/datapaths.h"
#include "model/project.h"
#include "model/utilfuncs.h"
#include "production/progressmath.h"
#include "production/productionrun.h"
#include "production/workfiles.h"
#include "production/workfolderclaim.h"

#include <QCoreApplication>
#include <QThread>

#include <QMetaMethod>

#include <chrono>
#include <condition_variable>
#include <optional>
#include <vector>

namespace vistrola {

// The run's display on the worker side. Every change is kept under a lock and the job's thread
// is asked (once per batch) to emit the signals, so receivers never run on the worker thread
// and a fast frame loop cannot flood the event queue.
class ProductionJob::Display final : public RunDisplay {
public:
    explicit Display(ProductionJob &job) : job_(job)
    {
        for (int i = 0; i < kStepCount; ++i)
            steps_[size_t(i)].text = DefaultStepText(i);
    }

    void setStatus(const QString &text) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (text != status_) {
            logs_ << text;
            statuses_ << text;
        }
        status_ = text;
        post();
    }
    void setCurrent(std::int64_t position, std::int64_t maximum) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        current_ = position;
        currentMax_ = maximum;
        post();
    }
    void setTotal(int position) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (position != total_)
            totals_.push_back(position);
        total_ = position;
        post();
    }
    void setStep(int step, const StepView &view) override
    {
        if (step < 0 || step >= kStepCount)
            return;
        std::lock_guard<std::mutex> lock(mutex_);
        steps_[size_t(step)] = view;
        changedSteps_ |= 1u << step;
        post();
    }
    StepView step(int step) const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return step >= 0 && step < kStepCount ? steps_[size_t(step)] : StepView{};
    }
    void log(const QString &line) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        logs_ << line;
        post();
    }
    void showMessage(const JobMessage &message) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back(message);
        post();
    }
    JobQuestion::Answer ask(const JobQuestion &question) override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        questions_.push_back(question);
        answer_.reset();
        post();
        while (!answer_) {
            if (job_.cancelled_.load()) {
                questions_.clear(); // not asked yet: nobody needs to see it
                return JobQuestion::Cancel;
            }
            answered_.wait_for(lock, std::chrono::milliseconds(100));
        }
        return *answer_;
    }
    void answer(JobQuestion::Answer a)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = a;
        answered_.notify_all();
    }

    struct Batch {
        QString status;
        qint64 current = 0, currentMax = 0;
        int total = 0;
        std::array<StepView, kStepCount> steps;
        unsigned changedSteps = 0;
        QStringList logs;
        QStringList statuses;
        std::vector<JobMessage> messages;
        std::vector<JobQuestion> questions;
        std::vector<int> totals;
    };
    Batch take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Batch b{status_, current_, currentMax_, total_, steps_, changedSteps_, logs_, statuses_, messages_, questions_, totals_};
        changedSteps_ = 0;
        logs_.clear();
        statuses_.clear();
        messages_.clear();
        questions_.clear();
        totals_.clear();
        posted_ = false;
        return b;
    }
    // The display as a new run starts (on the job's thread, before the worker exists).
    void reset(const QString &status)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        current_ = 0;
        total_ = 0;
        totals_.push_back(0);
        for (int i = 0; i < kStepCount; ++i) {
            steps_[size_t(i)].icon = StepIcon::None;
            steps_[size_t(i)].bold = false;
            steps_[size_t(i)].enabled = true;
        }
        changedSteps_ = (1u << kStepCount) - 1;
    }

private:
    void post()
    {
        if (posted_)
            return;
        posted_ = true;
        QMetaObject::invokeMethod(&job_, [job = &job_] { job->flush(); }, Qt::QueuedConnection);
    }

    ProductionJob &job_;
    mutable std::mutex mutex_;
    bool posted_ = false;
    QString status_ = QCoreApplication::translate("Production", "空闲");
    std::int64_t current_ = 0, currentMax_ = 0;
    int total_ = 0;
    std::array<StepView, kStepCount> steps_;
    unsigned changedSteps_ = 0;
    QStringList logs_;
    QStringList statuses_;
    std::vector<JobMessage> messages_;
    std::vector<JobQuestion> questions_;
    // Every position the total bar took since the last batch: the bar's moves are few (at most
    // one per point), and a run that ends puts it back to 0 at once, which would hide its end.
    std::vector<int> totals_;
    std::optional<JobQuestion::Answer> answer_;
    std::condition_variable answered_;
};

ProductionJob::ProductionJob(QObject *parent) : QObject(parent), display_(std::make_unique<Display>(*this))
{
    qRegisterMetaType<vistrola::StepView>();
    qRegisterMetaType<vistrola::JobMessage>();
    qRegisterMetaType<vistrola::JobQuestion>();
    qRegisterMetaType<vistrola::OpResult>();
    status_ = QCoreApplication::translate("Production", "空闲");
    for (int i = 0; i < kStepCount; ++i)
        steps_[size_t(i)] = display_->step(i);
    elapsedText_ = remainingText_ = TimeText(0);
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &ProductionJob::timMakeTimer);
    producerFactory_ = DefaultFrameProducerFactory();
    appendLog(kAppTitle + QLatin1Char(' ') + VersionText());
}

ProductionJob::~ProductionJob()
{
    if (thread_) {
        cancelled_ = true;
        thread_->wait();
        delete thread_;
    }
}

QString ProductionJob::workFolder() const
{
    return workFolder_.isEmpty() ? WorkDir() : workFolder_;
}

QString ProductionJob::status() const { return status_; }
int ProductionJob::totalPosition() const { return total_; }
qint64 ProductionJob::currentPosition() const { return current_; }
qint64 ProductionJob::currentMaximum() const { return currentMax_; }

RunStage ProductionJob::stage() const
{
    return run_ ? run_->Stage() : RunStage::None;
}

StepView ProductionJob::stepView(int step) const
{
    return step >= 0 && step < kStepCount ? steps_[size_t(step)] : StepView{};
}

void ProductionJob::appendLog(const QString &line)
{
    log_ << line;
    emit logLine(line);
}

QString ProductionJob::RemainingText(int p, std::int64_t e)
{
    return p == 0 ? QString() : TimeText(RemainingSeconds(p, e));
}

bool ProductionJob::StartRun()
{
    if (running_ || !project_)
        return false;
    cancelled_ = false;
    result_ = OpResult::done();
    display_->reset(status_);
    flush();
    started_.start();
    elapsedText_ = remainingText_ = TimeText(0);
    emit timesChanged(elapsedText_, remainingText_);
    clock_.start();
    running_ = true;

    claim_ = std::make_unique<WorkFolderClaim>(workFolder());
    if (claim_->isPrivate())
        appendLog(QStringLiteral("another production is using %1; this run works in %2").arg(workFolder(), claim_->folder()));
    // What cancelled and failed runs left (kept for looking at until now) goes before this run
    // writes its own; the folder is ours from here. Burning an existing image writes no work
    // files, and that image may well lie in the work folder.
    if (!claim_->isPrivate() && !claim_->folder().isEmpty() && settings_.operation != Operation::BurnExistingFile) {
        const int removed = RemoveWorkFiles(claim_->folder());
        if (removed > 0)
            appendLog(QStringLiteral("removed %1 work file(s) of earlier runs from %2").arg(removed).arg(claim_->folder()));
    }
    runProject_ = project_->Clone();
    changes_ = {};
    run_ = std::make_unique<ProductionRun>(*runProject_, settings_, *display_, cancelled_,
                                           claim_->folder().isEmpty() ? workFolder() : claim_->folder());
    run_->setStages(stages_.get());
    run_->setFrameProducerFactory(producerFactory_);
    thread_ = QThread::create([run = run_.get()] { run->Run(); });
    connect(thread_, &QThread::finished, this, &ProductionJob::workerFinished, Qt::QueuedConnection);
    emit runStarted();
    thread_->start();
    return true;
}

void ProductionJob::requestCancel()
{
    if (running_)
        cancelled_ = true;
}

void ProductionJob::answerQuestion(JobQuestion::Answer answer)
{
    if (!asking_)
        return;
    asking_ = false;
    display_->answer(answer);
    if (running_)
        clock_.start();
}

void ProductionJob::flush()
{
    Display::Batch b = display_->take();
    for (int i = 0; i < kStepCount; ++i) {
        if (b.changedSteps & (1u << i) && !(b.steps[size_t(i)] == steps_[size_t(i)])) {
            steps_[size_t(i)] = b.steps[size_t(i)];
            emit stepChanged(i, steps_[size_t(i)]);
        }
    }
    for (const QString &line : b.logs)
        appendLog(line);
    // Every status text is shown, even when several arrived since the last batch.
    for (const QString &s : b.statuses) {
        if (s == status_)
            continue;
        status_ = s;
        emit statusChanged(status_);
    }
    if (b.current != current_ || b.currentMax != currentMax_) {
        current_ = b.current;
        currentMax_ = b.currentMax;
        emit currentChanged(current_, currentMax_);
    }
    for (int t : b.totals) {
        if (t == total_)
            continue;
        total_ = t;
        emit totalChanged(total_);
    }
    for (const JobMessage &m : b.messages)
        emit message(m);
    for (const JobQuestion &q : b.questions) {
        asking_ = true;
        clock_.stop();
        if (isSignalConnected(QMetaMethod::fromSignal(&ProductionJob::question)))
            emit question(q);
        else
            answerQuestion(JobQuestion::Cancel);
    }
}

void ProductionJob::timMakeTimer()
{
    const std::int64_t e = started_.elapsed() / 1000;
    elapsedText_ = TimeText(e);
    const QString remaining = RemainingText(total_, e);
    if (!remaining.isEmpty())
        remainingText_ = remaining;
    emit timesChanged(elapsedText_, remainingText_);
    if (run_ && stages_) {
        const ClockSnapshot clock = run_->clockSnapshot();
        if (clock.stage == RunStage::Burning)
            stages_->ClockTick(clock, *display_);
    }
}

void ProductionJob::workerFinished()
{
    flush();
    clock_.stop();
    result_ = run_->outcome();
    // A successful run's work files are of no more use (they take tens of megabytes per album);
    // the folder is still ours here. A private folder goes with its claim anyway.
    if (result_.ok() && !settings_.keepWorkFiles && settings_.operation != Operation::BurnExistingFile && claim_
        && !claim_->isPrivate() && !claim_->folder().isEmpty()) {
        const int removed = RemoveWorkFiles(claim_->folder());
        if (removed > 0)
            appendLog(QStringLiteral("removed %1 work file(s) from %2").arg(removed).arg(claim_->folder()));
    }
    const std::optional<bool> testOnly = run_->testOnlyAfterRun();
    for (std::size_t i = 0; i < runProject_->Albums.size() && i < project_->Albums.size(); ++i) {
        if (project_->Albums[i]->AutoSynchronize && !runProject_->Albums[i]->AutoSynchronize)
            changes_.syncClearedAlbums.push_back(int(i));
    }
    // "finished" is sent while the thread is still winding down (its thread-local data among
    // others): wait for its real end, so nothing of the run is left running after runFinished,
    // not even while the program exits.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    run_.reset();
    runProject_.reset();
    claim_.reset();
    running_ = false;
    asking_ = false;
    if (testOnly && *testOnly != settings_.testOnly) {
        settings_.testOnly = *testOnly;
        emit testOnlyChanged(*testOnly);
    }
    appendLog(result_.isFailed()      ? QStringLiteral("failed: ") + result_.message
              : result_.isCancelled() ? QStringLiteral("cancelled")
                                      : QStringLiteral("done"));
    emit runFinished(result_);
}

void RunProjectChanges::applyTo(Project &project) const
{
    for (int i : syncClearedAlbums) {
        if (i >= 0 && std::size_t(i) < project.Albums.size())
            project.Albums[std::size_t(i)]->AutoSynchronize = false;
    }
}

} // namespace vistrola
