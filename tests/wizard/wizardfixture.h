#pragma once
// What the wizard tests share: small projects of the sample photos, a wizard over a fake CD
// writer that answers through FakeServices, and walking its pages.

#include "../app/fakeservices.h"
#include "common/fakewriter.h"
#include "model/project.h"
#include "production/ui/promakevcd.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace vistrola::test {

QString samplePath(const char *name);

// `albums` albums of `photos` sample photos each, every photo shown `delay` seconds; with
// `music` the first album plays the sample WAV.
std::unique_ptr<Project> sampleProject(int albums, int photos, int delay, bool music = false);

// A wizard on its own: the fake writer lists its drives and burns, the work folder is private.
class WizardFixture {
public:
    // With `lateListing` the writer listing waits until the test clears writer().holdListing,
    // and the fixture does not wait for it.
    explicit WizardFixture(Project &project, WriterScan scan = FakeDiscWriter::TwoWriters(), bool lateListing = false);
    ~WizardFixture();

    TfrmProMake &window() { return *window_; }
    FakeServices &fake() { return fake_; }
    FakeDiscWriter &writer() { return *writer_; }
    QString workFolder() const { return work_.path(); }

    template <class T>
    T *control(const char *name) { return child<T>(window_.get(), name); }
    void click(const char *name);
    QString makeText();
    QString log();
    // Clicks "下一步"/"前进" until page 4 shows.
    void walkToLastPage();
    // Clicks "开始" and waits until the run ended and its messages were shown.
    OpResult runToEnd();
    // The names page 1 held stay remembered for the next wizard (else they are forgotten, so no
    // test sees another's).
    bool keepNames = false;
    // Every position the total bar showed during the last run, in order.
    std::vector<int> totals;

private:
    FakeServices fake_;
    std::shared_ptr<FakeDiscWriter> writer_;
    QTemporaryDir work_;
    std::unique_ptr<TfrmProMake> window_;
    std::optional<OpResult> ended_;
};

} // namespace vistrola::test
