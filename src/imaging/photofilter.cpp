#include "imaging/photofilter.h"

#include <QFileInfo>

namespace vistrola {

namespace {

PhotoFilterEntry entry(const char *label, std::initializer_list<const char *> extensions)
{
    PhotoFilterEntry e;
    e.label = QString::fromUtf8(label);
    for (const char *ext : extensions)
        e.patterns << QStringLiteral("*.") + QString::fromLatin1(ext);
    return e;
}

} // namespace

std::vector<PhotoFilterEntry> PhotoFileFilterEntries()
{
    std::vector<PhotoFilterEntry> list = {
        entry("TIFF 位图 (TIF;TIFF;FAX)", {"tif", "tiff", "fax"}),
        entry("JPEG 位图 (JPG;JPEG;JPE)", {"jpg", "jpeg", "jpe"}),
        entry("PaintBrush (PCX)", {"pcx"}),
        entry("Windows 位图 (BMP;DIB;RLE)", {"bmp", "dib", "rle"}),
        entry("Windows 图标 (ICO)", {"ico"}),
        entry("Windows 光标 (CUR)", {"cur"}),
        entry("便携式网络图像 (PNG)", {"png"}),
        entry("Targa 位图 (TGA;TARGA;VDA;ICB;VST;PIX)", {"tga", "targa", "vda", "icb", "vst", "pix"}),
        entry("Portable Pixmap, GreyMap, BitMap (PXM;PPM;PGM;PBM)", {"pxm", "ppm", "pgm", "pbm"}),
        entry("HEIF 图像 (HEIC;HEIF;HIF)", {"heic", "heif", "hif"}),
        entry("AVIF 图像 (AVIF)", {"avif"}),
        entry("WebP 图像 (WEBP)", {"webp"}),
    };
    PhotoFilterEntry all;
    all.label = QStringLiteral("所有图像");
    for (const PhotoFilterEntry &e : list) {
        all.patterns << e.patterns;
        if (e.label.startsWith(QLatin1String("JPEG")))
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
