// The burn stage inside the production job: burning an existing image with the file writer (and
// with a fake writer where a drive must fail or hang), the retry question, the test write after a
// failed write, cancel, the bars and the messages.

#include "burnfixture.h"

#include "common/fakewriter.h"
#include "common/testutil.h"
#include "model/project.h"
#include "production/burn/burnstage.h"
#include "production/productionjob.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

struct Watch {
    std::vector<JobMessage> messages;
    std::vector<JobQuestion> questions;
    std::vector<int> totals;
    std::vector<std::pair<qint64, qint64>> currents;
    std::vector<bool> testOnly;
    QStringList statuses;
    std::map<int, StepView> steps;
    // Answers each question (after the test's own action); no answerer: the question waits.
    std::function<JobQuestion::Answer(const JobQuestion &)> answer;

    void on(ProductionJob &job)
    {
        QObject::connect(&job, &ProductionJob::message, [this](const JobMessage &m) { messages.push_back(m); });
        QObject::connect(&job, &ProductionJob::totalChanged, [this](int t) { totals.push_back(t); });
        QObject::connect(&job, &ProductionJob::currentChanged, [this](qint64 p, qint64 m) { currents.emplace_back(p, m); });
        QObject::connect(&job, &ProductionJob::statusChanged, [this](const QString &s) { statuses << s; });
        QObject::connect(&job, &ProductionJob::stepChanged, [this](int i, const StepView &v) { steps[i] = v; });
        QObject::connect(&job, &ProductionJob::testOnlyChanged, [this](bool t) { testOnly.push_back(t); });
        if (answer) {
            QObject::connect(&job, &ProductionJob::question, &job, [this, &job](const JobQuestion &q) {
                questions.push_back(q);
                job.answerQuestion(answer(q));
            });
        }
    }
};

class BurnStage : public ImageCopyTest {
protected:
    void SetUp() override
    {
        ImageCopyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        job_.setProject(&project_);
        job_.setWorkFolder(dir_.filePath(QStringLiteral("work")));
        job_.settings().operation = Operation::BurnExistingFile;
        job_.settings().existingImage = cue_;
        job_.settings().writerDevice = kFileDevicePrefix + out();
    }

    QString out() const { return dir_.filePath(QStringLiteral("disc.bin")); }

    OpResult run(Watch &watch, DiscWriterFactory writers = WriterFor)
    {
        job_.setStages(std::make_shared<BurnStages>(std::move(writers)));
        watch.on(job_);
        EXPECT_TRUE(job_.StartRun());
        EXPECT_TRUE(waitFor([this] { return !job_.isRunning(); }, 120000));
        EXPECT_EQ(FileHash(bin_), hash_) << "the image changed";
        return job_.result();
    }

    Project project_;
    ProductionJob job_;
};

} // namespace

TEST_F(BurnStage, BurnsAnExistingImage)
{
    Watch w;
    const OpResult r = run(w);
    ASSERT_TRUE(r.ok()) << r.message.toStdString() << "\n" << job_.logLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readFile(out()), readFile(bin_));

    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].icon, JobMessage::Information);
    EXPECT_EQ(w.messages[0].text, kBurnDone);
    EXPECT_TRUE(w.statuses.contains(kBurnStatus));
    EXPECT_EQ(job_.status(), QStringLiteral("空闲"));
    // Only step 4 takes part, and it is done.
    for (int i = 0; i < kStepCount; ++i)
        EXPECT_EQ(job_.stepView(i).enabled, i == kStepBurn) << i;
    EXPECT_EQ(job_.stepView(kStepBurn).icon, StepIcon::Yes);
    EXPECT_FALSE(job_.stepView(kStepBurn).bold);
    // The whole bar is the burn's: it stands at 1000 when the burn ends, then idles at 0.
    ASSERT_GE(w.totals.size(), 2u);
    EXPECT_EQ(w.totals[w.totals.size() - 2], 1000);
    EXPECT_EQ(w.totals.back(), 0);
    EXPECT_TRUE(job_.logLines().contains(QStringLiteral(">>> WRITE PROCESS DONE SUCESSFULLY.")));
    EXPECT_TRUE(w.testOnly.empty());
}

TEST_F(BurnStage, TestWriteWritesNothingAndEndsTheTestWriteSetting)
{
    job_.settings().testOnly = true;
    Watch w;
    ASSERT_TRUE(run(w).ok());
    EXPECT_FALSE(QFileInfo::exists(out()));
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, kBurnDone);
    EXPECT_EQ(w.testOnly, std::vector<bool>{false});
    EXPECT_FALSE(job_.settings().testOnly);
}

// A burn that cannot start asks whether to try again; the second try runs the whole step again.
TEST_F(BurnStage, FailedStartAsksAndRetries)
{
    const QString folder = dir_.filePath(QStringLiteral("later"));
    job_.settings().writerDevice = kFileDevicePrefix + folder + QStringLiteral("/disc.bin");
    Watch w;
    w.answer = [&](const JobQuestion &) {
        QDir().mkpath(folder); // the user puts the blank disc in
        return JobQuestion::Retry;
    };
    const OpResult r = run(w);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ASSERT_EQ(w.questions.size(), 1u);
    EXPECT_EQ(w.questions[0].message.text, kBurnStartFailed);
    EXPECT_EQ(w.questions[0].message.icon, JobMessage::Error);
    EXPECT_TRUE(w.questions[0].message.detail.contains(QStringLiteral("does not exist")));
    EXPECT_EQ(w.questions[0].answers, (QList<JobQuestion::Answer>{JobQuestion::Retry, JobQuestion::Cancel}));
    EXPECT_EQ(readFile(folder + QStringLiteral("/disc.bin")), readFile(bin_));
    EXPECT_EQ(w.statuses.count(kBurnStatus), 1) << "status stays while retrying";
}

TEST_F(BurnStage, FailedStartNotRetriedFailsTheRun)
{
    job_.settings().writerDevice = kFileDevicePrefix + dir_.filePath(QStringLiteral("nowhere/disc.bin"));
    {
        Watch w;
        w.answer = [](const JobQuestion &) { return JobQuestion::Cancel; };
        const OpResult r = run(w);
        EXPECT_TRUE(r.isFailed());
        EXPECT_TRUE(r.message.startsWith(kBurnStartFailed));
        EXPECT_EQ(w.questions.size(), 1u);
        EXPECT_TRUE(w.messages.empty());
    }
    // Nobody to answer (no receiver): the same.
    ProductionJob job;
    job.setProject(&project_);
    job.setWorkFolder(dir_.filePath(QStringLiteral("work")));
    job.settings() = job_.settings();
    job.setStages(std::make_shared<BurnStages>());
    ASSERT_TRUE(job.StartRun());
    ASSERT_TRUE(waitFor([&] { return !job.isRunning(); }, 120000));
    EXPECT_TRUE(job.result().isFailed());
}

// A write that fails makes the next attempt a test write; the test write that succeeds ends that.
TEST_F(BurnStage, FailedWriteThenTestWrite)
{
    auto fake = std::make_shared<FakeDiscWriter>();
    fake->outcomes = {BurnOutcome::writeFailed(QStringLiteral("the drive gave up")), BurnOutcome::done()};
    job_.settings().writerDevice = QStringLiteral("/dev/sr0");
    job_.settings().writeSpeed = 16;
    job_.settings().writeMethod = WriteMethod::wmDAO;
    Watch w;
    const OpResult failed = run(w, FakeDiscWriter::factory(fake));
    EXPECT_TRUE(failed.isFailed());
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, kBurnWriteFailed);
    EXPECT_EQ(w.messages[0].icon, JobMessage::Information);
    EXPECT_TRUE(w.messages[0].failure);
    EXPECT_EQ(w.messages[0].detail, QStringLiteral("the drive gave up"));
    EXPECT_TRUE(job_.logLines().contains(QStringLiteral(">>> WRITE PROCESS DONE WITH ERROR the drive gave up")));
    EXPECT_EQ(w.testOnly, std::vector<bool>{true});
    EXPECT_TRUE(job_.settings().testOnly);

    Watch again;
    EXPECT_TRUE(run(again, FakeDiscWriter::factory(fake)).ok());
    const std::vector<BurnRequest> requests = fake->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].testWrite);
    EXPECT_TRUE(requests[1].testWrite);
    EXPECT_EQ(requests[1].speed, 16);
    EXPECT_EQ(requests[1].method, WriteMethod::wmDAO);
    EXPECT_EQ(requests[1].bytes, QFileInfo(bin_).size());
    EXPECT_EQ(again.testOnly, std::vector<bool>{false});
}

// Cancel while the writer writes: the run ends cancelled without a message. Meanwhile the
// one-second clock showed the writer's byte counters on both bars.
TEST_F(BurnStage, CancelWhileWriting)
{
    auto fake = std::make_shared<FakeDiscWriter>();
    fake->waitForCancel = true;
    job_.settings().writerDevice = QStringLiteral("/dev/sr0");
    Watch w;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Cancel once the clock has shown the writer half-way.
        if (fake->writing() && !w.currents.empty() && w.currents.back().first > 0)
            job_.requestCancel();
    });
    poll.start(20);
    const OpResult r = run(w, FakeDiscWriter::factory(fake));
    EXPECT_TRUE(r.isCancelled());
    EXPECT_TRUE(w.messages.empty());
    const qint64 kb = QFileInfo(bin_).size() / 1024;
    EXPECT_NE(std::find(w.currents.begin(), w.currents.end(), std::make_pair(kb / 2, kb)), w.currents.end());
    EXPECT_NE(std::find(w.totals.begin(), w.totals.end(), 500), w.totals.end());
    EXPECT_EQ(job_.totalPosition(), 0);
}

TEST_F(BurnStage, ImageThatCannotBeLoaded)
{
    QFile::remove(bin_);
    hash_ = FileHash(bin_);
    Watch w;
    w.answer = [](const JobQuestion &) { return JobQuestion::Retry; };
    EXPECT_TRUE(run(w).isFailed());
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, BurnLoadFailedText(cue_));
    EXPECT_TRUE(w.messages[0].detail.contains(QStringLiteral("does not exist")));
    EXPECT_TRUE(w.questions.empty());
    EXPECT_FALSE(QFileInfo::exists(out()));
}

TEST_F(BurnStage, WithoutCdrdao)
{
    PathOverride none(dir_.filePath(QStringLiteral("empty")), false);
    Watch w;
    EXPECT_TRUE(run(w).isFailed());
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, kBurnerUnavailable);
    EXPECT_TRUE(w.messages[0].detail.contains(QStringLiteral("install cdrdao")));
    EXPECT_FALSE(QFileInfo::exists(out()));
}
