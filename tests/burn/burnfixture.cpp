/*
 * Builds one small Video CD image per process and hands each test its own copy of it. makeImage
 * lays out a work folder, describes a two-album project as disc XML, adds a second entry point to
 * that XML, then runs vcdxbuild twice: once for the cue/bin pair and once for the cdrdao table of
 * contents. SharedTestImage caches the result, and any failure message, in statics, so the build
 * is tried only on the first call. CopyTestImage and ImageCopyTest::SetUp then copy that cached
 * image into a test's folder and record the copy's hash.
 */
#include "burnfixture.h"

#include "common/testutil.h"
#include "disc/discfixture.h"
#include "model/datapaths.h"
#include "model/project.h"
#include "production/disc.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vistrola::test {

namespace {

bool makeImage(TestImage &image, QString *error)
{
    // Static so the folder, and the paths stored in TestImage, outlive this call; it is removed
    // only at process exit.
    static QTemporaryDir dir;
    // An empty album stream counts as failure; `error` is handed to StreamsFor to say why.
    const DiscStreams streams = StreamsFor(1, false, error);
    if (streams.album.isEmpty())
        return false;
    const QString work = dir.filePath(QStringLiteral("work/"));
    if (!LayOutWorkFolder(streams, work, 1, 2)) {
        *error = QStringLiteral("cannot lay out the work folder");
        return false;
    }
    Project project;
    // Two albums, each holding the same sample photo.
    for (int a = 0; a < 2; ++a) {
        TAlbum *album = project.AddAlbum(QStringLiteral("Album %1").arg(a + 1));
        auto photo = std::make_unique<TPhoto>();
        photo->FileName = QStringLiteral(VISTROLA_SOURCE_DIR) + QStringLiteral("/data/sample/spring_1.jpg");
        album->AddPhoto(std::move(photo));
    }
    DiscOptions o;
    o.Format = 1;
    o.CdLabel = QStringLiteral("Burn Test");
    o.StorePhotos = false;
    o.WorkFolder = work;
    o.DataFolder = DataDir();
    // A second entry point one second into the first album.
    QByteArray xml = DiscDescriptionXml(DescribeDisc(project, o));
    const qsizetype entry = xml.indexOf("<default-entry");
    // The search for the self-closing end starts at the default-entry tag, so it finds that
    // element's own "/>".
    const qsizetype after = xml.indexOf("/>", entry);
    if (entry < 0 || after < 0) {
        *error = QStringLiteral("the description has no entry point");
        return false;
    }
    // after + 2 steps past the two characters of "/>", so the new element lands right after the
    // default entry.
    xml.insert(after + 2, "<entry>1.0</entry>");
    const QString xmlFile = dir.filePath(QStringLiteral("disc.xml"));
    writeFile(xmlFile, xml);
    image.cue = dir.filePath(QStringLiteral("image.cue"));
    image.bin = dir.filePath(QStringLiteral("image.bin"));
    // Both the exit code and the bin file's existence are checked, since either alone could miss a
    // failed build.
    RunResult r = run(QStringLiteral("vcdxbuild"), {QStringLiteral("--cue-file=") + image.cue, QStringLiteral("--bin-file=") + image.bin, xmlFile});
    if (r.exitCode != 0 || !QFileInfo::exists(image.bin)) {
        *error = QStringLiteral("vcdxbuild failed: ") + QString::fromUtf8(r.err);
        return false;
    }
    // The cdrdao output is named by the base path "cdrdao/image", so its folder must exist first;
    // the .toc name checked below is derived from that base.
    QDir().mkpath(dir.filePath(QStringLiteral("cdrdao")));
    image.cdrdaoToc = dir.filePath(QStringLiteral("cdrdao/image.toc"));
    r = run(QStringLiteral("vcdxbuild"), {QStringLiteral("--cdrdao-file=") + dir.filePath(QStringLiteral("cdrdao/image")), xmlFile});
    if (r.exitCode != 0 || !QFileInfo::exists(image.cdrdaoToc)) {
        *error = QStringLiteral("vcdxbuild --cdrdao-file failed: ") + QString::fromUtf8(r.err);
        return false;
    }
    return true;
}

} // namespace

const TestImage &SharedTestImage(QString *error)
{
    static TestImage image;
    static QString failure;
    static bool made = false;
    if (!made) {
        // Set before building, so a failed build is not retried; the cleared image below gives
        // every later caller an empty cue.
        made = true;
        if (!makeImage(image, &failure))
            image = {};
    }
    // `error` may be null, as CopyTestImage passes.
    if (error)
        *error = failure;
    return image;
}

QString CopyTestImage(const QString &folder, const QString &name)
{
    const TestImage &image = SharedTestImage(nullptr);
    // An empty cue means the shared build failed; the empty return is what SetUp asserts against.
    if (image.cue.isEmpty())
        return {};
    const QString cue = folder + QLatin1Char('/') + name + QStringLiteral(".cue");
    const QString bin = folder + QLatin1Char('/') + name + QStringLiteral(".bin");
    // The builder's cue names its .bin with the full path; the copy names its own.
    QString text = QString::fromUtf8(readFile(image.cue));
    // Multiline anchoring rewrites every line starting with FILE "…". For example, name "image"
    // gives FILE "image.bin", which resolves next to the copied cue.
    text.replace(QRegularExpression(QStringLiteral("^FILE \"[^\"]*\""), QRegularExpression::MultilineOption),
                 QStringLiteral("FILE \"%1.bin\"").arg(name));
    // QFile::copy does not overwrite, so copying twice to the same name in one folder returns
    // empty.
    if (!writeFile(cue, text.toUtf8()) || !QFile::copy(image.bin, bin))
        return {};
    return cue;
}

QByteArray FileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The file is streamed into the hash. An unopenable file returns an empty array instead, which
    // never equals a real 64-character hex digest.
    hash.addData(&f);
    return hash.result().toHex();
}

void ImageCopyTest::SetUp()
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("cdrdao"), QStringLiteral("vcd-info"), QStringLiteral("vcdxbuild"),
                           QStringLiteral("mpeg2enc"), QStringLiteral("mplex"), QStringLiteral("ffmpeg"));
    QString error;
    // The assertion ends SetUp early and prints the reason remembered from the shared build.
    ASSERT_FALSE(SharedTestImage(&error).cue.isEmpty()) << error.toStdString();
    // The default name "image" is what makes bin_ below point at the copied bin.
    cue_ = CopyTestImage(dir_.path());
    ASSERT_FALSE(cue_.isEmpty());
    bin_ = dir_.filePath(QStringLiteral("image.bin"));
    // Taken before the test runs, so TearDown in derived fixtures can tell whether the command
    // touched the image.
    hash_ = FileHash(bin_);
}

} // namespace vistrola::test
