#pragma once
// Page 3 of the main window, "选项": the album's playback options, the audio and video lengths
// with auto-synchronise, and the album's caption (kind, text, font, position) with apply-to-all.

#include "model/font.h"

#include <QWidget>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vistrola {

class PageHost;
class PhotoListModel;
struct PhotoDefaults;
struct TAlbum;

class TOptionsPage : public QWidget {
    Q_OBJECT
public:
    TOptionsPage(PageHost &host, PhotoListModel &photos, QWidget *parent = nullptr);

    // The album's values <-> the controls. A caption kind outside 1..5 leaves the radio buttons
    // as they were; a position the box cannot show selects none and stays the album's.
    void LoadAlbum(const TAlbum &album);
    void StoreAlbum(TAlbum &album) const;
    // This page's part of what new photos take: the caption text, font and position (a position
    // the box cannot show is the album's own).
    void fillDefaults(PhotoDefaults &defaults) const;
    // The checked caption kind (1..5; -1 when none is).
    int PhotoTextType() const;
    // The caption font the sample shows.
    const TFont &sampleFont() const { return sampleFont_; }

    // chkAutoSynchronize: the video length takes the audio length, and `synchronizeChanged` tells
    // the other pages to lock or free their speed and delay controls.
    void AutoSynchronizeChanged();
    void RecalculateLengths(); // btnReCalculate
    // Shows `audioSeconds` of music and the video length the photo list gives, as
    // RecalculateLengths would for the album shown (without storing it first).
    void ShowLengths(std::int64_t audioSeconds);
    void PhotoTextTypeClick();
    void btnSetFontClick();
    void btnApplyPhotoTextToAllClick();

    // The commands a running list fill must not start.
    void setListCommandsEnabled(bool enabled);

signals:
    void synchronizeChanged(bool sync);
    void stretchScreenChanged(bool stretch);
    // The user picked another caption kind.
    void photoTextTypeClicked();
    // Apply-to-all changed the photos of the list.
    void appliedToAllPhotos();

private:
    QWidget *buildSynchronize();
    QWidget *buildCaptionKinds();
    QWidget *buildCaptionFont();
    void setSampleFont(const TFont &font);
    void updatePhotoTextEnabling();

    PageHost &host_;
    PhotoListModel &photos_;

    QCheckBox *chkAutoLoop = nullptr, *chkStretch = nullptr, *chkAutoSynchronize = nullptr, *chkTransitionTime = nullptr;
    QLineEdit *txtVideoLength = nullptr, *txtAudioLength = nullptr;
    QRadioButton *rdbAutoNTSC = nullptr, *rdbAutoPAL = nullptr;
    QPushButton *btnReCalculate = nullptr;
    QRadioButton *rdbPhotoTextType1 = nullptr, *rdbPhotoTextType2 = nullptr, *rdbPhotoTextType3 = nullptr,
                 *rdbPhotoTextType4 = nullptr, *rdbPhotoTextType5 = nullptr;
    QButtonGroup *grpPhotoTextType = nullptr;
    QLineEdit *txtPhotoText = nullptr;
    QLabel *lblSample = nullptr;
    QPushButton *btnSetFont = nullptr;
    QComboBox *cmbPhotoTextPosition = nullptr;
    QPushButton *btnApplyPhotoTextToAll = nullptr;

    TFont sampleFont_;
};

} // namespace vistrola
