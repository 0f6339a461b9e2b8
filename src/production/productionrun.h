#pragma once
// One production run, worked off the user-interface thread: the road from the first stage to the
// last, with the progress, step display, log and messages reported through a RunDisplay. The
// cancel flag is tested after every frame, file and step. The albums are the AlbumStage's
// (albumstage.h); the stages of other operations (menu pages, disc image, burning) plug in
// through ProductionStages.

#include "model/result.h"
#include "production/albumframes.h"
#include "production/jobtypes.h"
#include "production/progressmath.h"
#include "production/tools/mpg2enc.h"
#include "production/tools/audioutil.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vistrola {

class Project;
struct TAlbum;
class ProductionRun;

// What the run shows; implemented by the job, which forwards it to the window or terminal.
// Called on the worker thread.
class RunDisplay {
public:
    virtual ~RunDisplay() = default;
    virtual void setStatus(const QString &text) = 0;
    virtual void setCurrent(std::int64_t position, std::int64_t maximum) = 0;
    virtual void setTotal(int position) = 0;
    virtual void setStep(int step, const StepView &view) = 0;
    virtual StepView step(int step) const = 0;
    virtual void log(const QString &line) = 0;
    virtual void showMessage(const JobMessage &message) = 0;
    // Asks and waits for the answer; Cancel when nobody can answer or the run is cancelled.
    virtual JobQuestion::Answer ask(const JobQuestion &question)
    {
        showMessage(question.message);
        return JobQuestion::Cancel;
    }
};

// What the one-second clock may read of a running run: copies, taken on the job's thread, so a
// stage's clock tick never touches the run the worker is changing.
struct ClockSnapshot {
    RunStage stage = RunStage::None;
    TotalBar bar;
};

// The stages of the other operations. Each returns false when it stopped the run (after its
// message) and true when the road goes on.
class ProductionStages {
public:
    virtual ~ProductionStages() = default;
    // Every menu page ("vst_menu_p.mpg"); the run's `Stage` is 1.
    virtual bool MakeMenu(ProductionRun &run) = 0;
    // The CUE/BIN image after the last album.
    virtual bool BuildDiscImage(ProductionRun &run) = 0;
    // Burning (of the new image or of an existing one).
    virtual bool Burn(ProductionRun &run) = 0;
    // The one-second clock while a run is active, on the job's thread (while the worker runs):
    // only the snapshot and the display, which is safe to call from any thread.
    virtual void ClockTick(const ClockSnapshot &clock, RunDisplay &display)
    {
        (void)clock;
        (void)display;
    }
};

class ProductionRun {
public:
    ProductionRun(Project &project, const ProductionSettings &settings, RunDisplay &display,
                  std::atomic<bool> &cancelled, const QString &workFolder);
    ~ProductionRun();

    void setStages(ProductionStages *stages) { stages_ = stages; }
    void setFrameProducerFactory(FrameProducerFactory factory) { producerFactory_ = std::move(factory); }

    // The whole road of the chosen operation; returns after StopRun.
    void Run();
    // Done when every result was written, Cancelled when the user stopped it, Failed with the
    // first message otherwise.
    OpResult outcome() const;

    // --- for the stages ---------------------------------------------------------------------
    Project &project() { return project_; }
    const ProductionSettings &settings() const { return settings_; }
    RunDisplay &display() { return display_; }
    const QString &workFolder() const { return workFolder_; }
    bool Cancelled() const { return cancelled_.load(); }
    // Read by the job's clock while the worker sets it.
    RunStage Stage() const { return stage_.load(); }
    void setStage(RunStage stage) { stage_.store(stage); }
    // Fixed when the run is made (operation and album count), so any thread may read it.
    const TotalBar &totalBar() const { return bar_; }
    ClockSnapshot clockSnapshot() const { return {Stage(), bar_}; }
    const FrameProducerFactory &frameProducerFactory() const { return producerFactory_; }

    // The video encoder, shared by the stages that encode (menu pages, albums).
    TMpg2enc &encoder() { return encoder_; }
    // Fills the encoder's settings record from the advanced options and the TV standard.
    void ApplyEncoderOptions();
    // A message box; errors also make the run's outcome a failure.
    void showMessage(JobMessage::Icon icon, const QString &text, const QString &detail = {},
                     const QString &caption = {});
    // A message that ends the run as a failure whatever its icon.
    void showFailure(JobMessage::Icon icon, const QString &text, const QString &detail = {});
    // Asks the user and waits. An answer other than Retry makes the question the run's failure.
    JobQuestion::Answer askRetry(const QString &text, const QString &detail);
    // The state of the test-write setting after this run, when the run changed it.
    void setTestOnlyAfterRun(bool testOnly) { testOnlyAfterRun_ = testOnly; }
    std::optional<bool> testOnlyAfterRun() const { return testOnlyAfterRun_; }
    void setStepBold(int step, bool bold);
    void setStepIcon(int step, StepIcon icon);
    void setStepText(int step, const QString &text);
    void setStepEnabled(int step, bool enabled);
    void ResetSteps();
    void StopRun();
    // The current bar (and the total bar as the stage computes it from the current one).
    void setCurrent(std::int64_t position, std::int64_t maximum);
    void advanceCurrent();
    std::int64_t current() const { return current_; }
    std::int64_t currentMax() const { return currentMax_; }
    void setTotal(int position);
    // Copies a file whole (written aside, renamed when complete), stopping at a cancel.
    bool copyFile(const QString &from, const QString &to, QString *error);

    int albumCount() const;

private:

    Project &project_;
    ProductionSettings settings_;
    RunDisplay &display_;
    std::atomic<bool> &cancelled_;
    QString workFolder_;
    ProductionStages *stages_ = nullptr;
    FrameProducerFactory producerFactory_;

    TMpg2enc encoder_;
    TotalBar bar_;
    std::atomic<RunStage> stage_{RunStage::None};
    std::int64_t current_ = 0;
    std::int64_t currentMax_ = 0;
    bool userCancelled_ = false;
    bool stopped_ = false;
    QString firstError_;
    std::optional<bool> testOnlyAfterRun_;
};

} // namespace vistrola
