/*
 * Helpers shared by the tests: build-tree folders baked in at compile time, a check for missing
 * tools, waits that keep the Qt event loop running, small file writers, and runs of programs with
 * a chosen environment.
 */
#include "common/testutil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

namespace vistrola::test {

QString sourceDir() { return QStringLiteral(VISTROLA_SOURCE_DIR); }
QString testDataDir() { return QStringLiteral(VISTROLA_TEST_DATA_DIR); }
QString binDir() { return QStringLiteral(VISTROLA_BIN_DIR); }

QString missingTool(const QStringList &programs)
{
    // Returns the first program not found on PATH, or a null string when all of them are found.
    for (const QString &p : programs)
        if (QStandardPaths::findExecutable(p).isEmpty())
            return p;
    return QString();
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    // Runs the event loop in 5 ms slices, so queued signals and timers can make `done` true. The
    // final check counts a condition that becomes true just as time runs out.
    while (!done() && t.elapsed() < ms)
        runEventLoop(5);
    return done();
}

bool onCi() { return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; }

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeTinyPicture(const QString &path)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(0x336699);
    return image.save(path, "PNG");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool writeSilentWav(const QString &path, int ms, int rate, int channels)
{
    // For example, 1000 ms at 44100 Hz in stereo gives 44100 frames and 176400 data bytes of
    // 16-bit samples. The header is 44 bytes, and the RIFF size field is 36 plus the data size.
    const quint32 frames = quint32(qint64(rate) * ms / 1000);
    const quint32 dataSize = frames * quint32(channels) * 2;
    QByteArray h;
    auto u32 = [&h](quint32 v) { char b[4]; qToLittleEndian(v, b); h.append(b, 4); };
    auto u16 = [&h](quint16 v) { char b[2]; qToLittleEndian(v, b); h.append(b, 2); };
    h.append("RIFF");
    u32(36 + dataSize);
    h.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(quint16(channels));
    u32(quint32(rate));
    // Byte rate followed by block align, both for 2-byte samples.
    u32(quint32(rate * channels * 2));
    u16(quint16(channels * 2));
    u16(16);
    h.append("data");
    u32(dataSize);
    h.append(QByteArray(int(dataSize), '\0'));
    return writeFile(path, h);
}

static RunResult runIn(const QProcessEnvironment &environment, const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, args);
    RunResult r;
    // A program that does not start within 30 s gets a default `RunResult`.
    if (!p.waitForStarted(30000))
        return r;
    p.waitForFinished(timeoutMs);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

RunResult run(const QString &program, const QStringList &args, int timeoutMs)
{
    return runIn(QProcessEnvironment::systemEnvironment(), program, args, timeoutMs);
}

RunResult runMakeWithLocale(const QStringList &locale, const QStringList &args, int timeoutMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Every locale variable is removed first, so only the entries in `locale` apply.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &entry : locale)
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    return runIn(environment, binDir() + QStringLiteral("/vistrola-make"), args, timeoutMs);
}

RunResult runMake(const QStringList &args, int timeoutMs)
{
    return runMakeWithLocale({QStringLiteral("LANG=en_US.UTF-8")}, args, timeoutMs);
}

} // namespace vistrola::test
