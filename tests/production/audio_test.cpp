// Background audio: music files to CD-audio WAV, WAV lengths, the album audio covering the video.

#include "production/prodtestutil.h"

#include "common/testutil.h"
#include "model/project.h"
#include "production/albumstage.h"
#include "production/tools/audioutil.h"
#include "production/workfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace vistrola;
using namespace vistrola::test;

TEST(AudioUtility, WavSecondsRoundsHalvesToEven)
{
    QTemporaryDir dir;
    struct Row {
        int ms, rate, channels;
        std::int64_t seconds;
    } rows[] = {{2500, 44100, 2, 2}, {3500, 44100, 2, 4}, {1499, 22050, 1, 1}, {0, 44100, 2, 0}, {60000, 8000, 1, 60}};
    for (const Row &r : rows) {
        const QString path = dir.filePath(QStringLiteral("w%1.wav").arg(r.ms));
        ASSERT_TRUE(writeSilentWav(path, r.ms, r.rate, r.channels));
        EXPECT_EQ(TMPEGUtil::WavSeconds(path), r.seconds) << r.ms;
    }
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("junk.wav")), "not a wav file at all"));
    EXPECT_EQ(TMPEGUtil::WavSeconds(dir.filePath(QStringLiteral("junk.wav"))), 0);
    EXPECT_EQ(TMPEGUtil::WavSeconds(dir.filePath(QStringLiteral("missing.wav"))), 0);
}

TEST(AudioUtility, AnyRateAndChannelCountBecomesCdAudio)
{
    QTemporaryDir dir;
    struct Row {
        const char *name;
        int rate, channels;
        const char *codec;
    } rows[] = {{"mono48k.mp3", 48000, 1, "libmp3lame"}, {"low.wav", 22050, 1, "pcm_s16le"}, {"cd.mp3", 44100, 2, "libmp3lame"}};
    for (const Row &r : rows) {
        const QString src = dir.filePath(QString::fromLatin1(r.name));
        ASSERT_TRUE(makeTone(src, 3.0, r.rate, r.channels, QString::fromLatin1(r.codec)));
        TMp3util mp3;
        QString why;
        ASSERT_TRUE(mp3.OpenMp3(src, &why)) << why.toStdString();
        EXPECT_NEAR(double(mp3.Mp3Length()), 3000, 100);
        std::int64_t lastProgress = -1;
        mp3.OnProgress = [&lastProgress](std::int64_t p) { lastProgress = p; };
        const QString wav = dir.filePath(QString::fromLatin1(r.name) + QStringLiteral(".wav"));
        ASSERT_TRUE(mp3.DecodeToWav(wav, 1, mp3.Mp3Length()).ok());
        EXPECT_NEAR(double(mp3.Mp3Position()), 3000, 100);
        EXPECT_GT(lastProgress, 0);
        const WavFormat w = ReadWavFormat(wav);
        EXPECT_TRUE(w.isCdAudio()) << r.name;
        EXPECT_NEAR(double(w.dataSize) / w.byteRate, 3.0, 0.1) << r.name;
        EXPECT_FALSE(QFileInfo::exists(wav + QStringLiteral(".part")));
    }
}

TEST(AudioUtility, BrokenMusicAndCancelledDecode)
{
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("junk.mp3"));
    ASSERT_TRUE(writeFile(junk, QByteArray(5000, 'x')));
    TMp3util mp3;
    QString why;
    EXPECT_FALSE(mp3.OpenMp3(junk, &why));
    EXPECT_FALSE(why.isEmpty());

    const QString song = dir.filePath(QStringLiteral("song.mp3"));
    ASSERT_TRUE(makeTone(song, 5.0, 44100, 2, QStringLiteral("libmp3lame")));
    ASSERT_TRUE(mp3.OpenMp3(song, &why));
    mp3.cancelRequested = [&mp3] { return mp3.Mp3Position() > 1000; };
    const QString wav = dir.filePath(QStringLiteral("song.wav"));
    EXPECT_TRUE(mp3.DecodeToWav(wav, 1, mp3.Mp3Length()).isCancelled());
    EXPECT_FALSE(QFileInfo::exists(wav));
    EXPECT_FALSE(QFileInfo::exists(wav + QStringLiteral(".part")));
}

TEST(AudioUtility, JoinedWavsBecomeOneMp2)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.wav")), b = dir.filePath(QStringLiteral("b.wav"));
    ASSERT_TRUE(writeSilentWav(a, 2000));
    ASSERT_TRUE(writeSilentWav(b, 3000));
    TMPEGUtil util;
    std::vector<int> progress;
    util.OnProgress = [&progress](int p) { progress.push_back(p); };
    util.AddWav(a);
    util.AddWav(dir.filePath(QStringLiteral("left-out.wav"))); // a music file of another kind
    util.AddWav(b);
    const QString out = dir.filePath(QStringLiteral("out.mp2"));
    ASSERT_TRUE(util.EncodeMp2(out).ok());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 100), 1);
    const Probe p = probeFile(out);
    ASSERT_TRUE(p.ok && p.audio());
    EXPECT_EQ(p.audio()->codec, QStringLiteral("mp2"));
    EXPECT_EQ(p.audio()->sampleRate, 44100);
    EXPECT_EQ(p.audio()->channels, 2);
    EXPECT_EQ(p.audio()->bitRate, 224000);
    EXPECT_NEAR(p.audio()->seconds, 5.0, 0.1);

    // A WAV of another rate never reaches the album's audio.
    const QString odd = dir.filePath(QStringLiteral("odd.wav"));
    ASSERT_TRUE(writeSilentWav(odd, 1000, 48000, 2));
    TMPEGUtil refuse;
    refuse.AddWav(odd);
    const OpResult r = refuse.EncodeMp2(dir.filePath(QStringLiteral("odd.mp2")));
    EXPECT_TRUE(r.isFailed());
    EXPECT_TRUE(r.message.contains(QStringLiteral("44100")));

    // Aborted from the progress handler: no file.
    TMPEGUtil aborted;
    for (int i = 0; i < 4; ++i)
        aborted.AddWav(b);
    aborted.OnProgress = [&aborted](int p) {
        if (p > 10)
            aborted.AbortMp2();
    };
    const QString cut = dir.filePath(QStringLiteral("cut.mp2"));
    EXPECT_TRUE(aborted.EncodeMp2(cut).isCancelled());
    EXPECT_FALSE(QFileInfo::exists(cut));
    EXPECT_FALSE(QFileInfo::exists(cut + QStringLiteral(".part")));
}

namespace {

// One album in a project, and a run of MPEG export over it with a recording display.
struct AudioRun {
    QTemporaryDir dir;
    Project project;
    TAlbum *album;
    ProductionSettings settings;
    RecordingDisplay display;
    std::atomic<bool> cancelled{false};
    QString work;

    AudioRun()
    {
        album = project.AddAlbum(QStringLiteral("A"));
        work = dir.filePath(QStringLiteral("work/"));
        QDir().mkpath(work);
    }
    std::unique_ptr<ProductionRun> make()
    {
        return std::make_unique<ProductionRun>(project, settings, display, cancelled, work);
    }
    QString music(const QString &name) { return dir.filePath(name); }
};

} // namespace

TEST(AlbumAudio, MusicRepeatsUntilTheVideoIsCovered)
{
    struct Case {
        std::int64_t videoSeconds;
        std::vector<std::pair<const char *, int>> files; // name, seconds
        double audioSeconds;
        int listed;
    } cases[] = {
        // The music is listed until it covers the video, then cut at the video's end.
        {95, {{"song.mp3", 40}}, 95, 3},
        {60, {{"a.wav", 50}, {"b.WAV", 30}}, 60, 2},
        {10, {{"a.wav", 50}, {"b.wav", 30}}, 10, 1},
    };
    for (const Case &c : cases) {
        AudioRun t;
        for (const auto &[name, seconds] : c.files) {
            const QString path = t.music(QString::fromLatin1(name));
            if (QString::fromLatin1(name).endsWith(QLatin1String(".mp3")))
                ASSERT_TRUE(makeTone(path, seconds, 44100, 2, QStringLiteral("libmp3lame")));
            else
                ASSERT_TRUE(writeSilentWav(path, seconds * 1000));
            t.album->Musics << path;
        }
        auto run = t.make();
        AlbumStage albums(*run);
        albums.setVideoSeconds(c.videoSeconds);
        ASSERT_TRUE(albums.PreprocessAudio(0));
        for (int m = 0; m < int(c.files.size()); ++m)
            EXPECT_TRUE(ReadWavFormat(t.work + MovieWavName(0, m)).isCdAudio());
        ASSERT_TRUE(albums.PrepareCdAudio(0));
        const Probe p = probeFile(t.work + MovieAudioName(0));
        ASSERT_TRUE(p.ok && p.audio());
        EXPECT_NEAR(p.audio()->seconds, c.audioSeconds, 0.2) << c.videoSeconds;
        EXPECT_TRUE(t.display.messages.empty());
        EXPECT_TRUE(t.display.statuses.contains(QStringLiteral("正在为 VCD 准备音频 ....")));
        EXPECT_TRUE(t.display.statuses.contains(QStringLiteral("正在预处理音乐 <") + QString::fromLatin1(c.files[0].first) + QStringLiteral(">")));
    }
}

TEST(AlbumAudio, MusicEndsWithTheVideoFadingOut)
{
    AudioRun t;
    const QString song = t.music(QStringLiteral("song.mp3"));
    ASSERT_TRUE(makeTone(song, 6, 44100, 2, QStringLiteral("libmp3lame")));
    t.album->Musics << song;
    auto run = t.make();
    AlbumStage albums(*run);
    albums.setVideoSeconds(10);
    ASSERT_TRUE(albums.PreprocessAudio(0));
    ASSERT_TRUE(albums.PrepareCdAudio(0));
    int rate = 0;
    const std::vector<float> audio = decodeAudio(t.work + MovieAudioName(0), &rate);
    ASSERT_EQ(rate, 44100);
    // Ten seconds, to the MP2 frame (1152 samples) the encoder completes.
    EXPECT_NEAR(double(audio.size()) / rate, 10.0, 1152.0 / rate + 0.001);
    const auto rms = [&](double from, double to) {
        double sum = 0;
        const size_t a = size_t(from * rate), b = std::min(audio.size(), size_t(to * rate));
        for (size_t i = a; i < b; ++i)
            sum += double(audio[i]) * audio[i];
        return std::sqrt(sum / double(b - a));
    };
    const double full = rms(7.0, 8.5); // the second listing of the song
    EXPECT_GT(full, 0.02);
    EXPECT_NEAR(rms(9.0, 9.1), full, 0.1 * full);   // the fade begins one second before the end
    EXPECT_LT(rms(9.5, 9.6), 0.8 * full);
    EXPECT_LT(rms(9.95, 10.0), 0.1 * full);         // and ends in silence
}

TEST(AlbumAudio, SilentAudioWithoutMusicAndOnStillsDiscs)
{
    for (DiscMode mode : {DiscMode::Vcd, DiscMode::SvcdStills}) {
        AudioRun t;
        t.settings.mode = mode;
        if (mode == DiscMode::SvcdStills) {
            // Music is not used on a stills disc: no WAV either.
            ASSERT_TRUE(writeSilentWav(t.music(QStringLiteral("m.wav")), 2000));
            t.album->Musics << t.music(QStringLiteral("m.wav"));
        }
        auto run = t.make();
        AlbumStage albums(*run);
        albums.setVideoSeconds(30);
        ASSERT_TRUE(albums.PreprocessAudio(0));
        EXPECT_FALSE(QFileInfo::exists(t.work + MovieWavName(0, 0)));
        ASSERT_TRUE(albums.PrepareCdAudio(0));
        EXPECT_EQ(readFile(t.work + MovieAudioName(0)), readFile(SilentAudioPath()));
    }
}

TEST(AlbumAudio, MusicThatAddsNoLengthEndsWithAnError)
{
    // Without the check a pass over the list would repeat for ever.
    AudioRun t;
    ASSERT_TRUE(writeSilentWav(t.music(QStringLiteral("empty.wav")), 0));
    ASSERT_TRUE(writeFile(t.music(QStringLiteral("notes.txt")), "not music"));
    t.album->Musics << t.music(QStringLiteral("empty.wav")) << t.music(QStringLiteral("notes.txt"));
    auto run = t.make();
    AlbumStage albums(*run);
    albums.setVideoSeconds(20);
    ASSERT_TRUE(albums.PreprocessAudio(0));
    EXPECT_FALSE(QFileInfo::exists(t.work + MovieWavName(0, 1))); // another kind: no WAV
    EXPECT_FALSE(albums.PrepareCdAudio(0));
    ASSERT_EQ(t.display.messages.size(), 1u);
    EXPECT_EQ(t.display.messages[0].text, QStringLiteral("预处理 VCD 音乐文件发生错误。"));
    EXPECT_FALSE(QFileInfo::exists(t.work + MovieAudioName(0)));
}

TEST(AlbumAudio, MissingOrBrokenMusicGivesTheMessageForEachFile)
{
    AudioRun t;
    ASSERT_TRUE(writeFile(t.music(QStringLiteral("broken.mp3")), QByteArray(3000, 'z')));
    ASSERT_TRUE(writeSilentWav(t.music(QStringLiteral("good.wav")), 1000));
    // A missing file of another kind than MP3 or WAV gives the message too.
    t.album->Musics << t.music(QStringLiteral("gone.mp3")) << t.music(QStringLiteral("broken.mp3"))
                    << t.music(QStringLiteral("gone.wav")) << t.music(QStringLiteral("good.wav"))
                    << t.music(QStringLiteral("gone.ogg"));
    auto run = t.make();
    AlbumStage albums(*run);
    EXPECT_FALSE(albums.PreprocessAudio(0));
    ASSERT_EQ(t.display.messages.size(), 4u);
    for (const JobMessage &m : t.display.messages) {
        EXPECT_EQ(m.text, QStringLiteral("预处理音乐文件时发生错误。照片 VCD 制作进程必须立即中断。"));
        EXPECT_EQ(m.icon, JobMessage::Error);
    }
    EXPECT_TRUE(t.display.messages[0].detail.contains(QStringLiteral("gone.mp3")));
    EXPECT_TRUE(t.display.messages[3].detail.contains(QStringLiteral("gone.ogg does not exist")));
    // The good file was still processed.
    EXPECT_TRUE(ReadWavFormat(t.work + MovieWavName(0, 3)).isCdAudio());
    EXPECT_TRUE(run->outcome().isFailed());
}

TEST(AlbumAudio, CancelDuringTheAudio)
{
    AudioRun t;
    ASSERT_TRUE(writeSilentWav(t.music(QStringLiteral("long.wav")), 60000));
    t.album->Musics << t.music(QStringLiteral("long.wav"));
    auto run = t.make();
    AlbumStage albums(*run);
    albums.setVideoSeconds(60);
    ASSERT_TRUE(albums.PreprocessAudio(0));
    // Cancel once the encoder is under way.
    t.display.onCurrent = [&t](std::int64_t pos, std::int64_t max) {
        if (max == 100 && pos >= 20)
            t.cancelled = true;
    };
    EXPECT_TRUE(albums.PrepareCdAudio(0)); // a cancel is not a failure
    EXPECT_FALSE(QFileInfo::exists(t.work + MovieAudioName(0)));
    EXPECT_FALSE(QFileInfo::exists(t.work + MovieAudioName(0) + QStringLiteral(".part")));
    EXPECT_TRUE(t.display.messages.empty());
}
