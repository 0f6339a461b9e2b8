#pragma once
// The production job: runs the chosen operation on a worker thread and reports by signals, so
// the wizard window and the command line only display what it says. All signals are emitted on
// the thread the job lives on (the user-interface thread).
//
// A run works on its own copy of the project, taken when it starts, so the worker never touches
// the caller's project. What the run changed in its copy (the albums whose AutoSynchronize it
// cleared) comes back with its outcome: projectChanges(), for the caller to apply on its thread.

#include "model/result.h"
#include "production/albumframes.h"
#include "production/jobtypes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace vistrola {

class Project;
class ProductionRun;
class ProductionStages;
class WorkFolderClaim;

// What a run changed in its copy of the project.
struct RunProjectChanges {
    // Albums (by position) whose AutoSynchronize the run cleared: their music length could not
    // time their photos.
    std::vector<int> syncClearedAlbums;

    // Makes the same changes to `project` (the project the run was started on).
    void applyTo(Project &project) const;
};

class ProductionJob : public QObject {
    Q_OBJECT
public:
    explicit ProductionJob(QObject *parent = nullptr);
    ~ProductionJob() override;

    // The project a run is made of; it is copied when the run starts.
    void setProject(const Project *project) { project_ = project; }
    ProductionSettings &settings() { return settings_; }
    // The stages of the menu, image and burning operations (not needed for MPEG export).
    void setStages(std::shared_ptr<ProductionStages> stages) { stages_ = std::move(stages); }
    // Where album frames come from (default: DefaultFrameProducerFactory()).
    void setFrameProducerFactory(FrameProducerFactory factory) { producerFactory_ = std::move(factory); }
    // The work folder (default: WorkDir()). A run uses a private folder inside it while
    // another run holds it (see WorkFolderClaim).
    void setWorkFolder(const QString &folder) { workFolder_ = folder; }
    QString workFolder() const;

    // Starts a run of the chosen operation; false when a run is active or nothing is set up.
    bool StartRun();
    // Sets the cancel flag; the running step ends at its next check and the run stops.
    void requestCancel();
    // The answer to the question the run is waiting for (see question()).
    void answerQuestion(vistrola::JobQuestion::Answer answer);
    bool isAsking() const { return asking_; }
    // From StartRun until runFinished has been sent.
    bool isRunning() const { return running_; }

    // What the display shows now.
    QString status() const;
    int totalPosition() const;
    qint64 currentPosition() const;
    qint64 currentMaximum() const;
    StepView stepView(int step) const;
    // Where the running run is (None between runs); read while the worker changes it.
    RunStage stage() const;
    QStringList logLines() const { return log_; }
    QString elapsedText() const { return elapsedText_; }
    QString remainingText() const { return remainingText_; }
    OpResult result() const { return result_; }
    // What the last run changed in its copy of the project (set before runFinished).
    const RunProjectChanges &projectChanges() const { return changes_; }

    // The clock's rule, for a total-bar position p after e seconds: "" while p is 0.
    static QString RemainingText(int p, std::int64_t e);

signals:
    void statusChanged(const QString &text);
    void currentChanged(qint64 position, qint64 maximum);
    void totalChanged(int position);
    void stepChanged(int step, const vistrola::StepView &view);
    void logLine(const QString &line);
    void timesChanged(const QString &elapsed, const QString &remaining);
    void message(const vistrola::JobMessage &message);
    // The run waits for answerQuestion(); the clock stands still meanwhile. Without a receiver
    // the run takes Cancel.
    void question(const vistrola::JobQuestion &question);
    // The run changed the test-write setting (settings().testOnly): a failed write makes the next
    // attempt a test write, a good burn ends that.
    void testOnlyChanged(bool testOnly);
    void runStarted();
    void runFinished(const vistrola::OpResult &result);

private:
    class Display;
    friend class Display;

    void flush();
    void timMakeTimer();
    void workerFinished();
    void appendLog(const QString &line);

    const Project *project_ = nullptr;
    std::unique_ptr<Project> runProject_; // the running run's copy
    RunProjectChanges changes_;
    ProductionSettings settings_;
    std::shared_ptr<ProductionStages> stages_;
    FrameProducerFactory producerFactory_;
    QString workFolder_;

    std::unique_ptr<Display> display_;
    std::unique_ptr<ProductionRun> run_;
    std::unique_ptr<WorkFolderClaim> claim_;
    QThread *thread_ = nullptr;
    std::atomic<bool> cancelled_{false};
    bool running_ = false;
    bool asking_ = false;
    QTimer clock_;
    QElapsedTimer started_;
    QString elapsedText_;
    QString remainingText_;
    QStringList log_;
    OpResult result_;

    // Display state as last emitted.
    QString status_;
    qint64 current_ = 0, currentMax_ = 0;
    int total_ = 0;
    std::array<StepView, kStepCount> steps_;
};

} // namespace vistrola
