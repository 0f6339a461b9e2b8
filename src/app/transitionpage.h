#pragma once
// Page 2 of the main window, "转换效果": the album's default transition for its photos (effect,
// speed, delay, tile count), apply-to-all, and the sample that plays the chosen effect.

#include "fx/fx_bitmap.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QFrame;
template <typename T>
class QFutureWatcher;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;

namespace vistrola {

class PageHost;
class PhotoListModel;
class TPaintSurface;
class TPlayerClock;
class TTransitionPlayer;
struct PhotoDefaults;
struct TAlbum;

class TTransitionPage : public QWidget {
    Q_OBJECT
public:
    // `clock` paces the sample.
    TTransitionPage(PageHost &host, PhotoListModel &photos, TPlayerClock &clock, QWidget *parent = nullptr);

    // The album's values <-> the controls. Loading plays no sample.
    void LoadAlbum(const TAlbum &album);
    void StoreAlbum(TAlbum &album) const;
    // This page's part of what new photos take: transition, speed, tile count and delay. A
    // transition the list does not show (a file from elsewhere) is the album's own.
    void fillDefaults(PhotoDefaults &defaults) const;

    // Plays the sample (also on selecting this page, a click in the list and the end of a move
    // of the speed slider).
    void btnPlayClick();
    void btnApplyTransitionToAllClick();

    // While the album's music sets the timing, speed and delay are not the user's to change.
    void setSynchronized(bool sync);
    // The sample pictures are composed as the album's photos are (stretched or fitted).
    void setStretchScreen(bool stretch) { stretch_ = stretch; }
    // Ends a playing sample at its next frame, on its second picture; a sample still waiting
    // for its pictures does not start.
    void abortSample();

    // The sample's two pictures, composed into the sample's size as the album's photos are.
    struct SamplePictures {
        QImage from, to;
    };

signals:
    // A transition sample has played (the effect it used; empty when none was found).
    void transitionSamplePlayed(const QString &effect);
    // Apply-to-all changed the photos of the list.
    void appliedToAllPhotos();

private:
    QWidget *buildSample();
    void rsdTransitionSpeedReleased();
    void composeSample();
    void samplePicturesReady();
    void startSample();
    void sampleFrame(const TkfxBitmap &frame);
    void sampleFinished();

    PageHost &host_;
    PhotoListModel &photos_;

    QListWidget *lsbTransitionStyle = nullptr;
    QSlider *rsdTransitionSpeed = nullptr;
    QSpinBox *rsePhotoDelay = nullptr, *rseTileCount = nullptr;
    QPushButton *btnPlay = nullptr, *btnApplyTransitionToAll = nullptr;
    QFrame *pnlTransitionSample = nullptr;
    QLabel *imgTransition1 = nullptr, *imgTransition2 = nullptr;
    TPaintSurface *ptbTransition = nullptr;

    bool loading_ = false;
    bool stretch_ = false;
    TTransitionPlayer *sample_ = nullptr;
    TkfxBitmap sampleFrom_, sampleTo_; // the sample's pictures, kept for the next play
    // The pictures are composed on a worker thread, once for each way of fitting them.
    QFutureWatcher<SamplePictures> *composer_ = nullptr;
    bool composingFor_ = false;       // the stretch of the running composition
    std::optional<bool> composedFor_; // the stretch sampleFrom_ and sampleTo_ were composed for
    bool samplePending_ = false;      // a play waits for the pictures
};

} // namespace vistrola
