// vistrola-make effects: diagnostics of the transition engine.
//   effects --out sheet.png [--size WxH] [--tiles N] [--seed S]
//       a contact sheet: one row per entry of the transition list (56), each showing the frames
//       at 0, 25, 50, 75 and 100 % between two sample pictures drawn here.
//   effects --mask INDEX --percent P --size WxH --out mask.pgm [--tiles N]
//       the raw mask effect INDEX (1..54) draws at P % for a picture of W x H split into N x N
//       tiles, as a binary PGM of the mask's own size.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/terminalprogress.h"
#include "fx/fx_ani.h"
#include "fx/fx_effect.h"
#include "fx/fx_random.h"
#include "model/project.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <vector>

namespace vistrola::cli {

namespace {

// The command's name, used both for its command line and for the messages of fail().
constexpr const char *kCmd = "effects";

// Accepts "WxH" with x, X or × between the numbers and spaces around them: " 352 x 288 " gives 352
// by 288. Each side has at most six digits, so toInt cannot overflow, and must then be in
// 1..maxSide; "0x10" fails the range check. size is set only on success.
bool parseSize(const QString &text, int maxSide, QSize &size, QString &error)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,6})\\s*[xX×]\\s*(\\d{1,6})\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        error = QCoreApplication::translate("Cli", "--size must look like 352x288, not '%1'").arg(text);
        return false;
    }
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    if (w < 1 || h < 1 || w > maxSide || h > maxSide) {
        error = QCoreApplication::translate("Cli", "--size sides must be 1..%1, got %2x%3").arg(maxSide).arg(w).arg(h);
        return false;
    }
    size = QSize(w, h);
    return true;
}

// The text is trimmed before conversion, so " 5 " is read as 5. The error message quotes the text
// as it was given, and value may be left out of range when false is returned.
bool parseInt(const QString &text, const char *option, int lo, int hi, int &value, QString &error)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    if (!ok || value < lo || value > hi) {
        error = QCoreApplication::translate("Cli", "%1 must be a whole number %2..%3, not '%4'").arg(QLatin1String(option)).arg(lo).arg(hi).arg(text);
        return false;
    }
    return true;
}

// If the named font family is absent, Qt's font matching substitutes another one, so the labels
// are drawn either way.
QFont labelFont(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("WenQuanYi Zen Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The "from" sample: a cool landscape (sky, sun, hills) with a large "A".
QImage samplePicture1(QSize size)
{
    // Every position and size is a fraction of the picture's size, so the drawing scales with
    // --size: at 176x144 the sun sits at (137.28, 36) with a radius of 15.84.
    QImage img(size, QImage::Format_RGB32);
    const qreal w = size.width(), h = size.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(20, 60, 150));
    sky.setColorAt(1, QColor(150, 200, 240));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(QPointF(w * 0.78, h * 0.25), w * 0.09, w * 0.09);
    p.setBrush(QColor(40, 130, 60));
    // The hills reach past the left, right and bottom edges; only their upper arcs show.
    p.drawEllipse(QRectF(-w * 0.3, h * 0.62, w * 1.0, h * 0.8));
    p.setBrush(QColor(30, 100, 45));
    p.drawEllipse(QRectF(w * 0.35, h * 0.7, w * 0.9, h * 0.7));
    // The pen is at least one pixel wide, so the fence posts still show at very small sizes.
    p.setPen(QPen(QColor(255, 255, 255), std::max(1.0, h * 0.01)));
    for (int i = 0; i < 6; ++i) // a fence of posts
        p.drawLine(QPointF(w * (0.08 + i * 0.05), h * 0.72), QPointF(w * (0.08 + i * 0.05), h * 0.86));
    // The letter's height is 45 % of the picture, at least 8 px: 64 px for a height of 144.
    QFont f = labelFont(std::max(8, int(h * 0.45)), true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(0, 0, w * 0.6, h * 0.75), Qt::AlignCenter, QStringLiteral("A"));
    return img;
}

// The "to" sample: a warm diagonal gradient with rings, a star and a large "B".
QImage samplePicture2(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    const qreal w = size.width(), h = size.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient warm(0, 0, w, h);
    warm.setColorAt(0, QColor(250, 170, 40));
    warm.setColorAt(1, QColor(150, 30, 90));
    p.fillRect(img.rect(), warm);
    const QPointF c(w * 0.3, h * 0.62);
    // The rings go from the largest (radius 0.35h) to the smallest, each covering the middle of
    // the one before, with alternating colours, so they show as bands.
    for (int i = 5; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(255, 245, 220) : QColor(200, 40, 40));
        p.drawEllipse(c, h * 0.07 * i, h * 0.07 * i);
    }
    QPainterPath star;
    const QPointF sc(w * 0.75, h * 0.3);
    // Ten points alternate between an outer radius of 0.17h and an inner one of 0.07h, 36° apart
    // and starting straight up at −π/2, which gives a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 ? 0.07 : 0.17) * h;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(sc.x() + r * std::cos(a), sc.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setBrush(QColor(255, 255, 120));
    p.setPen(QPen(QColor(90, 20, 60), std::max(1.0, h * 0.01)));
    p.drawPath(star);
    p.setFont(labelFont(std::max(8, int(h * 0.45)), true));
    p.setPen(QColor(40, 10, 60));
    p.drawText(QRectF(w * 0.45, h * 0.35, w * 0.55, h * 0.65), Qt::AlignCenter, QStringLiteral("B"));
    return img;
}

// Writing goes through QSaveFile, so an existing file at path is replaced only when commit
// succeeds. Failing to open, encode or commit gives the same message with the file's error text.
bool saveImage(const QImage &image, const QString &path, const char *format, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format) || !file.commit()) {
        error = QCoreApplication::translate("Cli", "cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Sizes the mask from the picture's size and tile count, fills a zeroed buffer with effect index
// at percent, and writes it as a binary PGM: the header "P5\nW H\n255\n", then one byte per mask
// pixel, row after row. The caller has already checked index and percent.
int runMask(int index, int percent, const QString &outPath, QSize size, int tiles)
{
    const TkfxMaskGeometry g = MaskGeometryFor(size.width(), size.height(), tiles);
    std::vector<std::uint8_t> mask(std::size_t(g.MaskWidth) * std::size_t(g.MaskHeight), 0);
    // percent is at most 100 after the caller's check, so the cast to a byte keeps its value.
    EffectProc(index)(mask.data(), g.MaskWidth, g.MaskHeight, std::uint8_t(percent));

    QByteArray pgm = QStringLiteral("P5\n%1 %2\n255\n").arg(g.MaskWidth).arg(g.MaskHeight).toLatin1();
    pgm.append(reinterpret_cast<const char *>(mask.data()), qsizetype(mask.size()));
    QSaveFile file(outPath);
    // A short write counts as a failure, like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(pgm) != pgm.size() || !file.commit())
        return fail(kCmd, QCoreApplication::translate("Cli", "cannot write %1: %2").arg(outPath, file.errorString()));
    out() << QCoreApplication::translate("Cli", "#%1 %2 at %3 %: mask %4 x %5 -> %6")
                 .arg(index)
                 .arg(TransitionDisplayName(EffectName(index)).trimmed())
                 .arg(percent)
                 .arg(g.MaskWidth)
                 .arg(g.MaskHeight)
                 .arg(outPath)
          << Qt::endl;
    return 0;
}

// Draws a header row of percentages, then one row per transition name with a label and up to five
// rendered frames, and saves the sheet as PNG only after every row is done.
int runSheet(const QString &outPath, QSize size, int tiles)
{
    const QImage picture1 = samplePicture1(size), picture2 = samplePicture2(size);
    const int percents[] = {0, 25, 50, 75, 100};
    const int gap = 6, labelWidth = 300, header = 28;
    const int rowHeight = size.height() + gap;
    const QStringList names = TransitionNames();
    // Width is the label column, plus five frames each followed by a gap, plus one more gap. With
    // 176x144 frames and 56 names the sheet is 300 + 5·182 + 6 = 1216 by 28 + 56·150 + 6 = 8434
    // pixels.
    QImage sheet(labelWidth + 5 * (size.width() + gap) + gap, header + int(names.size()) * rowHeight + gap,
                 QImage::Format_RGB32);
    sheet.setDotsPerMeterX(3780); // 96 dots per inch
    sheet.setDotsPerMeterY(3780);
    sheet.fill(QColor(235, 235, 235));
    QPainter painter(&sheet);
    painter.setFont(labelFont(14, true));
    painter.setPen(Qt::black);
    for (int c = 0; c < 5; ++c)
        painter.drawText(QRect(labelWidth + c * (size.width() + gap), 0, size.width(), header), Qt::AlignCenter,
                         QStringLiteral("%1 %").arg(percents[c]));

    installInterruptHandler();
    TerminalProgress progress;
    progress.setStatus(QCoreApplication::translate("Cli", "rendering %1 transitions").arg(names.size()));
    // The bar counts rows: begin with the number of names, and advance once per finished row.
    progress.begin(names.size());
    TkfxAnimation ani;
    ani.SetTileCount(tiles);
    for (int row = 0; row < names.size(); ++row) {
        // Cancellation is checked before each row. It returns kExitCancelled before the save, so
        // no partial sheet is written.
        if (progress.isCancelled()) {
            progress.end();
            fail(kCmd, QCoreApplication::translate("Cli", "cancelled; nothing written"));
            return kExitCancelled;
        }
        // Each row assigns its own pair of bitmaps from the two sample pictures.
        TkfxBitmap from, to;
        from.Assign(picture1);
        to.Assign(picture2);
        ani.SetEffect(names[row]);
        ani.SetStartFrame(&from);
        ani.SetEndFrame(&to);
        std::vector<QImage> frames;
        // The callback collects every frame the animation reports, in order; the loop below draws
        // at most the first five.
        ani.OnAfterNewFrame = [&](TkfxBitmap &frame, bool &) { frames.push_back(frame.ToImage()); };
        ani.RenderPercents({0, 25, 50, 75, 100});

        const int y = header + row * rowHeight;
        painter.setPen(Qt::black);
        painter.setFont(labelFont(14, true));
        // Rows 0 and 1 show only their number. From row 2 on, the label adds "#" and row − 1, so
        // row 2 reads "2  #1" and 56 rows end at #54, the same range --mask takes.
        QString label = row < 2 ? QStringLiteral("%1").arg(row) : QStringLiteral("%1  #%2").arg(row).arg(row - 1);
        painter.drawText(QRect(gap, y, labelWidth - 2 * gap, size.height() / 2), Qt::AlignLeft | Qt::AlignBottom, label);
        // The names in the user's language; the random row also names the effect it drew.
        QString name = TransitionDisplayName(names[row]);
        // Row 0 also names the effect the animation last used, which shows what was drawn for that
        // row.
        if (row == 0)
            name += QStringLiteral(" → ") + TransitionDisplayName(ani.LastEffectName());
        painter.setFont(labelFont(16));
        painter.drawText(QRect(gap, y + size.height() / 2, labelWidth - 2 * gap, size.height() / 2), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("“%1”").arg(name));
        // If fewer than five frames came back, the missing cells keep the sheet's grey background.
        for (int c = 0; c < int(frames.size()) && c < 5; ++c)
            painter.drawImage(labelWidth + c * (size.width() + gap), y, frames[std::size_t(c)]);
        progress.advance();
    }
    progress.end();
    painter.end();
    QString error;
    // The sheet is saved only after the painter has ended, and only when all rows were rendered.
    if (!saveImage(sheet, outPath, "PNG", error))
        return fail(kCmd, error);
    out() << QCoreApplication::translate("Cli", "%1 rows, frames of %2 x %3, %4 tile(s) per side -> %5")
                 .arg(names.size())
                 .arg(size.width())
                 .arg(size.height())
                 .arg(tiles)
                 .arg(outPath)
          << Qt::endl;
    return 0;
}

// Checks every option first, then runs either the mask mode (--mask) or the contact-sheet mode,
// with the seed set beforehand when one is given.
int runEffects(const QStringList &args)
{
    CommandLine cl(kCmd, QStringLiteral("[options] --out FILE"),
                   QCoreApplication::translate("Cli", "Transition engine diagnostics: a contact sheet of every transition (one row per entry of "
                                  "the transition list, frames at 0, 25, 50, 75 and 100 %), or with --mask the raw mask "
                                  "of one effect as a binary PGM."));
    const QCommandLineOption outOpt(QStringLiteral("out"), QCoreApplication::translate("Cli", "PNG sheet, or PGM mask with --mask (required)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"),
                                     QCoreApplication::translate("Cli", "Frame size of the sheet (default: 176x144, at most 360x360), or of the "
                                                    "picture the mask is for (required with --mask)."),
                                     QStringLiteral("WxH"));
    const QCommandLineOption tilesOpt(QStringLiteral("tiles"), QCoreApplication::translate("Cli", "Tiles per side, 1..20."), QStringLiteral("N"),
                                      QStringLiteral("1"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"),
                                     QCoreApplication::translate("Cli", "Seed of the random generator (default: the clock)."),
                                     QStringLiteral("S"));
    const QCommandLineOption maskOpt(QStringLiteral("mask"), QCoreApplication::translate("Cli", "Write the mask of effect INDEX (1..54)."),
                                     QStringLiteral("INDEX"));
    const QCommandLineOption percentOpt(QStringLiteral("percent"), QCoreApplication::translate("Cli", "Completion 0..100 (required with --mask)."),
                                        QStringLiteral("P"));
    cl.addOptions({&outOpt, &sizeOpt, &tilesOpt, &seedOpt, &maskOpt, &percentOpt});
    cl.addExample(QStringLiteral("vistrola-make effects --out sheet.png --seed 1"),
                  QCoreApplication::translate("Cli", "every transition at a glance, the random ones repeatable"));
    cl.addExample(QStringLiteral("vistrola-make effects --mask 12 --percent 50 --size 352x288 --out mask.pgm"));
    if (const int status = cl.parse(args, 0, 0); status != kGoOn)
        return status;
    if (!cl.isSet(outOpt))
        return cl.usageError(QCoreApplication::translate("Cli", "--out FILE is required"));
    // The path is made absolute so that the folder check below tests the folder it will actually
    // be written to.
    const QString outPath = QFileInfo(cl.value(outOpt)).absoluteFilePath();
    const bool maskMode = cl.isSet(maskOpt);

    QString error;
    int tiles = 1;
    // --tiles defaults to "1", so without it this check passes with a single tile.
    if (!parseInt(cl.value(tilesOpt), "--tiles", 1, 20, tiles, error))
        return cl.usageError(error);
    // 176x144 is used only by the sheet when --size is absent; mask mode requires --size. An
    // explicit size may be up to 360 per side for the sheet and up to 8192 for a mask.
    QSize size(176, 144);
    if (maskMode && !cl.isSet(sizeOpt))
        return cl.usageError(QCoreApplication::translate("Cli", "--size WxH is required with --mask"));
    if (cl.isSet(sizeOpt) && !parseSize(cl.value(sizeOpt), maskMode ? 8192 : 360, size, error))
        return cl.usageError(error);
    int index = 0, percent = 0;
    if (maskMode) {
        // The index must fall within 1..kfxEffectCount, and --percent is required only in mask
        // mode.
        if (!parseInt(cl.value(maskOpt), "--mask", 1, kfxEffectCount, index, error))
            return cl.usageError(error);
        if (!cl.isSet(percentOpt))
            return cl.usageError(QCoreApplication::translate("Cli", "--percent P is required with --mask"));
        if (!parseInt(cl.value(percentOpt), "--percent", 0, 100, percent, error))
            return cl.usageError(error);
    }
    if (cl.isSet(seedOpt)) {
        bool ok = false;
        const qulonglong seed = cl.value(seedOpt).toULongLong(&ok);
        // Seeds above 32 bits are rejected rather than truncated, so the given value is exactly
        // the one passed to FxSetRandSeed.
        if (!ok || seed > 0xFFFFFFFFull)
            return cl.usageError(QCoreApplication::translate("Cli", "--seed must be a whole number 0..4294967295"));
        // The seed is set before either mode runs, so the random row of the sheet repeats for the
        // same seed.
        FxSetRandSeed(std::uint32_t(seed));
    }
    // The folder check comes last, after every option has passed and before any rendering starts.
    if (!QFileInfo(outPath).absoluteDir().exists())
        return cl.failure(QCoreApplication::translate("Cli", "folder of %1 does not exist").arg(outPath));
    return maskMode ? runMask(index, percent, outPath, size, tiles) : runSheet(outPath, size, tiles);
}

} // namespace

VISTROLA_CLI_COMMAND("effects", QT_TRANSLATE_NOOP("Command", "transition contact sheet or one effect's raw mask"), runEffects);

} // namespace vistrola::cli
