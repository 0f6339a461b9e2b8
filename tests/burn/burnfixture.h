#pragma once
// Helpers of the burning tests: a small Video CD image made once per process (with a second entry
// point in its first album, so its cue sheet has an INDEX 02 line), a copy of it for each test
// (ImageCopyTest), and a PATH of the test's own for stand-ins of cdrdao (PathOverride).

#include "common/pathoverride.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrola::test {

struct TestImage {
    QString cue, bin;
    QString cdrdaoToc; // the same disc as vcdxbuild writes it for cdrdao (--cdrdao-file)
};
// The shared image (PAL VCD, a menu page, two albums); empty paths and `error` when a tool failed.
const TestImage &SharedTestImage(QString *error);
// A copy of the shared image as NAME.cue / NAME.bin in `folder`; the cue's path.
QString CopyTestImage(const QString &folder, const QString &name = QStringLiteral("image"));

// The SHA-256 of a file, to see that an image stayed untouched.
QByteArray FileHash(const QString &path);

// A test with its own copy of the shared image (the burning tools must be installed): the copy's
// cue sheet and bin file in a temporary folder, and the bin file's hash as it was made.
class ImageCopyTest : public ::testing::Test {
protected:
    void SetUp() override;

    QTemporaryDir dir_;
    QString cue_, bin_;
    QByteArray hash_;
};

} // namespace vistrola::test
