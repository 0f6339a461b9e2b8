// The catalogues are complete: every text in the code has a finished entry in each language, with
// the same placeholders as its source.

#include "common/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace vistrola {
namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Reads a .ts file in a single pass and keeps the last context name seen, so each message inherits
// the context it sits in. A file that cannot be opened yields an empty list, which the size check
// in the test then reports.
std::vector<Entry> readCatalogue(const QString &path)
{
    // Entries whose translation type is vanished or obsolete are never added, so they are neither
    // counted as unfinished nor checked for placeholders.
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entry = Entry{context, {}, {}, false};
        else if (xml.name() == QLatin1String("source"))
            entry.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The type attribute must be read before readElementText, because reading the text
            // moves the reader past the start element that carries the attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            // Both type="unfinished" with text and no type with empty text count as unfinished;
            // only an untyped, non-empty translation is finished.
            entry.finished = type.isEmpty() && !entry.translation.isEmpty();
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                entries.push_back(entry);
        }
    }
    // A parse error is reported as a failure, but the entries read before it are still returned
    // and checked.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// Placeholders are collected as a multiset: counts matter and order does not, so "%1 of %2"
// matches a translation that puts %2 first, but a dropped or doubled %1 does not match.
std::multiset<QString> placeholders(const QString &text)
{
    // Only a single digit is matched, so %10 is read as %1 followed by a plain 0.
    static const QRegularExpression re(QStringLiteral("%L?\\d"));
    std::multiset<QString> found;
    for (const auto &m : re.globalMatch(text))
        found.insert(m.captured().remove(QLatin1Char('L')));
    return found;
}

// lupdate over the sources into copies of the catalogues: a text added to the code without a
// finished entry shows up unfinished, so this fails until the catalogues are brought up to date.
TEST(Catalogues, EveryTextIsTranslatedWithItsPlaceholders)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral(VISTROLA_LUPDATE));
    QTemporaryDir dir;
    const QString source = test::sourceDir();
    for (const char *language : {"zh_CN", "en"}) {
        SCOPED_TRACE(language);
        const QString name = QStringLiteral("vistrola_%1.ts").arg(QString::fromLatin1(language));
        const QString copy = dir.filePath(name);
        // The test works on a copy, so lupdate never rewrites the checked-in catalogue.
        ASSERT_TRUE(QFile::copy(source + QStringLiteral("/translations/") + name, copy));
        // Makes the copy writable by its owner so lupdate can write to it, even if the copy kept a
        // read-only mode.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(VISTROLA_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-source-language"), QStringLiteral("zh_CN"), QStringLiteral("-target-language"),
                       QString::fromLatin1(language), source + QStringLiteral("/src"), QStringLiteral("-ts"), copy});
        // The wait is limited to five minutes; a timeout counts as a failure.
        ASSERT_TRUE(lupdate.waitForFinished(300000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        const std::vector<Entry> entries = readCatalogue(copy);
        // Guards against an empty or unparsed catalogue, which would otherwise pass with zero
        // unfinished entries.
        EXPECT_GT(entries.size(), 100u);
        int unfinished = 0;
        for (const Entry &e : entries) {
            if (!e.finished) {
                // Only the first 20 unfinished entries are named one by one; the total is still
                // checked after the loop.
                if (++unfinished <= 20)
                    ADD_FAILURE() << "unfinished in " << name.toStdString() << ": [" << e.context.toStdString() << "] "
                                  << e.source.toStdString();
                continue;
            }
            // Placeholders are compared only for finished entries, since an unfinished translation
            // may still be empty.
            EXPECT_EQ(placeholders(e.source), placeholders(e.translation))
                << name.toStdString() << ": " << e.source.toStdString() << " -> " << e.translation.toStdString();
        }
        EXPECT_EQ(unfinished, 0) << "run scripts/translations-update and finish the entries of " << name.toStdString();
    }
}

} // namespace
} // namespace vistrola
