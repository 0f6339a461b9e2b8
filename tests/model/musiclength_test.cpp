#include "common/testutil.h"
#include "model/musiclength.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;

TEST(MusicLength, WavFilesOfAnyFormat)
{
    QTemporaryDir dir;
    const struct { int ms, rate, channels; } cases[] = {{2500, 44100, 2}, {1200, 22050, 1}, {3500, 48000, 2}, {0, 8000, 1}};
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("t.wav"));
        ASSERT_TRUE(test::writeSilentWav(path, c.ms, c.rate, c.channels));
        EXPECT_EQ(MeasureLength(path), c.ms) << c.rate << "/" << c.channels;
    }
}

TEST(MusicLength, UnreadableFilesCountZero)
{
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("junk.mp3"));
    ASSERT_TRUE(test::writeFile(junk, QByteArray(4096, '\x11')));
    EXPECT_EQ(MeasureLength(junk), 0);
    EXPECT_EQ(MeasureLength(dir.filePath(QStringLiteral("missing.mp3"))), 0);
    const QString header = dir.filePath(QStringLiteral("header.wav"));
    ASSERT_TRUE(test::writeFile(header, "RIFF\x04\0\0\0WAVE"));
    EXPECT_EQ(MeasureLength(header), 0);
}

TEST(MusicLength, Mp3ConstantAndVariableBitRate)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("ffmpeg"));
    QTemporaryDir dir;
    const struct { const char *name; QStringList codec; const char *rate; } cases[] = {
        {"cbr.mp3", {QStringLiteral("-b:a"), QStringLiteral("128k")}, "44100"},
        {"vbr.mp3", {QStringLiteral("-q:a"), QStringLiteral("4")}, "48000"},
        {"mono.mp3", {QStringLiteral("-b:a"), QStringLiteral("32k"), QStringLiteral("-ac"), QStringLiteral("1")}, "22050"},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QStringList args{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                         QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=3.2:sample_rate=%1").arg(QLatin1String(c.rate)),
                         QStringLiteral("-c:a"), QStringLiteral("libmp3lame")};
        args << c.codec << path;
        ASSERT_EQ(test::run(QStringLiteral("ffmpeg"), args).exitCode, 0);
        // The encoder's gapless information makes the decoded length exact.
        EXPECT_EQ(MeasureLength(path), 3200) << c.name;
    }
}
