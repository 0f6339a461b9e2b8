#pragma once
// Helpers shared by the tests.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace vistrola::test {

QString sourceDir();    // the repository
QString testDataDir();  // tests/data
QString binDir();       // the built programs

QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);

// Writes a small picture (8 x 8, PNG data whatever the name says): for projects whose photos
// only need to be readable pictures.
bool writeTinyPicture(const QString &path);

// Writes a WAV file of `ms` milliseconds of silence.
bool writeSilentWav(const QString &path, int ms, int rate = 44100, int channels = 2);

struct RunResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
// Runs a program with an argument list and waits (up to timeoutMs).
RunResult run(const QString &program, const QStringList &args, int timeoutMs = 600000);
// Runs vistrola-make from the build tree, in English (the language its tests read).
RunResult runMake(const QStringList &args, int timeoutMs = 600000);
// Runs vistrola-make with the locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) cleared and
// then set from `locale`, entries "NAME=value".
RunResult runMakeWithLocale(const QStringList &locale, const QStringList &args, int timeoutMs = 600000);

// The first of `programs` that is not on the PATH, or empty when all are there.
QString missingTool(const QStringList &programs);
// Lets the event loop run until `done` holds or `ms` milliseconds passed; returns `done()`. For
// work on other threads (decoders, thumbnails, the production job) and outside programs; time
// inside the windows (players, transitions) runs on a FakeClock instead (common/fakeclock.h).
bool waitFor(const std::function<bool()> &done, int ms = 10000);
// Lets the event loop run for `ms` milliseconds: for events that must not come.
void runEventLoop(int ms);

// True on the CI machine (CI=true), where a missing tool is a broken setup, not a reason to skip.
bool onCi();

} // namespace vistrola::test

// Skips the current test when one of the named programs is missing; under CI=true the test fails
// instead, so a broken setup cannot pass silently.
#define VISTROLA_REQUIRE_TOOLS(...)                                                              \
    do {                                                                                         \
        const QString vistrolaMissing_ = ::vistrola::test::missingTool({__VA_ARGS__});           \
        if (!vistrolaMissing_.isEmpty()) {                                                       \
            if (::vistrola::test::onCi())                                                        \
                GTEST_FAIL() << vistrolaMissing_.toStdString() << " is not installed (CI=true)"; \
            GTEST_SKIP() << vistrolaMissing_.toStdString() << " is not installed (scripts/setup installs it)"; \
        }                                                                                        \
    } while (0)
