#include "imaging/photofilter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vistrola {

namespace {

PhotoFilterEntry entry(const char *label, std::initializer_list<const char *> extensions)
{
    PhotoFilterEntry e;
    e.label = QCoreApplication::translate("PhotoFilter", label);
    for (const char *ext : extensions)
        e.patterns << QStringLiteral("*.") + QString::fromLatin1(ext);
    return e;
}

} // namespace

std::vector<PhotoFilterEntry> PhotoFileFilterEntries()
{
    std::vector<PhotoFilterEntry> list = {
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "TIFF 位图 (TIF;TIFF;FAX)"), {"tif", "tiff", "fax"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "JPEG 位图 (JPG;JPEG;JPE)"), {"jpg", "jpeg", "jpe"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "PaintBrush (PCX)"), {"pcx"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "Windows 位图 (BMP;DIB;RLE)"), {"bmp", "dib", "rle"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "Windows 图标 (ICO)"), {"ico"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "Windows 光标 (CUR)"), {"cur"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "便携式网络图像 (PNG)"), {"png"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "Targa 位图 (TGA;TARGA;VDA;ICB;VST;PIX)"), {"tga", "targa", "vda", "icb", "vst", "pix"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "Portable Pixmap, GreyMap, BitMap (PXM;PPM;PGM;PBM)"), {"pxm", "ppm", "pgm", "pbm"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "HEIF 图像 (HEIC;HEIF;HIF)"), {"heic", "heif", "hif"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "AVIF 图像 (AVIF)"), {"avif"}),
        entry(QT_TRANSLATE_NOOP("PhotoFilter", "WebP 图像 (WEBP)"), {"webp"}),
    };
    PhotoFilterEntry all;
    all.label = QCoreApplication::translate("PhotoFilter", "所有图像");
    for (const PhotoFilterEntry &e : list) {
        all.patterns << e.patterns;
        if (e.patterns.contains(QStringLiteral("*.jpg")))
            all.patterns << QStringLiteral("*.gif");
    }
    list.insert(list.begin(), all);
    return list;
}

QStringList PhotoFileDialogFilters()
{
    QStringList filters;
    for (const PhotoFilterEntry &e : PhotoFileFilterEntries()) {
        QStringList both = e.patterns;
        for (const QString &p : e.patterns)
            both << QStringLiteral("*.") + p.mid(2).toUpper();
        filters << e.label + QStringLiteral(" (") + both.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

QString PhotoFileDialogFilter() { return PhotoFileDialogFilters().join(QStringLiteral(";;")); }

bool HasPhotoFileExtension(const QString &fileName)
{
    const QString pattern = QStringLiteral("*.") + QFileInfo(fileName).suffix().toLower();
    return PhotoFileFilterEntries().front().patterns.contains(pattern);
}

} // namespace vistrola
