// The preview player without a window, on a clock the tests move: menu pages and keys, album
// timing, the music play list, pause, stop, another album, the end of an album and closing.

#include "preview/previewmusic.h"
#include "preview/previewplayer.h"
#include "preview/transitionplayer.h"
#include "model/project.h"
#include "common/testutil.h"
#include "previewfakes.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;
using State = TPreviewPlayer::State;

namespace {

const QColor kMenuColour(0xFF, 0xFF, 0x00);
const QColor kRed(0xE0, 0x20, 0x20), kGreen(0x20, 0xC0, 0x20), kBlue(0x20, 0x40, 0xE0), kCyan(0x20, 0xC0, 0xC0),
    kMagenta(0xC0, 0x20, 0xC0), kGrey(0x80, 0x80, 0x80);

struct Preview {
    QTemporaryDir dir;
    Project project;
    FakeClock clock;
    InstantWorker worker;
    FakeMusicPlayer music;
    std::unique_ptr<TPreviewPlayer> player;
    std::vector<QColor> shown; // the view's centre after every change

    Preview()
    {
        project.DiscMenuBGImage.clear();
        project.DiscMenuBGColor = 0x0000FFFF; // yellow
    }

    QString photo(const QColor &colour)
    {
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("p%1.png").arg(++n));
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(colour);
        img.save(path);
        return path;
    }

    // An album of photos of these colours (an invalid colour: a file that does not exist), each
    // with the given transition speed and hold.
    TAlbum *album(const QString &name, std::initializer_list<QColor> colours, int speed = 10, int delay = 2)
    {
        TAlbum *a = project.AddAlbum(name);
        for (const QColor &c : colours) {
            auto p = std::make_unique<TPhoto>();
            p->FileName = c.isValid() ? photo(c) : dir.filePath(QStringLiteral("gone.jpg"));
            p->TransitionStyle = QStringLiteral("淡入");
            p->TransitionSpeed = speed;
            p->PhotoDelay = delay;
            a->AddPhoto(std::move(p));
        }
        return a;
    }

    void start()
    {
        player = std::make_unique<TPreviewPlayer>(project, TPreviewServices{&clock, &worker, &music});
        QObject::connect(player.get(), &TPreviewPlayer::viewChanged, [this] { shown.push_back(centre()); });
        player->Show();
    }

    QColor centre() const { return player->View().pixelColor(176, 120); }
    bool menuOnView() const { return player->View().pixelColor(2, 2) == kMenuColour; }
    int keysEnabled() const
    {
        const auto &k = player->buttons().numbers;
        return int(std::count(k.begin(), k.end(), true));
    }
};

} // namespace

TEST(PreviewPlayer, MenuPagesAndTheKeysTheyEnable)
{
    struct Case {
        int albums, icons, pages;
        int keysFirst, keysLast;
    };
    for (const Case c : {Case{5, 4, 2, 4, 1}, Case{6, 6, 1, 6, 6}, Case{5, 2, 3, 2, 1}, Case{4, 4, 1, 4, 4}}) {
        SCOPED_TRACE(testing::Message() << c.albums << " albums, " << c.icons << " per page");
        Preview p;
        p.project.DiscMenuPageIcons = c.icons;
        for (int i = 1; i <= c.albums; ++i)
            p.album(QStringLiteral("相册 %1").arg(i), {kRed});
        p.start();
        EXPECT_EQ(p.player->state(), State::Menu);
        EXPECT_TRUE(p.menuOnView());
        EXPECT_EQ(p.player->PageCount(), c.pages);
        EXPECT_EQ(p.keysEnabled(), c.keysFirst);
        EXPECT_FALSE(p.player->buttons().previous);
        EXPECT_EQ(p.player->buttons().next, c.pages > 1);
        for (int page = 2; page <= c.pages; ++page)
            p.player->Step(+1);
        EXPECT_EQ(p.player->CurrentPage(), c.pages);
        EXPECT_EQ(p.keysEnabled(), c.keysLast);
        EXPECT_EQ(p.player->buttons().previous, c.pages > 1);
        EXPECT_FALSE(p.player->buttons().next);
        p.player->Step(+1); // disabled: nothing happens
        EXPECT_EQ(p.player->CurrentPage(), c.pages);
        for (int i = 6; i < TPreviewPlayer::kNumberKeys; ++i)
            EXPECT_FALSE(p.player->buttons().numbers[std::size_t(i)]) << "key " << i + 1;
    }
}

TEST(PreviewPlayer, InAlbumModeNextAndPreviousFollowTheAlbumWhateverItsPage)
{
    Preview p;
    p.project.DiscMenuPageIcons = 2;
    for (int i = 1; i <= 5; ++i)
        p.album(QStringLiteral("相册%1").arg(i), {kRed, kGreen}, 10, 30);
    p.start();
    p.player->Step(+1);
    p.player->Step(+1);
    p.player->ChooseAlbum(1); // page 3, first key: the fifth album
    EXPECT_EQ(p.player->GlobalAlbumIndex(), 5);
    EXPECT_EQ(p.player->Caption(), QStringLiteral("正在播放 相册5"));
    EXPECT_FALSE(p.player->MenuShown());
    EXPECT_FALSE(p.player->buttons().next);
    EXPECT_TRUE(p.player->buttons().previous);
    EXPECT_TRUE(p.player->buttons().pause);
    EXPECT_FALSE(p.player->buttons().play);

    for (int expected = 4; expected >= 1; --expected) {
        p.player->Step(-1);
        p.clock.advance(TTransitionPlayer::kFrameIntervalMs); // the running album winds down
        EXPECT_EQ(p.player->GlobalAlbumIndex(), expected);
        EXPECT_EQ(p.player->CurrentAlbum(), p.project.Albums[std::size_t(expected - 1)].get());
        EXPECT_EQ(p.player->state(), State::Transition);
    }
    EXPECT_EQ(p.player->AlbumOnPage(), -3) << "counted from the page the album was chosen on";
    EXPECT_FALSE(p.player->buttons().previous);
    EXPECT_TRUE(p.player->buttons().next);
}

TEST(PreviewPlayer, TransitionAndHoldTimes)
{
    Project project;
    TAlbum &album = *project.AddAlbum(QStringLiteral("a"));
    TPhoto photo;
    for (auto [speed, delay, transition, hold] : {std::tuple{1, 5, 4000, 5000}, {10, 1, 400, 1000}, {3, 60, 1333, 60000}}) {
        photo.TransitionSpeed = speed;
        photo.PhotoDelay = delay;
        EXPECT_EQ(TPreviewPlayer::PhotoTimes(album, photo), std::pair(transition, hold)) << speed << " " << delay;
    }

    // Synchronised: frames at 29.97 per second, the hold 850/1000 of the still time. 60 s over
    // 10 photos: d = Round(60 / 19 x 29.97) = 95 frames each.
    for (int i = 0; i < 10; ++i)
        album.AddPhoto(std::make_unique<TPhoto>());
    album.AutoSynchronize = true;
    album.TotalAudioLength = 60;
    EXPECT_EQ(TPreviewPlayer::PhotoTimes(album, photo), std::pair(3170, 2694));
    // 3 s over 10 photos: d = 4 < 10, so T = 10 and S = 1.
    album.TotalAudioLength = 3;
    EXPECT_EQ(TPreviewPlayer::PhotoTimes(album, photo), std::pair(334, 28));

    // Without music length the album falls back to its photos' own times and is no longer
    // synchronised.
    album.TotalAudioLength = 0;
    EXPECT_EQ(TPreviewPlayer::PhotoTimes(album, photo), std::pair(1333, 60000));
    EXPECT_FALSE(album.AutoSynchronize);
}

TEST(PreviewPlayer, PhotosComeInWithTheirTransitionAndStayForTheirHold)
{
    Preview p;
    p.album(QStringLiteral("a"), {kRed, kGreen, kBlue}, 10, 2); // 400 ms transitions, 2 s holds
    p.start();
    p.player->ChooseAlbum(1);
    // The first photo shows at once, without a hold: the transition to the second follows.
    EXPECT_EQ(p.centre(), kRed);
    EXPECT_EQ(p.player->state(), State::Transition);
    EXPECT_EQ(p.player->SliderMaximum(), 2);
    p.clock.advance(399);
    EXPECT_EQ(p.player->state(), State::Transition);
    EXPECT_NE(p.centre(), kGreen);
    p.clock.advance(1);
    EXPECT_EQ(p.player->state(), State::Holding);
    EXPECT_EQ(p.centre(), kGreen);
    EXPECT_EQ(p.player->SliderPosition(), 0);
    p.clock.advance(1999);
    EXPECT_EQ(p.player->state(), State::Holding);
    p.clock.advance(1);
    EXPECT_EQ(p.player->SliderPosition(), 1) << "the second photo is done";
    EXPECT_EQ(p.player->state(), State::Transition);
    p.clock.advance(400);
    EXPECT_EQ(p.centre(), kBlue);
    const std::size_t before = p.shown.size();
    p.clock.advance(1999);
    EXPECT_EQ(p.shown.size(), before) << "a hold draws nothing";

    // The end of the album: back to the menu page, the slider at the start.
    p.clock.advance(1);
    EXPECT_EQ(p.player->state(), State::Menu);
    EXPECT_TRUE(p.menuOnView());
    EXPECT_EQ(p.player->SliderPosition(), 0);
    EXPECT_EQ(p.player->Caption(), QStringLiteral("预览"));
    EXPECT_TRUE(p.player->buttons().play);
    EXPECT_FALSE(p.player->buttons().pause);
    EXPECT_FALSE(p.player->buttons().stop);
}

TEST(PreviewPlayer, AnAlbumOfOnePhotoShowsItAndReturnsToTheMenu)
{
    Preview p;
    p.album(QStringLiteral("a"), {kRed});
    p.start();
    p.shown.clear();
    p.player->ChooseAlbum(1);
    ASSERT_GE(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[0], kRed);
    EXPECT_EQ(p.player->state(), State::Menu);
    EXPECT_TRUE(p.menuOnView());
    EXPECT_EQ(p.player->SliderMaximum(), 0);
}

TEST(PreviewPlayer, MusicStartsAgainAtTheEndOfTheListUnlessTheAlbumFollowsIt)
{
    for (const bool sync : {false, true}) {
        SCOPED_TRACE(sync ? "synchronised" : "not synchronised");
        Preview p;
        TAlbum *a = p.album(QStringLiteral("a"), {kRed, kGreen}, 10, 60);
        a->Musics = {QStringLiteral("/music/1.mp3"), QStringLiteral("/music/2.mp3")};
        a->AutoSynchronize = sync;
        a->TotalAudioLength = 600;
        p.start();
        p.player->ChooseAlbum(1);
        EXPECT_EQ(p.music.played, QStringList{QStringLiteral("/music/1.mp3")});
        p.music.progress(500);
        p.clock.advance(TPreviewMusic::kPollMs);
        p.music.endTrack();
        p.clock.advance(TPreviewMusic::kPollMs);
        EXPECT_EQ(p.music.played.size(), 2);
        EXPECT_EQ(p.player->music().MusicIndex(), 1);
        p.music.endTrack();
        p.clock.advance(TPreviewMusic::kPollMs);
        if (sync) {
            EXPECT_EQ(p.music.played.size(), 2) << "the music ends, the slides go on";
            EXPECT_FALSE(p.player->music().IsPolling());
            EXPECT_EQ(p.player->playState(), TPreviewPlayer::PlayState::Playing);
        } else {
            EXPECT_EQ(p.music.played.size(), 3);
            EXPECT_EQ(p.music.played.last(), QStringLiteral("/music/1.mp3"));
        }
    }
}

TEST(PreviewPlayer, TracksThatCannotBePlayedAreSkippedAndNeverRetriedInALoop)
{
    Preview p;
    TAlbum *a = p.album(QStringLiteral("a"), {kRed, kGreen}, 10, 60);
    a->Musics = {QStringLiteral("/gone.mp3"), QStringLiteral("/ok.mp3"), QStringLiteral("/noise.mp3")};
    p.music.refused = {QStringLiteral("/gone.mp3")};
    p.start();
    p.player->ChooseAlbum(1);
    EXPECT_EQ(p.music.played, (QStringList{QStringLiteral("/gone.mp3"), QStringLiteral("/ok.mp3")}));
    EXPECT_EQ(p.music.mode(), TMusicPlayer::Mode::Playing);

    // The next track is taken but stops at once without playing (a file the player gives up on):
    // skipped as well; once every track has failed in a row, the music rests.
    p.music.progress(100);
    p.music.endTrack();
    p.clock.advance(TPreviewMusic::kPollMs);
    EXPECT_EQ(p.music.played.last(), QStringLiteral("/noise.mp3"));
    p.music.refused = {QStringLiteral("/gone.mp3"), QStringLiteral("/ok.mp3"), QStringLiteral("/noise.mp3")};
    p.music.endTrack();
    p.music.setPosition(0);
    p.clock.advance(5 * TPreviewMusic::kPollMs);
    const qsizetype tries = p.music.played.size();
    p.clock.advance(20 * TPreviewMusic::kPollMs);
    EXPECT_EQ(p.music.played.size(), tries);
    EXPECT_EQ(p.player->playState(), TPreviewPlayer::PlayState::Playing) << "the slides go on";
}

TEST(PreviewPlayer, PauseKeepsThePictureAndPlayGoesOnFromTheSlidersPhoto)
{
    Preview p;
    TAlbum *a = p.album(QStringLiteral("a"), {kRed, kGreen, kBlue}, 10, 2);
    a->Musics = {QStringLiteral("/a.mp3")};
    p.start();
    p.player->ChooseAlbum(1);
    p.clock.advance(400 + 500); // in the hold of the second photo
    p.player->Pause();
    EXPECT_EQ(p.player->state(), State::Stopping);
    EXPECT_EQ(p.music.mode(), TMusicPlayer::Mode::Paused);
    EXPECT_FALSE(p.player->buttons().play || p.player->buttons().pause || p.player->buttons().stop);
    // A click during a hold takes effect when the hold is over.
    p.clock.advance(1499);
    EXPECT_EQ(p.player->state(), State::Stopping);
    p.clock.advance(1);
    EXPECT_EQ(p.player->state(), State::Paused);
    EXPECT_EQ(p.centre(), kGreen);
    EXPECT_EQ(p.player->SliderPosition(), 1);
    EXPECT_TRUE(p.player->buttons().play);
    EXPECT_FALSE(p.player->MenuShown());

    p.player->Play();
    EXPECT_EQ(p.music.mode(), TMusicPlayer::Mode::Playing);
    EXPECT_EQ(p.music.played.size(), 1) << "the paused track goes on";
    EXPECT_EQ(p.centre(), kGreen) << "the slider's photo, drawn at once";
    EXPECT_EQ(p.player->state(), State::Transition);
    p.clock.advance(400);
    EXPECT_EQ(p.centre(), kBlue);
}

TEST(PreviewPlayer, AnotherAlbumAfterAPauseResumesTheTrackAndStartsAtTheSlidersPhoto)
{
    Preview p;
    p.album(QStringLiteral("a"), {kRed, kGreen, kBlue}, 10, 2)->Musics = {QStringLiteral("/a.mp3")};
    p.album(QStringLiteral("b"), {kCyan, kMagenta, kGrey}, 10, 2)->Musics = {QStringLiteral("/b.mp3")};
    p.start();
    p.player->ChooseAlbum(1);
    p.clock.advance(400 + 500);
    p.player->Pause();
    p.clock.advance(1500);
    ASSERT_EQ(p.player->state(), State::Paused);

    p.player->ChooseAlbum(2);
    EXPECT_EQ(p.player->CurrentAlbum()->Name, QStringLiteral("b"));
    EXPECT_EQ(p.music.played, QStringList{QStringLiteral("/a.mp3")});
    EXPECT_EQ(p.music.mode(), TMusicPlayer::Mode::Playing);
    EXPECT_EQ(p.centre(), kMagenta);
}

TEST(PreviewPlayer, AnotherAlbumWhileOnePlaysStartsAtItsFirstPhotoOnceTheOldOneWoundDown)
{
    Preview p;
    p.album(QStringLiteral("a"), {kRed, kGreen, kBlue}, 10, 2)->Musics = {QStringLiteral("/a.mp3")};
    p.album(QStringLiteral("b"), {kCyan, kMagenta, kGrey}, 10, 2)->Musics = {QStringLiteral("/b.mp3")};
    p.start();

    // During a transition: at its next frame.
    p.player->ChooseAlbum(1);
    p.clock.advance(100);
    p.player->ChooseAlbum(2);
    EXPECT_EQ(p.player->state(), State::Stopping);
    EXPECT_TRUE(p.player->RestartPending());
    EXPECT_EQ(p.music.mode(), TMusicPlayer::Mode::Stopped);
    p.clock.advance(TTransitionPlayer::kFrameIntervalMs);
    EXPECT_EQ(p.player->CurrentAlbum()->Name, QStringLiteral("b"));
    EXPECT_EQ(p.player->state(), State::Transition);
    EXPECT_FALSE(p.player->RestartPending());
    EXPECT_EQ(p.centre(), kCyan);
    EXPECT_EQ(p.music.played.last(), QStringLiteral("/b.mp3"));

    // During a hold: when the hold is over. A second choice meanwhile starts no second album.
    p.clock.advance(400 + 1000);
    p.player->ChooseAlbum(1);
    p.player->Play();
    p.player->ChooseAlbum(1);
    p.clock.advance(900);
    EXPECT_EQ(p.centre(), kMagenta);
    EXPECT_EQ(p.player->state(), State::Stopping);
    p.clock.advance(100);
    EXPECT_EQ(p.player->CurrentAlbum()->Name, QStringLiteral("a"));
    EXPECT_EQ(p.centre(), kRed);
    EXPECT_EQ(p.player->state(), State::Transition);
    p.clock.advance(400);
    EXPECT_EQ(p.centre(), kGreen);
}

TEST(PreviewPlayer, StopAndMainMenuBringTheMenuBack)
{
    Preview p;
    p.album(QStringLiteral("a"), {kRed, kGreen, kBlue}, 10, 2)->Musics = {QStringLiteral("/a.mp3")};
    p.start();
    p.player->ChooseAlbum(1);
    p.clock.advance(400 + 500);
    p.player->Stop();
    EXPECT_EQ(p.player->SliderPosition(), 0);
    EXPECT_EQ(p.music.file(), QString()) << "the track is stopped and closed";
    p.clock.advance(1500);
    EXPECT_EQ(p.player->state(), State::Menu);
    EXPECT_TRUE(p.menuOnView());
    EXPECT_EQ(p.player->SliderPosition(), 0);

    p.player->ChooseAlbum(1);
    p.clock.advance(100);
    p.player->MainMenu();
    EXPECT_TRUE(p.player->MenuShown());
    p.clock.advance(TTransitionPlayer::kFrameIntervalMs);
    EXPECT_EQ(p.player->state(), State::Menu);
    EXPECT_TRUE(p.menuOnView());

    // Paused, then the main menu: the menu page at once.
    p.player->ChooseAlbum(1);
    p.clock.advance(400 + 500);
    p.player->Pause();
    p.clock.advance(1500);
    ASSERT_EQ(p.player->state(), State::Paused);
    p.player->MainMenu();
    EXPECT_EQ(p.player->state(), State::Menu);
    EXPECT_TRUE(p.menuOnView());
}

TEST(PreviewPlayer, ClosingMidTransitionStopsEverythingAtOnce)
{
    Preview p;
    p.album(QStringLiteral("a"), {kRed, kGreen, kBlue}, 1, 2)->Musics = {QStringLiteral("/a.mp3")};
    p.start();
    p.player->ChooseAlbum(1);
    p.clock.advance(1000);
    ASSERT_EQ(p.player->state(), State::Transition);
    int announced = 0;
    for (auto signal : {&TPreviewPlayer::viewChanged, &TPreviewPlayer::buttonsChanged, &TPreviewPlayer::sliderChanged})
        QObject::connect(p.player.get(), signal, [&] { ++announced; });
    p.player->Close();
    EXPECT_EQ(p.player->state(), State::Idle);
    EXPECT_FALSE(p.player->transitionPlayer().IsPlaying());
    EXPECT_EQ(p.music.closes, 1);
    EXPECT_EQ(p.music.mode(), TMusicPlayer::Mode::Stopped);
    p.clock.advance(60000);
    EXPECT_EQ(announced, 0);
    p.player->ChooseAlbum(1); // a closed player takes no more clicks
    EXPECT_EQ(p.player->state(), State::Idle);
}

TEST(PreviewPlayer, APhotoThatCannotBeReadShowsItsNameAndThePreviewGoesOn)
{
    Preview p;
    TAlbum *a = p.album(QStringLiteral("a"), {kRed, QColor(), kBlue}, 10, 1);
    const QString gone = a->Photos[1]->FileName;
    p.start();
    p.player->ChooseAlbum(1);
    p.clock.advance(400);
    const QImage placeholder = p.player->View();
    EXPECT_EQ(placeholder.pixelColor(2, 2), QColor(0x30, 0x30, 0x30));
    bool lettering = false;
    for (int x = 0; x < placeholder.width() && !lettering; ++x)
        lettering = placeholder.pixelColor(x, 120) != QColor(0x30, 0x30, 0x30);
    EXPECT_TRUE(lettering) << "the file's name is written on it";
    p.clock.advance(1000 + 400);
    EXPECT_EQ(p.centre(), kBlue);
    EXPECT_EQ(a->Photos.size(), 3u);
    EXPECT_EQ(a->Photos[1]->FileName, gone);
}

TEST(PreviewPlayer, AProjectWithoutAlbumsPlaysNothing)
{
    Preview p;
    p.start();
    EXPECT_EQ(p.player->PageCount(), 0);
    EXPECT_EQ(p.keysEnabled(), 0);
    p.player->Play();
    EXPECT_EQ(p.player->state(), State::Menu);
    EXPECT_TRUE(p.player->buttons().play);
}

TEST(PreviewPlayer, AMenuPageThatCannotBeDrawnIsReportedAndTheViewKeepsItsPicture)
{
    Preview p;
    p.album(QStringLiteral("a"), {kRed, kGreen}, 10, 1);
    const QString broken = p.dir.filePath(QStringLiteral("bg.jpg"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    p.project.DiscMenuBGImage = broken;
    QStringList reported;
    p.player = std::make_unique<TPreviewPlayer>(p.project, TPreviewServices{&p.clock, &p.worker, &p.music});
    QObject::connect(p.player.get(), &TPreviewPlayer::menuPageFailed, [&](const QString &m) { reported << m; });
    p.player->Show();
    EXPECT_EQ(reported, QStringList{QStringLiteral("创建菜单图片时发生错误。")});
    EXPECT_EQ(p.centre(), QColor(Qt::black));

    // The album still plays; at its end the failure is reported again and its last photo stays.
    p.player->ChooseAlbum(1);
    p.clock.advance(400 + 1000);
    EXPECT_EQ(p.player->state(), State::Menu);
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(p.centre(), kGreen);
}

TEST(PreviewPlayer, AnAnswerForAPlayerThatIsGoneGoesNowhere)
{
    // A worker that outlives its player (as the window's may): the menu page the player asked
    // for arrives after the player has gone and is dropped.
    Preview p;
    TPreviewWorker worker;
    auto player = std::make_unique<TPreviewPlayer>(p.project, TPreviewServices{&p.clock, &worker, &p.music});
    bool answered = false;
    worker.run(&worker, [] { return TPreviewPicture{}; }, [&](TPreviewPicture) { answered = true; });
    player->Show();
    player.reset();
    ASSERT_TRUE(waitFor([&] { return answered && worker.findChildren<QObject *>().isEmpty(); }));
}
