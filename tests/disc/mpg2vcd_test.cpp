// The image builder on its own: the parser of vcdxbuild's --gui output, the checks of a disc
// description, the XML it becomes, and how a build ends (fake builders stand in for failures).

#include "discfixture.h"

#include "common/testutil.h"
#include "production/tools/mpg2vcd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

QString dataFile(const char *name)
{
    return testDataDir() + QStringLiteral("/disc/") + QString::fromLatin1(name);
}

// A small valid disc: one menu page choosing one album track.
DiscDescription smallDisc(const QString &menu, const QString &movie)
{
    DiscDescription d;
    d.AlbumId = QStringLiteral("VISTROLA");
    d.VolumeId = QStringLiteral("TEST");
    d.SystemId = QStringLiteral("CD-RTOS CD-BRIDGE");
    d.ApplicationId = QStringLiteral("CDI/CDI_VCD.APP;1");
    d.PublisherId = d.PreparerId = QStringLiteral("VISTROLA");
    d.Segments = {{QStringLiteral("menu-000"), menu}};
    d.Sequences = {{QStringLiteral("movie-000"), movie, QStringLiteral("entry-000")}};
    DiscSelection s;
    s.Id = QStringLiteral("selection-000");
    s.Return = s.Id;
    s.PlayItem = QStringLiteral("menu-000");
    s.Selects = {QStringLiteral("playlist-000")};
    d.Selections = {s};
    d.PlayLists = {{QStringLiteral("playlist-000"), QStringLiteral("selection-000"), QStringLiteral("selection-000"),
                    {QStringLiteral("movie-000")}}};
    return d;
}

// smallDisc over two files made in `dir`.
DiscDescription smallDiscIn(const QString &dir)
{
    const QString menu = dir + QStringLiteral("/menu 菜单.mpg"), movie = dir + QStringLiteral("/movie.mpg");
    writeFile(menu, "m");
    writeFile(movie, "v");
    return smallDisc(menu, movie);
}

QString writeScript(const QString &dir, const QString &body)
{
    const QString path = dir + QStringLiteral("/fake-builder");
    writeFile(path, ("#!/bin/sh\n" + body + "\n").toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(BuilderOutput, LinesOfEveryKind)
{
    struct Case {
        const char *line;
        BuilderLine::Kind kind;
        int level;
        const char *text;
        const char *session;
        qint64 position, size;
    };
    const Case cases[] = {
        {"<log level=\"information\">writing track 1 (ISO9660)...</log>", BuilderLine::Log, blInformation,
         "writing track 1 (ISO9660)...", "", 0, 0},
        // Messages come unescaped: file names with markup characters stay as they are.
        {"<log level=\"error\">could not stat() file `a&b <c> \"d\".mpg': No such file or directory</log>", BuilderLine::Log,
         blError, "could not stat() file `a&b <c> \"d\".mpg': No such file or directory", "", 0, 0},
        {"<log level=\"warning\">mpeg stream shorter than 75 sectors</log>\r", BuilderLine::Log, blWarning,
         "mpeg stream shorter than 75 sectors", "", 0, 0},
        {"<log level=\"debug\">x</log>", BuilderLine::Log, blDebug, "x", "", 0, 0},
        {"<log level=\"assertion\">y</log>", BuilderLine::Log, blAssertion, "y", "", 0, 0},
        {"<log level=\"novel\">z</log>", BuilderLine::Log, blInformation, "z", "", 0, 0},
        {"<progress operation=\"scan\" id=\"menu-000\" position=\"2324\" size=\"127820\" />", BuilderLine::Progress, 0,
         "", "scan", 2324, 127820},
        {"<progress operation=\"write\" position=\"950\" size=\"800\" />", BuilderLine::Progress, 0, "", "write", 950, 800},
        {"<version program=\"vcdxbuild\" major=\"2\" minor=\"0\" micro=\"1\" platform=\"x\" />", BuilderLine::Other, 0,
         "<version program=\"vcdxbuild\" major=\"2\" minor=\"0\" micro=\"1\" platform=\"x\" />", "", 0, 0},
        {"bad.xml:11: element videocd: validity error", BuilderLine::Other, 0, "bad.xml:11: element videocd: validity error",
         "", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const BuilderLine l = ParseBuilderLine(QString::fromUtf8(c.line));
        EXPECT_EQ(l.kind, c.kind);
        EXPECT_EQ(l.level, c.level);
        EXPECT_EQ(l.text, QString::fromUtf8(c.text));
        EXPECT_EQ(l.session, QString::fromUtf8(c.session));
        EXPECT_EQ(l.position, c.position);
        EXPECT_EQ(l.size, c.size);
    }
}

TEST(BuilderOutput, RecordedRuns)
{
    struct Expect {
        const char *file;
        int errors, warnings, writes;
        const char *lastLog;
    };
    const Expect runs[] = {
        {"vcdxbuild-ok.txt", 0, 2, 14, "finished ok, image created with 950 sectors [00:12:50]"},
        {"vcdxbuild-missing-stream.txt", 1, 0, 0, "could not stat() file `a&b <c>.mpg': No such file or directory"},
        {"vcdxbuild-invalid-description.txt", 0, 1, 0, "error while parsing file `bad.xml': No such file or directory"},
    };
    for (const Expect &e : runs) {
        SCOPED_TRACE(e.file);
        const QByteArray text = readFile(dataFile(e.file));
        ASSERT_FALSE(text.isEmpty());
        int errors = 0, warnings = 0, writes = 0;
        QString last;
        for (const QByteArray &raw : text.split('\n')) {
            const BuilderLine l = ParseBuilderLine(QString::fromUtf8(raw));
            if (l.kind == BuilderLine::Log) {
                errors += IsBuilderFailure(l.text, l.level);
                warnings += l.level == blWarning;
                last = l.text;
            }
            writes += l.kind == BuilderLine::Progress && l.session == QLatin1String("write");
        }
        EXPECT_EQ(errors, e.errors);
        EXPECT_EQ(warnings, e.warnings);
        EXPECT_EQ(writes, e.writes);
        EXPECT_EQ(last, QString::fromUtf8(e.lastLog));
    }
}

TEST(BuilderOutput, WhichLogMessagesEndTheRun)
{
    EXPECT_TRUE(IsBuilderFailure(QStringLiteral("could not stat() file"), blError));
    EXPECT_TRUE(IsBuilderFailure(QStringLiteral("x"), blAssertion));
    EXPECT_FALSE(IsBuilderFailure(QStringLiteral("failed to create VCD object"), blError));
    EXPECT_TRUE(IsBuilderFailure(QStringLiteral("failed to create VCD object."), blError));
    EXPECT_FALSE(IsBuilderFailure(QStringLiteral("anything"), blWarning));
}

TEST(DiscNames, IsoLevelOne)
{
    struct Case {
        const char *name;
        bool folder, valid;
    };
    const Case cases[] = {
        {"photos", true, true},   {"Album_0", true, true},   {"Album_99", true, true},  {"Album_100", true, false},
        {"A_100", true, true},    {"P_12.jpg", false, true}, {"P_1", false, true},      {"P_1.jpeg", false, false},
        {"P_1.", false, false},   {"P 1.jpg", false, false}, {"P-1.jpg", false, false}, {"照片.jpg", false, false},
        {"", true, false},        {"a.b", true, false},      {"ABCDEFGH.TIF", false, true}, {"a.b.c", false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsIsoLevel1Name(QString::fromUtf8(c.name), c.folder), c.valid) << c.name;
}

TEST(DiscDescriptionCheck, FindsWhatTheBuilderWouldRefuse)
{
    const QString menu = QStringLiteral("/w/vst_menu_0.mpg"), movie = QStringLiteral("/w/vst_movie_0.mpg");
    EXPECT_EQ(ValidateDisc(smallDisc(menu, movie)), QString());

    struct Case {
        const char *what;
        std::function<void(DiscDescription &)> breakIt;
        const char *needle;
    };
    const Case cases[] = {
        {"duplicate id", [](DiscDescription &d) { d.Segments.push_back({QStringLiteral("movie-000"), QStringLiteral("/x")}); },
         "used twice"},
        {"dangling link", [](DiscDescription &d) { d.PlayLists[0].Next = QStringLiteral("selection-009"); }, "selection-009"},
        {"play a list", [](DiscDescription &d) { d.PlayLists[0].PlayItems = {QStringLiteral("selection-000")}; },
         "no item of the disc"},
        {"choose an item", [](DiscDescription &d) { d.Selections[0].Selects = {QStringLiteral("movie-000")}; },
         "no selection or play list"},
        {"empty play list", [](DiscDescription &d) { d.PlayLists[0].PlayItems.clear(); }, "plays nothing"},
        {"id with blank", [](DiscDescription &d) { d.Segments[0].Id = QStringLiteral("menu 0"); }, "not a valid identifier"},
        {"id with digit first", [](DiscDescription &d) { d.PlayLists[0].Id = QStringLiteral("0list"); },
         "not a valid identifier"},
        {"no moving track", [](DiscDescription &d) {
             d.Sequences.clear();
             d.PlayLists[0].PlayItems = {QStringLiteral("menu-000")};
         }, "at least one track"},
        {"volume id", [](DiscDescription &d) { d.VolumeId = QStringLiteral("my disc"); }, "volume identifier"},
        {"long volume id", [](DiscDescription &d) { d.VolumeId = QString(33, QLatin1Char('A')); }, "volume identifier"},
        {"long album id", [](DiscDescription &d) { d.AlbumId = QString(17, QLatin1Char('A')); }, "album identifier"},
        {"control character", [](DiscDescription &d) { d.Sequences[0].Source = QStringLiteral("/w/a\nb.mpg"); },
         "no usable file path"},
        {"folder 100", [](DiscDescription &d) {
             d.Folders = {{QStringLiteral("photos"), {{QStringLiteral("Album_100"), {}, {}}}, {}}};
         }, "Album_100"},
        {"reserved root", [](DiscDescription &d) { d.Folders = {{QStringLiteral("segment"), {}, {}}}; }, "kept for"},
        {"same file twice", [](DiscDescription &d) {
             d.Folders = {{QStringLiteral("photos"), {}, {{QStringLiteral("P_0.jpg"), QStringLiteral("/a")},
                                                          {QStringLiteral("p_0.JPG"), QStringLiteral("/b")}}}};
         }, "twice"},
        {"disc type", [](DiscDescription &d) { d.DiscType = 2; }, "disc type"},
    };
    for (const Case &c : cases) {
        DiscDescription d = smallDisc(menu, movie);
        c.breakIt(d);
        const QString problem = ValidateDisc(d);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.needle))) << c.what << ": " << problem.toStdString();
    }
}

TEST(DiscDescriptionXml, EscapedAndInTheBuildersOrder)
{
    const QString odd = QStringLiteral("/tmp/相册 \"A\" & <B> 'c'/vst_movie_0.mpg");
    DiscDescription d = smallDisc(QStringLiteral("/w/menu.mpg"), odd);
    d.DiscType = kDiscTypeSvcd;
    d.Folders = {{QStringLiteral("photos"), {{QStringLiteral("Album_0"), {}, {{QStringLiteral("P_0.jpg"), odd}}}}, {}}};
    const QByteArray xml = DiscDescriptionXml(d);
    EXPECT_TRUE(xml.contains("<!DOCTYPE videocd PUBLIC \"-//GNU//DTD VideoCD//EN\""));

    QXmlStreamReader r(xml);
    QStringList order, sources;
    QString videocdClass, firstChild;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = r.name().toString();
        if (name == QLatin1String("videocd")) {
            videocdClass = r.attributes().value(QStringLiteral("class")).toString();
            EXPECT_EQ(r.namespaceUri().toString(), QStringLiteral("http://www.gnu.org/software/vcdimager/1.0/"));
        }
        if (QStringList{QStringLiteral("option"), QStringLiteral("info"), QStringLiteral("pvd"), QStringLiteral("filesystem"),
                        QStringLiteral("segment-items"), QStringLiteral("sequence-items"), QStringLiteral("pbc")}
                .contains(name))
            order << name;
        if (r.attributes().hasAttribute(QStringLiteral("src")))
            sources << r.attributes().value(QStringLiteral("src")).toString();
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(videocdClass, QStringLiteral("svcd"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("option"), QStringLiteral("info"), QStringLiteral("pvd"),
                                  QStringLiteral("filesystem"), QStringLiteral("segment-items"),
                                  QStringLiteral("sequence-items"), QStringLiteral("pbc")}));
    EXPECT_EQ(sources, (QStringList{odd, QStringLiteral("/w/menu.mpg"), odd}));
    // The entry point at time 0 is the default entry, not an <entry> that would add a second one.
    EXPECT_TRUE(xml.contains("<default-entry id=\"entry-000\"/>"));
    EXPECT_FALSE(xml.contains("<entry"));
}

TEST(ImageBuilder, CueFileBesideTheImage)
{
    EXPECT_EQ(TMPG2VCD::CueFileFor(QStringLiteral("/a/disc.bin")), QStringLiteral("/a/disc.cue"));
    EXPECT_EQ(TMPG2VCD::CueFileFor(QStringLiteral("/a/disc.BIN")), QStringLiteral("/a/disc.cue"));
    EXPECT_EQ(TMPG2VCD::CueFileFor(QStringLiteral("/a/disc")), QStringLiteral("/a/disc.cue"));
}

TEST(ImageBuilder, RefusesToStartOnBadInput)
{
    QTemporaryDir dir, sources;
    const DiscDescription d = smallDiscIn(sources.path());
    struct Case {
        QString bin;
        QString program;
        const char *needle;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("a\"b.bin")), {}, "cannot be the name"},
        {dir.filePath(QStringLiteral("x.cue")), {}, "its own cue"},
        {dir.filePath(QStringLiteral("missing/x.bin")), {}, "does not exist"},
        {dir.filePath(QStringLiteral("x.bin")), QStringLiteral("no-such-vcd-builder"), "not installed"},
    };
    for (const Case &c : cases) {
        const BuildRun run = RunBuilder(d, c.bin, c.program);
        EXPECT_TRUE(run.started.isFailed());
        EXPECT_TRUE(run.started.message.contains(QString::fromUtf8(c.needle))) << run.started.message.toStdString();
        EXPECT_EQ(run.finishedCount, 0);
    }
    DiscDescription broken = d;
    broken.Sequences.clear();
    EXPECT_TRUE(RunBuilder(broken, dir.filePath(QStringLiteral("x.bin"))).started.isFailed());
    DiscDescription missing = d;
    missing.Folders = {{QStringLiteral("photos"), {}, {{QStringLiteral("P_0.jpg"), sources.filePath(QStringLiteral("gone.jpg"))}}}};
    const BuildRun run = RunBuilder(missing, dir.filePath(QStringLiteral("x.bin")));
    EXPECT_TRUE(run.started.message.contains(QStringLiteral("gone.jpg"))) << run.started.message.toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// Builders that fail without saying so in an error line still end as failures, with a message.
TEST(ImageBuilder, FailuresWithoutAnErrorLine)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("disc.bin"));
    ASSERT_TRUE(writeFile(bin, "old image"));
    QTemporaryDir sources;
    const DiscDescription d = smallDiscIn(sources.path());
    struct Case {
        const char *script;
        const char *needle;
    };
    const Case cases[] = {
        {"cat \"$FIXTURE\"; exit 1", "error while parsing file"},
        {"echo '<progress operation=\"write\" position=\"10\" size=\"100\" />'; kill -SEGV $$", "stopped unexpectedly"},
        {"echo '<log level=\"information\">finished ok</log>'; exit 0", "wrote no image"},
        {"echo '<log level=\"error\">failed to create VCD object</log>'; exit 2", "status 2"},
        // Messages name the real files, not the builder's links to them.
        {R"(printf '%s\n' "<log level=\"error\">could not stat() file \`sources/0': gone</log>"; exit 1)",
         "/menu 菜单.mpg': gone"},
    };
    qputenv("FIXTURE", QFile::encodeName(dataFile("vcdxbuild-invalid-description.txt")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        const BuildRun run = RunBuilder(d, bin, writeScript(dir.path(), QString::fromUtf8(c.script)));
        ASSERT_TRUE(run.started.ok());
        EXPECT_EQ(run.finishedCount, 1);
        EXPECT_TRUE(run.result.isFailed());
        EXPECT_TRUE(run.result.message.contains(QString::fromUtf8(c.needle))) << run.result.message.toStdString();
        ASSERT_FALSE(run.levels.isEmpty());
        EXPECT_EQ(run.levels.last(), blError);
        EXPECT_TRUE(IsBuilderFailure(run.logs.last(), run.levels.last()));
        EXPECT_FALSE(run.writeProgress.contains(100));
        EXPECT_EQ(readFile(bin), QByteArray("old image"));
    }
    qunsetenv("FIXTURE");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("disc.bin"), QStringLiteral("fake-builder")}));
}

// The builder may go on after an error line; the run ends there, with that message.
TEST(ImageBuilder, AnErrorLineEndsTheRun)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("disc.bin"));
    ASSERT_TRUE(writeFile(bin, "old image"));
    QTemporaryDir sources;
    QElapsedTimer clock;
    clock.start();
    const BuildRun run = RunBuilder(smallDiscIn(sources.path()), bin, writeScript(dir.path(), QStringLiteral(
        "echo partial > disc.bin\n"
        "echo '<log level=\"error\">bad item</log>'\n"
        "echo '<log level=\"error\">worse item</log>'\n"
        "exec sleep 30")));
    EXPECT_LT(clock.elapsed(), 10000);
    ASSERT_TRUE(run.started.ok());
    EXPECT_TRUE(run.result.isFailed());
    EXPECT_EQ(run.result.message, QStringLiteral("bad item"));
    ASSERT_FALSE(run.logs.isEmpty());
    EXPECT_EQ(run.logs.first(), QStringLiteral("bad item"));
    EXPECT_EQ(readFile(bin), QByteArray("old image"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("disc.bin"), QStringLiteral("fake-builder")}));
}

TEST(ImageBuilder, CancelLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("disc.bin"));
    ASSERT_TRUE(writeFile(bin, "old image"));
    const QString fake = writeScript(dir.path(), QStringLiteral(
        "echo partial > disc.bin\n"
        "echo '<progress operation=\"write\" position=\"10\" size=\"100\" />'\n"
        "sleep 30"));
    TMPG2VCD builder;
    builder.setProgram(fake);
    QTemporaryDir sources;
    ASSERT_TRUE(builder.DescribeDisc(smallDiscIn(sources.path())).ok());
    bool writing = false;
    builder.OnProgress = [&](int, const QString &) { writing = true; };
    builder.cancelRequested = [&] { return writing; };
    QElapsedTimer clock;
    clock.start();
    const ToolResult result = builder.BuildImage(bin);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(writing);
    EXPECT_TRUE(result.isCancelled());
    EXPECT_EQ(readFile(bin), QByteArray("old image"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("disc.bin"), QStringLiteral("fake-builder")}));
}
