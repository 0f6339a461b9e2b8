#include "editor/editsave.h"
#include "editor/exifinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vistrola {

namespace {

// The context of this file's texts in the translation catalogues.
struct EditSave {
    Q_DECLARE_TR_FUNCTIONS(EditSave)
};

} // namespace

QStringList EditorSaveExtensions()
{
    return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
            QStringLiteral("bmp"), QStringLiteral("dib"), QStringLiteral("tif"), QStringLiteral("tiff"),
            QStringLiteral("gif")};
}

QString EditorSaveFilter()
{
    return QCoreApplication::translate("EditSave", "JPEG 位图 (JPG;JPEG;JPE)|*.jpg;*.jpeg;*.jpe|"
                          "便携式网络图像 (PNG)|*.png|"
                          "Windows 位图 (BMP;DIB)|*.bmp;*.dib|"
                          "TIFF 位图 (TIF;TIFF)|*.tif;*.tiff|"
                          "GIF 图像 (GIF)|*.gif");
}

TiffWriteOptions TiffOptionsFor(const EditImage &image)
{
    TiffWriteOptions o;
    o.jpegQuality = kEditorJpegQuality;
    switch (image.format) {
    case PixelFormat::TrueColour:
        o.compression = image.image.hasAlphaChannel() ? TiffCompression::Lzw : TiffCompression::Jpeg;
        break;
    case PixelFormat::BlackWhite:
        o.compression = TiffCompression::CcittGroup4;
        o.bits = 1;
        break;
    case PixelFormat::Grey16:
    case PixelFormat::Colour16:
        o.compression = TiffCompression::PackBits;
        o.bits = 4;
        o.grey = image.format == PixelFormat::Grey16;
        break;
    case PixelFormat::Grey256:
    case PixelFormat::Colour256:
        o.compression = TiffCompression::PackBits;
        o.bits = 8;
        o.grey = image.format == PixelFormat::Grey256;
        break;
    }
    return o;
}

OpResult SaveEditImage(const QString &path, const EditImage &image, const QString &exifSource)
{
    if (image.isNull())
        return OpResult::failed(EditSave::tr("There is no picture to save."));
    const ImageFormat format = WriteFormatForFileName(path);
    if (format == ImageFormat::Unknown)
        return OpResult::failed(EditSave::tr("Pictures cannot be saved as \"%1\" files (use jpg, png, bmp, tif or gif).")
                                    .arg(QFileInfo(path).suffix()));
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return OpResult::failed(EditSave::tr("Cannot save \"%1\": the folder \"%2\" does not exist.")
                                    .arg(path, QDir::toNativeSeparators(target.absolutePath())));
    QByteArray bytes;
    QString error;
    bool ok = false;
    if (format == ImageFormat::Tiff) {
        ok = EncodeTiff(image.image.format() == QImage::Format_Indexed8 ? image.image : image.toTrueColour(),
                        TiffOptionsFor(image), bytes, &error);
    } else {
        ok = EncodeImage(image.toTrueColour(), format, bytes, &error, kEditorJpegQuality);
        if (ok && format == ImageFormat::Jpeg && !exifSource.isEmpty()) {
            const QByteArray exif = ExifForEditedCopy(exifSource, image.image.size());
            // The edited copy promises the photo's EXIF data; a save without it is not a success.
            if (!exif.isEmpty() && !InsertExifIntoJpeg(bytes, exif))
                return OpResult::failed(EditSave::tr("Cannot save \"%1\": the photo's EXIF data does not fit into the JPEG file.").arg(path));
        }
    }
    if (!ok)
        return OpResult::failed(error);
    // A file without any write permission is read-only for us even when the system would let us
    // replace it (as it does for root, or by renaming over it).
    const QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || !(target.permissions() & anyWrite)))
        return OpResult::failed(EditSave::tr("Cannot save \"%1\": the file is read-only.").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return OpResult::failed(EditSave::tr("Cannot save \"%1\": %2").arg(path, file.errorString()));
    return OpResult::done();
}

} // namespace vistrola
