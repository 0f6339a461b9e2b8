// The preview window driven through its keypad, off screen, on a clock the test moves and a
// worker that draws at once.

#include "widgets/paintsurface.h"
#include "widgets/uiservices.h"
#include "model/project.h"
#include "preview/propreview.h"
#include "previewfakes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vistrola;
using namespace vistrola::test;

namespace {

class RecordingServices : public UiServices {
public:
    QStringList messages;
    QMessageBox::StandardButton message(QWidget *, MsgIcon, const QString &, const QString &text,
                                        QMessageBox::StandardButtons, const QString &, QMessageBox::StandardButton) override
    {
        messages << text;
        return QMessageBox::Ok;
    }
};

template <class T>
T *child(QObject *parent, const char *name)
{
    T *c = parent->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        ADD_FAILURE() << "no control " << name;
    return c;
}

} // namespace

TEST(PreviewWindow, PlaysAnAlbumChosenOnTheKeypadPausesReturnsToTheMenuAndCloses)
{
    QTemporaryDir dir;
    Project project;
    project.DiscMenuBGImage.clear();
    project.DiscMenuBGColor = 0x0000FFFF; // yellow
    const QColor colours[2][3] = {{Qt::red, Qt::green, Qt::darkRed}, {Qt::blue, Qt::cyan, Qt::magenta}};
    for (int a = 0; a < 2; ++a) {
        TAlbum *album = project.AddAlbum(QStringLiteral("相册%1").arg(a + 1));
        album->Musics = {QStringLiteral("/music/%1.mp3").arg(a + 1)};
        for (int i = 0; i < 3; ++i) {
            auto photo = std::make_unique<TPhoto>();
            photo->FileName = dir.filePath(QStringLiteral("%1-%2.png").arg(a).arg(i));
            QImage img(64, 48, QImage::Format_RGB32);
            img.fill(colours[a][i]);
            ASSERT_TRUE(img.save(photo->FileName));
            photo->TransitionStyle = QStringLiteral("淡入");
            photo->TransitionSpeed = 10;
            photo->PhotoDelay = 2; // room for the clicks below on a busy machine
            album->AddPhoto(std::move(photo));
        }
    }
    RecordingServices ui;
    auto music = std::make_unique<FakeMusicPlayer>();
    FakeMusicPlayer *player = music.get();
    FakeClock clock;
    InstantWorker worker;
    TPreviewServices services;
    services.clock = &clock;
    services.worker = &worker;
    TfrmProPreview w(project, ui, std::move(music), nullptr, services);
    w.show();
    // Moves the clock on a frame at a time until `done` holds (at most a minute of its time).
    const auto advanceUntil = [&](const std::function<bool()> &done) {
        for (int i = 0; i < 60000 / 16 && !done(); ++i) {
            clock.advance(16);
            QCoreApplication::processEvents();
        }
        return done();
    };

    EXPECT_EQ(w.size(), QSize(488, 326));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("预览"));
    EXPECT_EQ(child<QLabel>(&w, "Label1")->text(), QStringLiteral("注意: 视频和音频可能与实际硬盘中播放不同步。"));
    auto *view = child<TPaintSurface>(&w, "ptbPreview");
    EXPECT_EQ(view->size(), QSize(352, 240));
    auto pixel = [view](int x, int y) { return QColor(view->picture().pixel(x, y)); };
    ASSERT_TRUE(advanceUntil([&] { return pixel(2, 2) == QColor(Qt::yellow); })) << "the menu page";

    const char *keys[] = {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7", "btn8", "btn9", "btn0", "btn10"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(child<QPushButton>(&w, keys[i])->isEnabled(), i < 2) << keys[i];
    EXPECT_EQ(child<QPushButton>(&w, "btn10")->text(), QStringLiteral("+10"));
    EXPECT_EQ(child<QPushButton>(&w, "btnPrevious")->text(), QStringLiteral("|<<"));
    EXPECT_EQ(child<QPushButton>(&w, "btnNext")->text(), QStringLiteral(">>|"));
    EXPECT_EQ(child<QPushButton>(&w, "btnMainMenu")->text(), QStringLiteral("主菜单"));
    auto *btnPlay = child<QPushButton>(&w, "btnPlay");
    auto *btnPause = child<QPushButton>(&w, "btnPause");
    auto *btnStop = child<QPushButton>(&w, "btnStop");
    EXPECT_TRUE(btnPlay->isEnabled());
    EXPECT_FALSE(btnPause->isEnabled());
    EXPECT_FALSE(btnStop->isEnabled());

    child<QPushButton>(&w, "btn2")->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("正在播放 相册2"));
    EXPECT_TRUE(btnPause->isEnabled());
    EXPECT_FALSE(btnPlay->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&w, "btnPrevious")->isEnabled()) << "album mode: album 1 comes before";
    EXPECT_EQ(player->played, QStringList{QStringLiteral("/music/2.mp3")});
    // The last frames of a fade can already be the photo's colour: the hold is what counts here.
    ASSERT_TRUE(advanceUntil([&] {
        return pixel(176, 120) == QColor(Qt::cyan) && w.player().state() == TPreviewPlayer::State::Holding;
    })) << "the second photo came in and is held";
    EXPECT_EQ(child<QSlider>(&w, "rsdPreview")->maximum(), 2);

    btnPause->click();
    EXPECT_EQ(player->mode(), TMusicPlayer::Mode::Paused);
    ASSERT_TRUE(advanceUntil([&] { return btnPlay->isEnabled(); })) << "the hold ends, the album stays paused";
    EXPECT_EQ(w.player().state(), TPreviewPlayer::State::Paused);
    EXPECT_EQ(child<QSlider>(&w, "rsdPreview")->value(), 1);
    EXPECT_EQ(pixel(176, 120), QColor(Qt::cyan));

    child<QPushButton>(&w, "btnMainMenu")->click();
    ASSERT_TRUE(advanceUntil([&] { return pixel(2, 2) == QColor(Qt::yellow); }));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("预览"));

    // Closing during a transition: everything stops at once.
    child<QPushButton>(&w, "btn1")->click();
    ASSERT_TRUE(advanceUntil([&] { return w.player().state() == TPreviewPlayer::State::Transition; }));
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.player().state(), TPreviewPlayer::State::Idle);
    EXPECT_EQ(player->mode(), TMusicPlayer::Mode::Stopped);
    EXPECT_TRUE(ui.messages.isEmpty());
}
