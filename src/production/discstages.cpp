#include "production/discstages.h"

#include "model/datapaths.h"
#include "model/project.h"
#include "production/menu.h"
#include "production/tools/frameview.h"
#include "production/tools/mpg2enc.h"
#include "production/tools/mpg2vcd.h"
#include "production/tools/mplex.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace vistrola {

namespace {

QString seconds(const QElapsedTimer &clock)
{
    return QString::number(double(clock.elapsed()) / 1000.0, 'f', 2);
}

} // namespace

QString ImageDoneText(const QString &binPath)
{
    return QCoreApplication::translate("Production", "你的数码照片已经顺利转换到一个视频映像文件 '%1'.").arg(binPath);
}

QString DiscImagePath(const ProductionSettings &settings, const QString &workFolder)
{
    if (settings.operation == Operation::TransferCurrentProject)
        return settings.imageFile;
    QString folder = workFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("videocd.bin");
}

DiscOptions DiscOptionsOf(const ProductionSettings &settings, const QString &workFolder)
{
    DiscOptions o;
    o.Format = FormatOf(settings.mode);
    o.Ntsc = settings.tv == TvStandard::Ntsc;
    o.CdLabel = settings.cdLabel;
    o.StorePhotos = settings.storePhotos;
    o.WorkFolder = workFolder.endsWith(QLatin1Char('/')) ? workFolder : workFolder + QLatin1Char('/');
    o.DataFolder = DataDir();
    return o;
}

bool DiscStages::MakeMenu(ProductionRun &run)
{
    QElapsedTimer clock;
    clock.start();
    const int pages = MenuPageCount(run.project());
    for (int p = 0; p < pages; ++p) {
        run.setStepIcon(kStepMenu, StepIcon::Sign);
        run.display().setStatus(kMenuStageStatus);
        run.setStepBold(kStepMenu, true);
        if (!MakeMenuPage(run, p) || run.Cancelled())
            return false;
    }
    run.setStepIcon(kStepMenu, StepIcon::Yes);
    run.setStepBold(kStepMenu, false);
    run.display().log(QStringLiteral("menu stage: %1 page(s) in %2 s").arg(pages).arg(seconds(clock)));
    return true;
}

bool DiscStages::MakeMenuPage(ProductionRun &run, int p)
{
    const ProductionSettings &s = run.settings();
    // The encoder needs no warming up with a throw-away stream before its first real one, so the
    // page is encoded straight away.
    run.ApplyEncoderOptions();
    TMpg2enc &encoder = run.encoder();
    encoder.FrameCount = 1;
    encoder.Format = MenuFormatOf(s.mode);
    encoder.FrameRateCode = FrameRateCodeOf(s.tv);
    encoder.Width = FormatWidth(encoder.Format);
    encoder.Height = FormatHeight(encoder.Format, encoder.FrameRateCode);

    const QString video = run.workFolder() + MenuVideoName(p);
    const QString stream = run.workFolder() + MenuStreamName(p);
    QFile::remove(video);
    QFile::remove(stream);
    const QString audio = SilentAudioPath();

    QImage picture(encoder.Width, encoder.Height, QImage::Format_RGB32);
    QString why;
    if (!RenderMenuPage(run.project(), p + 1, picture, &why)) {
        run.showMessage(JobMessage::Error, kMenuPictureError, why);
        return false;
    }

    if (!encoder.OpenOutput(video, &why) || !encoder.AddFrame(FrameView::of(picture), &why)
        || !encoder.CloseOutput(&why)) {
        encoder.AbortOutput();
        if (!run.Cancelled())
            run.showMessage(JobMessage::Error, kMenuFailed, why);
        return false;
    }

    Tmplex mplex;
    mplex.OnInfo = [&run](const QString &text) { run.display().log(QStringLiteral("Mplex Info:") + text); };
    mplex.OnDebug = [&run](const QString &text) { run.display().log(QStringLiteral("Mplex Debug:") + text); };
    mplex.OnProgress = [&run](qint64 position, qint64 total) { run.display().setCurrent(position, total); };
    mplex.cancelRequested = [&run] { return run.Cancelled(); };
    mplex.ClearInputs();
    mplex.AddInput(video);
    mplex.AddInput(audio);
    mplex.Format = MenuFormatOf(s.mode);
    const QString music = run.project().DiscMenuBGMusic;
    mplex.MenuSwitch = !music.isEmpty() && QFileInfo::exists(music) ? 1 : 0;
    const ToolResult muxed = mplex.StartMux(stream);
    // A multiplexer failure while making a page is a failure of the menu, not of an album.
    if (muxed.isFailed())
        run.showMessage(JobMessage::Error, kMenuFailed, muxed.reason);
    return muxed.ok();
}

bool DiscStages::BuildDiscImage(ProductionRun &run)
{
    QElapsedTimer clock;
    clock.start();
    for (int step : {kStepAlbum, kStepPhotos, kStepAudio, kStepCdAudio, kStepMux})
        run.setStepIcon(step, StepIcon::Yes);
    run.setStepBold(kStepAlbum, false);
    run.setStepBold(kStepMux, false);
    run.setStepIcon(kStepImage, StepIcon::Sign);
    run.setStepBold(kStepImage, true);
    run.display().setStatus(kImageStageStatus);
    run.display().setCurrent(0, 100);

    const ProductionSettings &s = run.settings();
    const QString output = DiscImagePath(s, run.workFolder());
    // The builder runs here, on the run's thread, and reports through its events as it goes.
    TMPG2VCD builder;
    builder.OnDebug = [&run](const QString &msg, int) { run.display().log(QStringLiteral("MPG2VCD Debug:") + msg); };
    builder.OnLogMsg = [&run](const QString &msg, int) { run.display().log(QStringLiteral("MPG2VCD Log:") + msg); };
    builder.OnProgress = [&](int position, const QString &session) {
        if (session != QLatin1String("write"))
            return;
        run.display().setCurrent(position, 100);
        run.display().setTotal(run.totalBar().imageWrite(position, 100));
        if (position < 100)
            return;
        run.setStepIcon(kStepImage, StepIcon::Yes);
        run.setStepBold(kStepImage, false);
        run.display().log(QStringLiteral("image stage: %1 in %2 s").arg(output, seconds(clock)));
        if (s.operation == Operation::TransferCurrentProject)
            run.showMessage(JobMessage::Information, ImageDoneText(output));
    };
    builder.cancelRequested = [&run] { return run.Cancelled(); };

    const OpResult described = builder.DescribeDisc(DescribeDisc(run.project(), DiscOptionsOf(s, run.workFolder())));
    const ToolResult built = described.ok() ? builder.BuildImage(output) : ToolResult::refused(described.message);
    if (built.isFailed()) {
        // A failure of the running builder is the builder's error message (already in the log);
        // one before it ran says that the image could not be made.
        run.showMessage(JobMessage::Error, (built.started ? kImageBuilderErrorPrefix : kImageFailedPrefix) + built.reason);
    }
    return built.ok() && !run.Cancelled();
}

bool DiscStages::Burn(ProductionRun &run)
{
    run.showMessage(JobMessage::Error, QCoreApplication::translate("Production", "刻录视频 CD 的功能尚不可用。"),
                    QCoreApplication::translate("Production", "this build has no CD burning stage; the image is %1")
                        .arg(DiscImagePath(run.settings(), run.workFolder())));
    return false;
}

} // namespace vistrola
