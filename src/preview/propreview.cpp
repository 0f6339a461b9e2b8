#include "preview/propreview.h"

#include "widgets/pagecontrols.h"
#include "widgets/paintsurface.h"
#include "widgets/uiservices.h"

#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

namespace vistrola {

namespace {

constexpr int kClientWidth = 488;
constexpr int kClientHeight = 326;

// Keypad geometry: three keys to a row.
constexpr int kKeyWidth = 30, kKeyHeight = 26, kKeyGap = 4, kPadMargin = 6;

QPushButton *keypadButton(QWidget *parent, const char *name, const QString &text, int x, int y, int w)
{
    auto *b = named(new QPushButton(text, parent), name);
    b->setGeometry(x, y, w, kKeyHeight);
    b->setAutoDefault(false); // Enter chooses nothing: every choice is a click
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The pictures of play, pause and stop, drawn here so that they read clearly in every icon theme;
// Qt makes the greyed look of a disabled button from them.
enum class PadPicture { Play, Pause, Stop };
QIcon padIcon(PadPicture picture)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2a, 0x2a));
    switch (picture) {
    case PadPicture::Play: p.drawPolygon(QPolygonF({QPointF(9, 6), QPointF(26, 16), QPointF(9, 26)})); break;
    case PadPicture::Pause:
        p.drawRect(QRectF(8, 7, 6, 18));
        p.drawRect(QRectF(18, 7, 6, 18));
        break;
    case PadPicture::Stop: p.drawRect(QRectF(8, 8, 16, 16)); break;
    }
    return QIcon(pixmap);
}

} // namespace

TfrmProPreview::TfrmProPreview(Project &project, UiServices &ui, std::unique_ptr<TMusicPlayer> music, QWidget *parent,
                               TPreviewServices services)
    : QDialog(parent), ui_(ui), music_(std::move(music))
{
    setObjectName(QStringLiteral("frmProPreview"));
    setWindowTitle(tr("预览"));
    setFixedSize(kClientWidth, kClientHeight);
    services.music = music_.get();
    player_ = std::make_unique<TPreviewPlayer>(project, services);

    buildView();
    buildKeypad();

    connect(player_.get(), &TPreviewPlayer::viewChanged, this, &TfrmProPreview::showView);
    connect(player_.get(), &TPreviewPlayer::buttonsChanged, this, &TfrmProPreview::showButtons);
    connect(player_.get(), &TPreviewPlayer::sliderChanged, this, &TfrmProPreview::showSlider);
    connect(player_.get(), &TPreviewPlayer::captionChanged, this, &QWidget::setWindowTitle);
    connect(player_.get(), &TPreviewPlayer::menuPageFailed, this,
            [this](const QString &message) { ui_.error(this, message); });
    showButtons();
    showSlider();
}

TfrmProPreview::~TfrmProPreview()
{
    player_->Close();
}

void TfrmProPreview::buildView()
{
    Panel6 = named(new QFrame(this), "Panel6");
    Panel6->setGeometry(8, 8, TPreviewPlayer::kViewWidth + 4, TPreviewPlayer::kViewHeight + 4);
    Panel6->setAutoFillBackground(true);
    QPalette black = Panel6->palette();
    black.setColor(QPalette::Window, Qt::black);
    Panel6->setPalette(black);

    ptbPreview = named(new TPaintSurface(Panel6), "ptbPreview");
    ptbPreview->setGeometry(2, 2, TPreviewPlayer::kViewWidth, TPreviewPlayer::kViewHeight);

    rsdPreview = named(new QSlider(Qt::Horizontal, this), "rsdPreview");
    rsdPreview->setGeometry(8, 258, TPreviewPlayer::kViewWidth + 4, 22);
    rsdPreview->setRange(0, 0);
    connect(rsdPreview, &QSlider::valueChanged, this, &TfrmProPreview::rsdPreviewChanged);

    Label1 = named(new QLabel(tr("注意: 视频和音频可能与实际硬盘中播放不同步。"), this), "Label1");
    Label1->setGeometry(8, 284, TPreviewPlayer::kViewWidth + 4, 34);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TfrmProPreview::buildKeypad()
{
    pnlControl = named(new QFrame(this), "pnlControl");
    pnlControl->setFrameShape(QFrame::StyledPanel);
    pnlControl->setFrameShadow(QFrame::Raised);
    const int padWidth = 2 * kPadMargin + 3 * kKeyWidth + 2 * kKeyGap;
    pnlControl->setGeometry(kClientWidth - 8 - padWidth, 8, padWidth, kClientHeight - 16);

    static const char *const names[TPreviewPlayer::kNumberKeys] = {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6",
                                                                   "btn7", "btn8", "btn9", "btn0", "btn10"};
    static const char *const texts[TPreviewPlayer::kNumberKeys] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "+10"};
    for (int i = 0; i < TPreviewPlayer::kNumberKeys; ++i) {
        const int row = i / 3, column = i % 3;
        const int x = kPadMargin + column * (kKeyWidth + kKeyGap), y = kPadMargin + row * (kKeyHeight + kKeyGap);
        // "+10" takes the rest of the last row.
        const int w = i == TPreviewPlayer::kNumberKeys - 1 ? 2 * kKeyWidth + kKeyGap : kKeyWidth;
        numberKeys_[std::size_t(i)] = keypadButton(pnlControl, names[i], QString::fromLatin1(texts[i]), x, y, w);
        if (i < 6)
            connect(numberKeys_[std::size_t(i)], &QPushButton::clicked, this, [this, i] { btnNumberClick(i + 1); });
    }

    const int fullWidth = 3 * kKeyWidth + 2 * kKeyGap;
    const int halfWidth = (fullWidth - kKeyGap) / 2;
    int y = kPadMargin + 4 * (kKeyHeight + kKeyGap) + 8;
    btnMainMenu = keypadButton(pnlControl, "btnMainMenu", tr("主菜单"), kPadMargin, y, fullWidth);
    y += kKeyHeight + kKeyGap + 8;
    btnPrevious = keypadButton(pnlControl, "btnPrevious", QStringLiteral("|<<"), kPadMargin, y, halfWidth);
    btnNext = keypadButton(pnlControl, "btnNext", QStringLiteral(">>|"), kPadMargin + halfWidth + kKeyGap, y, halfWidth);
    y += kKeyHeight + kKeyGap + 8;
    auto picture = [&](const char *name, PadPicture kind, const QString &tip, int column) {
        QPushButton *b = keypadButton(pnlControl, name, QString(), kPadMargin + column * (kKeyWidth + kKeyGap), y, kKeyWidth);
        b->setIcon(padIcon(kind));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(tip);
        return b;
    };
    btnPlay = picture("btnPlay", PadPicture::Play, tr("播放"), 0);
    btnPause = picture("btnPause", PadPicture::Pause, tr("暂停"), 1);
    btnStop = picture("btnStop", PadPicture::Stop, tr("停止"), 2);

    connect(btnMainMenu, &QPushButton::clicked, this, &TfrmProPreview::btnMainMenuClick);
    connect(btnPrevious, &QPushButton::clicked, this, &TfrmProPreview::btnPreviousClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmProPreview::btnNextClick);
    connect(btnPlay, &QPushButton::clicked, this, &TfrmProPreview::btnPlayClick);
    connect(btnPause, &QPushButton::clicked, this, &TfrmProPreview::btnPauseClick);
    connect(btnStop, &QPushButton::clicked, this, &TfrmProPreview::btnStopClick);
}

// ---- showing what the player announces --------------------------------------------------------------

void TfrmProPreview::showView()
{
    ptbPreview->picture() = player_->View();
    ptbPreview->update();
}

void TfrmProPreview::showButtons()
{
    const TPreviewPlayer::Buttons &b = player_->buttons();
    for (int i = 0; i < TPreviewPlayer::kNumberKeys; ++i)
        numberKeys_[std::size_t(i)]->setEnabled(b.numbers[std::size_t(i)]);
    btnPrevious->setEnabled(b.previous);
    btnNext->setEnabled(b.next);
    btnPlay->setEnabled(b.play);
    btnPause->setEnabled(b.pause);
    btnStop->setEnabled(b.stop);
}

void TfrmProPreview::showSlider()
{
    updatingSlider_ = true;
    rsdPreview->setRange(0, player_->SliderMaximum());
    rsdPreview->setValue(player_->SliderPosition());
    updatingSlider_ = false;
}

void TfrmProPreview::rsdPreviewChanged(int value)
{
    if (!updatingSlider_)
        player_->SetSliderPosition(value);
}

// ---- the keypad ---------------------------------------------------------------------------------------

void TfrmProPreview::btnNumberClick(int n) { player_->ChooseAlbum(n); }
void TfrmProPreview::btnPlayClick() { player_->Play(); }
void TfrmProPreview::btnPauseClick() { player_->Pause(); }
void TfrmProPreview::btnStopClick() { player_->Stop(); }
void TfrmProPreview::btnMainMenuClick() { player_->MainMenu(); }
void TfrmProPreview::btnNextClick() { player_->Step(+1); }
void TfrmProPreview::btnPreviousClick() { player_->Step(-1); }

// ---- showing and closing --------------------------------------------------------------------------------

void TfrmProPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    player_->Show(); // once: the menu page and the keys
}

void TfrmProPreview::closeEvent(QCloseEvent *event)
{
    player_->Close();
    QDialog::closeEvent(event);
}

void TfrmProPreview::done(int result)
{
    // Escape and the window's close button both end here: nothing plays on behind a closed window.
    player_->Close();
    QDialog::done(result);
}

} // namespace vistrola
