// vistrola-make effects: the raw mask file and the contact sheet.

#include "common/testutil.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola::test;

TEST(CliEffects, MaskIsABinaryPgmOfTheDriversMaskSize)
{
    QTemporaryDir dir;
    const QString pgm = dir.filePath(QStringLiteral("m.pgm"));
    RunResult r = runMake({QStringLiteral("effects"), QStringLiteral("--mask"), QStringLiteral("21"), QStringLiteral("--percent"),
                           QStringLiteral("50"), QStringLiteral("--size"), QStringLiteral("8x6"), QStringLiteral("--out"), pgm});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QByteArray want("P5\n9 7\n255\n");
    want.append(QByteArray(63, char(128)));
    EXPECT_EQ(readFile(pgm), want);

    // Two tiles per side on 704 x 576: the mask is 353 x 289; #25 at 50 % fills rows 0..144.
    r = runMake({QStringLiteral("effects"), QStringLiteral("--mask"), QStringLiteral("25"), QStringLiteral("--percent"),
                 QStringLiteral("50"), QStringLiteral("--size"), QStringLiteral("704x576"), QStringLiteral("--tiles"),
                 QStringLiteral("2"), QStringLiteral("--out"), pgm});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray bytes = readFile(pgm);
    const QByteArray header("P5\n353 289\n255\n");
    ASSERT_EQ(bytes.size(), header.size() + 353 * 289);
    EXPECT_TRUE(bytes.startsWith(header));
    EXPECT_EQ(quint8(bytes[header.size() + 353 * 144]), 128);
    EXPECT_EQ(quint8(bytes[header.size() + 353 * 145]), 0);
}

TEST(CliEffects, BadArgumentsAreOneLineErrors)
{
    QTemporaryDir dir;
    const QString pgm = dir.filePath(QStringLiteral("m.pgm"));
    const QList<QStringList> cases = {
        {QStringLiteral("--mask"), QStringLiteral("55"), QStringLiteral("--percent"), QStringLiteral("5"), QStringLiteral("--size"), QStringLiteral("8x8"), QStringLiteral("--out"), pgm},
        {QStringLiteral("--mask"), QStringLiteral("5"), QStringLiteral("--percent"), QStringLiteral("101"), QStringLiteral("--size"), QStringLiteral("8x8"), QStringLiteral("--out"), pgm},
        {QStringLiteral("--mask"), QStringLiteral("5"), QStringLiteral("--percent"), QStringLiteral("5"), QStringLiteral("--out"), pgm},
        {QStringLiteral("--mask"), QStringLiteral("5"), QStringLiteral("--percent"), QStringLiteral("5"), QStringLiteral("--size"), QStringLiteral("0x8"), QStringLiteral("--out"), pgm},
        {QStringLiteral("--size"), QStringLiteral("big"), QStringLiteral("--out"), pgm},
        {QStringLiteral("--tiles"), QStringLiteral("21"), QStringLiteral("--out"), pgm},
        {QStringLiteral("--mask"), QStringLiteral("5")},
    };
    for (QStringList args : cases) {
        args.prepend(QStringLiteral("effects"));
        const RunResult r = runMake(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("vistrola-make effects: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pgm));
}

TEST(CliEffects, ContactSheetHasARowPerTransitionThatMoves)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("sheet.png"));
    const RunResult r = runMake({QStringLiteral("effects"), QStringLiteral("--out"), png, QStringLiteral("--size"),
                                 QStringLiteral("40x30"), QStringLiteral("--seed"), QStringLiteral("1")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage sheet(png);
    ASSERT_FALSE(sheet.isNull());
    // Layout: a 300-pixel label column, five frames with 6-pixel gaps, a 28-pixel header.
    const int w = 40, h = 30, gap = 6, label = 300, header = 28;
    ASSERT_EQ(sheet.width(), label + 5 * (w + gap) + gap);
    ASSERT_EQ(sheet.height(), header + 56 * (h + gap) + gap);
    auto cell = [&](int row, int column) { return sheet.copy(label + column * (w + gap), header + row * (h + gap), w, h); };
    const QImage first = cell(2, 0), last = cell(2, 4);
    EXPECT_NE(first, last);
    for (int row = 0; row < 56; ++row) {
        EXPECT_EQ(cell(row, 4), last) << "row " << row << " does not end on the second picture";
        if (row != 1) { // the bitmap animation is a cross-fade that is complete at 50 %
            EXPECT_NE(cell(row, 2), last) << "row " << row << " is already done at 50 %";
        }
        if (row != 36 && row != 39 && row != 42 && row != 54) { // these mark a few points at 0 %
            EXPECT_EQ(cell(row, 0), first) << "row " << row << " does not start on the first picture";
        }
    }
}
