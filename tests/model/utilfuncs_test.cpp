#include "common/testutil.h"
#include "model/font.h"
#include "model/settings.h"
#include "model/shellintegration.h"
#include "model/utilfuncs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace vistrola;

TEST(UtilFuncs, TimeText)
{
    const struct { std::int64_t s; const char *t; } cases[] = {
        {0, "00:00:00"},  {59, "00:00:59"},   {60, "00:01:00"},     {3600, "01:00:00"},
        {3725, "01:02:05"}, {36000, "10:00:00"}, {360000, "100:00:00"}, {359999, "99:59:59"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeText(c.s), QString::fromLatin1(c.t)) << c.s;
}

TEST(UtilFuncs, FontStyleCodes)
{
    const struct { unsigned style; int code; } toCode[] = {
        {0, 1}, {fsBold, 2}, {fsItalic, 3}, {fsBold | fsItalic, 4}, {fsUnderline, 1},
        {fsStrikeOut | fsBold, 2}, {fsUnderline | fsItalic | fsBold, 4},
    };
    for (const auto &c : toCode) {
        TFont f;
        f.Style = c.style;
        EXPECT_EQ(FontStyleToCode(f), c.code) << c.style;
    }
    const struct { unsigned before; int code; unsigned after; } fromCode[] = {
        {fsUnderline, 1, 0}, {0, 2, fsBold}, {0, 3, fsItalic}, {0, 4, fsBold | fsItalic},
        {fsItalic, 0, fsItalic}, {fsBold, 5, fsBold}, {fsUnderline, -1, fsUnderline},
    };
    for (const auto &c : fromCode) {
        TFont f;
        f.Style = c.before;
        CodeToFontStyle(f, c.code);
        EXPECT_EQ(f.Style, c.after) << c.code;
    }
}

TEST(UtilFuncs, PhotoFileSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.bin"));
    ASSERT_TRUE(test::writeFile(path, QByteArray(1234, 'x')));
    EXPECT_EQ(PhotoFileSize(path), 1234u);
    EXPECT_EQ(PhotoFileSize(dir.filePath(QStringLiteral("missing"))), ~std::uint64_t(0));
}

TEST(UtilFuncs, VersionHasThreeNumbers)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(VersionText()).hasMatch())
        << VersionText().toStdString();
}

TEST(Settings, UnwrittenValueIsEmptyAndWrittenValueReadsBack)
{
    EXPECT_EQ(ReadSetting(QStringLiteral("LastPhotosPath_3")), QString());
    WriteSetting(QStringLiteral("LastProjectPath"), QStringLiteral("/home/用户/方案/"));
    EXPECT_EQ(ReadSetting(QStringLiteral("LastProjectPath")), QStringLiteral("/home/用户/方案/"));
}

TEST(ShellIntegration, WritesMimePackageAndDesktopEntry)
{
    const QString program = QStringLiteral("/opt/my \"odd\" $dir/vistrola");
    ASSERT_TRUE(RegisterFileType(QStringLiteral(".vsa"), QStringLiteral("Vistrola Project"), program));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString mime = QString::fromUtf8(test::readFile(data + QStringLiteral("/mime/packages/vistrola-project.xml")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.vsa\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("application/x-vistrola-project")));
    const QString entry = QString::fromUtf8(test::readFile(data + QStringLiteral("/applications/vistrola.desktop")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"/opt/my \\\\\"odd\\\\\" \\\\$dir/vistrola\" %f"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=application/x-vistrola-project;")));
    // A second registration with the same program changes nothing and still succeeds.
    EXPECT_TRUE(RegisterFileType(QStringLiteral(".vsa"), QStringLiteral("Vistrola Project"), program));
}

// The installed program leaves the registration to its package only where the desktop reads the
// package's files: beside the program, and in one of the data folders.
TEST(ShellIntegration, InstalledFileTypeIsFoundBesideTheProgramInTheDesktopsDataFolders)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString share = prefix.path() + QStringLiteral("/share");
    const QString program = prefix.path() + QStringLiteral("/bin/vistrola");
    const QString entry = share + QStringLiteral("/applications/vistrola.desktop");
    const QString mime = share + QStringLiteral("/mime/packages/vistrola-project.xml");
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    struct Case {
        const char *what;
        bool entry, mime, shareRead;
        bool installed;
    } cases[] = {
        {"entry and type in a read folder", true, true, true, true},
        {"share folder not read by the desktop", true, true, false, false},
        {"no desktop entry", false, true, true, false},
        {"no MIME package", true, false, true, false},
    };
    for (const Case &c : cases) {
        QDir(share).removeRecursively();
        for (const auto &[wanted, path] : {std::pair{c.entry, entry}, std::pair{c.mime, mime}}) {
            if (wanted) {
                QDir().mkpath(QFileInfo(path).absolutePath());
                ASSERT_TRUE(test::writeFile(path, "x"));
            }
        }
        QDir().mkpath(prefix.path() + QStringLiteral("/bin"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(c.shareRead ? QStringLiteral("/usr/share:") + share + QStringLiteral("/")
                                                               : QStringLiteral("/usr/share")));
        EXPECT_EQ(FileTypeInstalledWith(program), c.installed) << c.what;
    }
    qputenv("XDG_DATA_DIRS", savedDirs);
}
