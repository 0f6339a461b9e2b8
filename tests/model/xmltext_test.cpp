#include "model/xmltext.h"

#include <gtest/gtest.h>

using namespace vistrola;

TEST(XmlText, KeepsWhatXmlHoldsAndDropsTheRest)
{
    const QString pair = QString::fromUcs4(U"\U0001F600"); // a surrogate pair, allowed
    const struct {
        QString text;
        QString clean;
    } cases[] = {
        {QStringLiteral("普通 text\t\n\r"), QStringLiteral("普通 text\t\n\r")},
        {QStringLiteral("a\x01" "b\x1F" "c\x7F"), QStringLiteral("abc\x7F")},
        {QString(QChar(0xFFFE)) + QChar(0xFFFF) + QStringLiteral("x") + QChar(0xFFFD), QStringLiteral("x") + QChar(0xFFFD)},
        {QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" and ") + QChar(0xDC00), QStringLiteral("lone  and ")},
        {pair + QChar(0xD83D), pair},
        {QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(XmlCleanText(c.text), c.clean);
        EXPECT_EQ(IsXmlSafeText(c.text), c.text == c.clean);
    }
    EXPECT_EQ(XmlVisibleText(QStringLiteral("a\x01" "b")), QStringLiteral("a\\u0001b"));
}

TEST(XmlText, UnsafePathsAreTakenOutInOrder)
{
    QStringList paths = {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b\x02.jpg"), QStringLiteral("/p/c.jpg"),
                         QStringLiteral("/p/\x1b[31m.jpg")};
    const QStringList unsafe = TakeXmlUnsafePaths(paths);
    EXPECT_EQ(paths, (QStringList{QStringLiteral("/p/a.jpg"), QStringLiteral("/p/c.jpg")}));
    EXPECT_EQ(unsafe, (QStringList{QStringLiteral("/p/b\x02.jpg"), QStringLiteral("/p/\x1b[31m.jpg")}));
    const QString message = UnsafePhotoPathsMessage(unsafe);
    EXPECT_TRUE(message.contains(QStringLiteral("/p/b\\u0002.jpg"))) << message.toStdString();
    EXPECT_TRUE(IsXmlSafeText(message)) << "the message shows the character, not the character itself";
}
