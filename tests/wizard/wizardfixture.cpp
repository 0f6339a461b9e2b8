/*
 * Builds the sample projects for the wizard tests and the fixture that runs one TfrmProMake over a
 * shared FakeDiscWriter, FakeServices and a private work folder. The constructor connects runEnded
 * and the total bar to ended_ and totals, then waits for the writer listing unless the listing is
 * held. runToEnd clears both fields, clicks the start button and waits for runEnded. The
 * destructor releases the writer's holds, cancels a live run and waits for it, then destroys the
 * window and forgets page-1 names unless keepNames is set.
 */
#include "wizardfixture.h"

#include "common/testutil.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace vistrola::test {

QString samplePath(const char *name)
{
    return QStringLiteral(VISTROLA_SOURCE_DIR "/data/sample/") + QString::fromLatin1(name);
}

std::unique_ptr<Project> sampleProject(int albums, int photos, int delay, bool music)
{
    const char *files[] = {"spring_1.jpg", "summer_1.jpg", "autumn_1.jpg", "spring_2.jpg", "summer_2.jpg"};
    auto project = std::make_unique<Project>();
    for (int a = 0; a < albums; ++a) {
        TAlbum *album = project->AddAlbum(QStringLiteral("相册 %1").arg(a + 1));
        album->PhotoDelay = delay;
        for (int i = 0; i < photos; ++i) {
            auto p = std::make_unique<TPhoto>();
            // Photos cycle through the five files, offset by the album. For example album a=1,
            // photo i=2 picks files[3], "spring_2.jpg".
            p->FileName = samplePath(files[(a + i) % 5]);
            p->PhotoDelay = delay;
            // A fixed transition: a drawn pixel dissolve can send an album through the encoder's
            // second pass, which runs the total bar through its video share again.
            p->TransitionStyle = QStringLiteral("淡入");
            album->AddPhoto(std::move(p));
        }
        if (music && a == 0)
            album->Musics << samplePath("chimes.wav");
    }
    return project;
}

WizardFixture::WizardFixture(Project &project, WriterScan scan, bool lateListing)
    : writer_(std::make_shared<FakeDiscWriter>())
{
    writer_->scan = std::move(scan);
    writer_->holdListing = lateListing;
    ProMakeOptions options;
    options.writerBackend = writer_;
    options.writers = FakeDiscWriter::factory(writer_);
    options.workFolder = work_.path();
    window_ = std::make_unique<TfrmProMake>(project, fake_, options);
    // ended_ is what runToEnd polls; runToEnd resets it before each run.
    QObject::connect(window_.get(), &TfrmProMake::runEnded, [this](const OpResult &r) { ended_ = r; });
    // Each value the total bar takes is appended, so tests can check the order of its positions.
    QObject::connect(control<QProgressBar>("prbTotal"), &QProgressBar::valueChanged, [this](int v) { totals.push_back(v); });
    window_->show();
    if (!lateListing) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return window_->writersListed(); }, 10000));
    }
}

WizardFixture::~WizardFixture()
{
    // The holds are released first so a run blocked in the fake writer can go on to cancel or
    // finish.
    writer_->holdListing = false;
    writer_->holdWrite = false;
    if (window_->isRunning()) {
        window_->job().requestCancel();
        waitFor([this] { return !window_->job().isRunning(); }, 60000);
    }
    window_.reset();
    if (!keepNames)
        TfrmProMake::ForgetNames();
}

void WizardFixture::click(const char *name)
{
    if (QAbstractButton *b = control<QAbstractButton>(name))
        b->click();
}

QString WizardFixture::makeText()
{
    return control<QPushButton>("btnMake")->text();
}

QString WizardFixture::log()
{
    return control<QPlainTextEdit>("memLog")->toPlainText();
}

void WizardFixture::walkToLastPage()
{
    // At most three clicks are made, stopping as soon as page 3 shows; the video operation reaches
    // it after one.
    for (int i = 0; i < 3 && window_->pageIndex() < 3; ++i)
        click("btnMake");
    EXPECT_EQ(window_->pageIndex(), 3);
    EXPECT_EQ(makeText(), QStringLiteral("开始"));
}

OpResult WizardFixture::runToEnd()
{
    ended_.reset();
    totals.clear();
    click("btnMake");
    // A run may take up to 10 minutes.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ended_.has_value(); }, 600000));
    // The run's messages open from the event loop, after the job reported its end.
    QCoreApplication::processEvents();
    // If the wait timed out, a failed result is returned so callers still get a value to report.
    return ended_.value_or(OpResult::failed(QStringLiteral("the run did not end")));
}

} // namespace vistrola::test
