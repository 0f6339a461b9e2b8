#include "editor/editoperation.h"

#include "imaging/imageio.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace vistrola {

namespace {

// The context of this file's texts in the translation catalogues.
struct EditOperationText {
    Q_DECLARE_TR_FUNCTIONS(EditOperationText)
};

bool readInt(const QString &text, int &value)
{
    bool ok = false;
    value = QLocale::c().toInt(text.trimmed(), &ok);
    return ok;
}

bool readDouble(const QString &text, double &value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

QString number(double v)
{
    return QLocale::c().toString(v, 'g', 10);
}

struct OpSyntax {
    const char *name;
    EditOpKind kind;
    const char *syntax;
    const char *help;
};

const OpSyntax kSyntaxes[] = {
    {"rotate", EditOpKind::Rotate, "rotate:DEGREES", "turn clockwise; 90, 180 and 270 are exact, other angles leave black corners"},
    {"flip", EditOpKind::FlipHorizontal, "flip:horizontal|vertical", "mirror left-right or top-bottom (also flip:h, flip:v)"},
    {"negative", EditOpKind::Negative, "negative", "invert every colour"},
    {"crop", EditOpKind::Crop, "crop:LEFT,TOP,RIGHT,BOTTOM", "keep the columns LEFT..RIGHT-1 and rows TOP..BOTTOM-1"},
    {"sharpen", EditOpKind::Sharpen, "sharpen", "sharpen (3 x 3 unsharp mask)"},
    {"smooth", EditOpKind::Smooth, "smooth", "smooth (3 x 3 blur)"},
    {"brightness", EditOpKind::Brightness, "brightness:PERCENT", "add -100..100 percent of full scale (the editor's steps are 3 and -3)"},
    {"contrast", EditOpKind::Contrast, "contrast:up|down", "spread or narrow the tones around the middle grey"},
    {"edges", EditOpKind::EdgeDetection, "edges", "edge detection"},
    {"emboss", EditOpKind::Emboss, "emboss", "emboss"},
    {"gamma", EditOpKind::Gamma, "gamma:VALUE", "gamma correction, 0.1..7.0 (above 1 lightens)"},
    {"grey", EditOpKind::Grey, "grey", "convert to 256 greys (also gray)"},
    {"resize", EditOpKind::Resize, "resize:WIDTH,HEIGHT[,FILTER[,FORMAT]]",
     "nearest pixel, or FILTER triangle|hermite|bell|bspline|lanczos3|mitchell with an optional target FORMAT"},
    {"format", EditOpKind::FormatConversion, "format:FORMAT[,quantize][,dither]",
     "FORMAT bw|grey16|grey256|colour16|colour256|truecolour; quantize: a palette made for the picture; dither: Floyd-Steinberg"},
};

QString badArgs(const OpSyntax &syntax, const QString &why)
{
    return EditOperationText::tr("%1: %2 (use %3)").arg(QString::fromLatin1(syntax.name), why, QString::fromLatin1(syntax.syntax));
}

} // namespace

QString EditOperation::text() const
{
    switch (kind) {
    case EditOpKind::Rotate: return QStringLiteral("rotate:") + number(angle);
    case EditOpKind::FlipHorizontal: return QStringLiteral("flip:horizontal");
    case EditOpKind::FlipVertical: return QStringLiteral("flip:vertical");
    case EditOpKind::Negative: return QStringLiteral("negative");
    case EditOpKind::Crop: return QStringLiteral("crop:%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
    case EditOpKind::Sharpen: return QStringLiteral("sharpen");
    case EditOpKind::Smooth: return QStringLiteral("smooth");
    case EditOpKind::Brightness: return QStringLiteral("brightness:%1").arg(percent);
    case EditOpKind::Contrast: return increase ? QStringLiteral("contrast:up") : QStringLiteral("contrast:down");
    case EditOpKind::EdgeDetection: return QStringLiteral("edges");
    case EditOpKind::Emboss: return QStringLiteral("emboss");
    case EditOpKind::Gamma: return QStringLiteral("gamma:") + number(gamma);
    case EditOpKind::Grey: return QStringLiteral("grey");
    case EditOpKind::Resize: {
        QString t = QStringLiteral("resize:%1,%2").arg(resize.width).arg(resize.height);
        if (resize.interpolated) {
            t += QLatin1Char(',') + ResizeFilterKey(resize.filter);
            if (resize.destFormat)
                t += QLatin1Char(',') + PixelFormatKey(*resize.destFormat);
        }
        return t;
    }
    case EditOpKind::FormatConversion: {
        QString t = QStringLiteral("format:") + PixelFormatKey(format.format);
        if (format.quantize)
            t += QStringLiteral(",quantize");
        if (format.dither)
            t += QStringLiteral(",dither");
        return t;
    }
    }
    return {};
}

std::optional<EditOperation> ParseEditOperation(const QString &text, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<EditOperation> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    QString name = (colon < 0 ? text : text.left(colon)).trimmed().toLower();
    const QString argText = colon < 0 ? QString() : text.mid(colon + 1);
    const QStringList args = colon < 0 ? QStringList() : argText.split(QLatin1Char(','));
    if (name == QLatin1String("gray"))
        name = QStringLiteral("grey");
    const OpSyntax *found = nullptr;
    for (const OpSyntax &s : kSyntaxes) {
        if (name == QLatin1String(s.name))
            found = &s;
    }
    if (!found)
        return fail(EditOperationText::tr("unknown operation \"%1\" (--list names them)").arg(name));
    EditOperation op;
    op.kind = found->kind;
    const bool takesArgs = QByteArray(found->syntax).contains(':');
    if (!takesArgs) {
        if (colon >= 0)
            return fail(badArgs(*found, EditOperationText::tr("takes no arguments")));
        return op;
    }
    if (argText.trimmed().isEmpty())
        return fail(badArgs(*found, EditOperationText::tr("arguments missing")));
    switch (found->kind) {
    case EditOpKind::Rotate:
        if (args.size() != 1 || !readDouble(args[0], op.angle))
            return fail(badArgs(*found, EditOperationText::tr("\"%1\" is not a number of degrees").arg(argText)));
        break;
    case EditOpKind::FlipHorizontal: {
        const QString a = argText.trimmed().toLower();
        if (a == QLatin1String("horizontal") || a == QLatin1String("h"))
            op.kind = EditOpKind::FlipHorizontal;
        else if (a == QLatin1String("vertical") || a == QLatin1String("v"))
            op.kind = EditOpKind::FlipVertical;
        else
            return fail(badArgs(*found, EditOperationText::tr("\"%1\" is neither horizontal nor vertical").arg(argText)));
        break;
    }
    case EditOpKind::Crop:
        if (args.size() != 4 || !readInt(args[0], op.left) || !readInt(args[1], op.top) || !readInt(args[2], op.right)
            || !readInt(args[3], op.bottom))
            return fail(badArgs(*found, EditOperationText::tr("four whole numbers are needed")));
        break;
    case EditOpKind::Brightness:
        if (args.size() != 1 || !readInt(args[0], op.percent))
            return fail(badArgs(*found, EditOperationText::tr("\"%1\" is not a whole number").arg(argText)));
        if (op.percent < -100 || op.percent > 100)
            return fail(badArgs(*found, EditOperationText::tr("%1 is outside -100..100").arg(op.percent)));
        break;
    case EditOpKind::Contrast: {
        const QString a = argText.trimmed().toLower();
        if (a != QLatin1String("up") && a != QLatin1String("down"))
            return fail(badArgs(*found, EditOperationText::tr("\"%1\" is neither up nor down").arg(argText)));
        op.increase = a == QLatin1String("up");
        break;
    }
    case EditOpKind::Gamma:
        if (args.size() != 1 || !readDouble(args[0], op.gamma))
            return fail(badArgs(*found, EditOperationText::tr("\"%1\" is not a number").arg(argText)));
        if (op.gamma < kGammaMin || op.gamma > kGammaMax)
            return fail(badArgs(*found, EditOperationText::tr("%1 is outside 0.1..7.0").arg(number(op.gamma))));
        break;
    case EditOpKind::Resize: {
        if (args.size() < 2 || args.size() > 4 || !readInt(args[0], op.resize.width) || !readInt(args[1], op.resize.height))
            return fail(badArgs(*found, EditOperationText::tr("a width and a height in pixels are needed")));
        if (op.resize.width < 1 || op.resize.height < 1 || op.resize.width > kMaxResizeSide || op.resize.height > kMaxResizeSide)
            return fail(badArgs(*found, EditOperationText::tr("%1 × %2 is outside 1..%3 pixels a side").arg(op.resize.width).arg(op.resize.height).arg(kMaxResizeSide)));
        if (args.size() >= 3) {
            const QString f = args[2].trimmed().toLower();
            bool known = f == QLatin1String("nearest");
            for (int i = 0; i < kResizeFilterCount && !known; ++i) {
                if (f == ResizeFilterKey(ResizeFilter(i))) {
                    op.resize.interpolated = true;
                    op.resize.filter = ResizeFilter(i);
                    known = true;
                }
            }
            if (!known)
                return fail(badArgs(*found, EditOperationText::tr("unknown filter \"%1\"").arg(args[2].trimmed())));
        }
        if (args.size() == 4) {
            if (!op.resize.interpolated)
                return fail(badArgs(*found, EditOperationText::tr("a target format needs an interpolating filter")));
            op.resize.destFormat = PixelFormatFromKey(args[3]);
            if (!op.resize.destFormat)
                return fail(badArgs(*found, EditOperationText::tr("unknown format \"%1\"").arg(args[3].trimmed())));
        }
        break;
    }
    case EditOpKind::FormatConversion: {
        const auto f = PixelFormatFromKey(args[0]);
        if (!f)
            return fail(badArgs(*found, EditOperationText::tr("unknown format \"%1\"").arg(args[0].trimmed())));
        op.format.format = *f;
        for (qsizetype i = 1; i < args.size(); ++i) {
            const QString flag = args[i].trimmed().toLower();
            if (flag == QLatin1String("quantize") || flag == QLatin1String("quantise"))
                op.format.quantize = true;
            else if (flag == QLatin1String("dither"))
                op.format.dither = true;
            else
                return fail(badArgs(*found, EditOperationText::tr("unknown flag \"%1\"").arg(args[i].trimmed())));
        }
        break;
    }
    default: break;
    }
    return op;
}

QStringList EditOperationHelp()
{
    QStringList lines;
    for (const OpSyntax &s : kSyntaxes)
        lines << QString::fromLatin1(s.syntax).leftJustified(38) + QLatin1Char(' ') + QString::fromLatin1(s.help);
    return lines;
}

OpResult ApplyOperation(const EditOperation &op, const EditImage &src, EditImage &out, ProgressSink *progress)
{
    if (src.isNull())
        return OpResult::failed(EditOperationText::tr("There is no picture to change."));
    EditImage result;
    switch (op.kind) {
    case EditOpKind::Crop: return Crop(src, op.left, op.top, op.right, op.bottom, out, progress);
    case EditOpKind::Resize: return Resize(src, op.resize, out, progress);
    case EditOpKind::Rotate: {
        if (std::isfinite(op.angle)) {
            const QSize turned = RotatedSize(src.image.size(), op.angle);
            if (turned.width() > kMaxResizeSide || turned.height() > kMaxResizeSide
                || std::int64_t(turned.width()) * turned.height() > kMaxImagePixels)
                return OpResult::failed(
                    EditOperationText::tr("The turned picture would be %1 × %2 pixels; at most %3 pixels a side and %4 megapixels are allowed.")
                        .arg(turned.width())
                        .arg(turned.height())
                        .arg(kMaxResizeSide)
                        .arg(kMaxImagePixels / (1024 * 1024)));
        }
        result = RotateAngle(src, op.angle, progress);
        break;
    }
    case EditOpKind::FlipHorizontal: result = FlipHorizontal(src, progress); break;
    case EditOpKind::FlipVertical: result = FlipVertical(src, progress); break;
    case EditOpKind::Negative: result = Negative(src, progress); break;
    case EditOpKind::Sharpen: result = Sharpen(src, progress); break;
    case EditOpKind::Smooth: result = Smooth(src, progress); break;
    case EditOpKind::Brightness: result = Brightness(src, op.percent, progress); break;
    case EditOpKind::Contrast: result = Contrast(src, op.increase, progress); break;
    case EditOpKind::EdgeDetection: result = EdgeDetect(src, progress); break;
    case EditOpKind::Emboss: result = Emboss(src, progress); break;
    case EditOpKind::Gamma: result = Gamma(src, op.gamma, progress); break;
    case EditOpKind::Grey: result = ConvertToGrey(src, progress); break;
    case EditOpKind::FormatConversion: result = ConvertFormat(src, op.format, progress); break;
    }
    if (progress && progress->isCancelled())
        return OpResult::cancelled();
    if (result.isNull()) {
        if (op.kind == EditOpKind::Rotate && !std::isfinite(op.angle))
            return OpResult::failed(EditOperationText::tr("The angle is not a number."));
        return OpResult::failed(EditOperationText::tr("Not enough memory for the changed picture."));
    }
    out = std::move(result);
    return OpResult::done();
}

} // namespace vistrola
