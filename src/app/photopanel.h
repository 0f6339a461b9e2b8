#pragma once
// The per-photo panel under the photo list, "仅选定照片的选项(&O):": the transition, timing and
// caption of one photo. The photo page decides which photo it shows and where its edits go; the
// panel only moves values between its controls and a TPhoto.

#include "model/font.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vistrola {

struct TPhoto;

class TPhotoPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TPhotoPanel(QWidget *parent = nullptr);

    // Shows `photo`. `captionKind` is the album's caption kind: kind 1 shows the photo's own text
    // (or `albumText` when it has none) for editing, kinds 2..5 the text the kind derives from
    // the photo, read-only.
    void Load(const TPhoto &photo, int captionKind, const QString &albumText);
    // Shows no photo: the boxes are emptied (the panel is disabled meanwhile).
    void Clear();
    // Shows the caption box again for another caption kind.
    void ShowCaption(const TPhoto &photo, int captionKind, const QString &albumText);
    // Writes the controls into `photo`: the caption text (trimmed) only for kind 1; a transition
    // or position the boxes do not show (a file from elsewhere) stays as it was.
    void Store(TPhoto &photo, int captionKind) const;

    const TFont &sampleFont() const { return sampleFont_; }
    void setSampleFont(const TFont &font);
    // While the album's music sets the timing, speed and delay are not the user's to change.
    void setSynchronized(bool sync);

signals:
    // The user changed one of the values (not sent while Load fills the controls).
    void edited();
    // The font button was pressed.
    void fontRequested();

private:
    void changed();

    QComboBox *cmbTransitionStyle = nullptr;
    QSpinBox *rseMyTransitionSpeed = nullptr, *rseMyPhotoDelay = nullptr, *rseMyTileCount = nullptr;
    QLineEdit *txtMyPhotoText = nullptr;
    QComboBox *cmbMyTextPosition = nullptr;
    QLabel *lblMySample = nullptr;
    QPushButton *btnMySetFont = nullptr;

    TFont sampleFont_;
    int loading_ = 0;
};

} // namespace vistrola
