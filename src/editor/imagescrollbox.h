#pragma once
// The photo editor's image view: a scrolling picture on white with zoom modes, smooth or plain
// scaling, centring, three mouse modes (drag the picture, quick select, rubber-band select) and
// playing the pictures of a multi-picture file.

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <vector>

namespace vistrola {

class TImageScrollBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { Percent, ActualSize, FullPage, FitWidth, FitHeight, FitToPage };
    enum class MouseMode { Drag, QuickSelect, Select };

    explicit TImageScrollBox(QWidget *parent = nullptr);

    // The picture shown (32-bit); a null picture empties the view.
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }
    bool hasImage() const { return !image_.isNull(); }

    ZoomMode zoomMode() const { return zoomMode_; }
    void setZoomMode(ZoomMode mode);
    // Percent of the picture's size; setting it selects percent zoom (held within 5 ... 999).
    double zoom() const { return zoom_; }
    void setZoom(double percent);

    bool antiAliased() const { return antiAliased_; }
    void setAntiAliased(bool on);
    bool centred() const { return centred_; }
    void setCentred(bool on);

    MouseMode mouseMode() const { return mouseMode_; }
    void setMouseMode(MouseMode mode);

    // The rubber-band selection in picture pixels (right and bottom exclusive); empty when none.
    QRect selection() const { return selection_; }
    void setSelection(const QRect &rect);
    void clearSelection();

    // Pictures played by the animation, with their delays in milliseconds.
    void setFrames(const std::vector<QImage> &frames, const std::vector<int> &delaysMs);
    bool animated() const { return animated_; }
    void setAnimated(bool on);

    // The picture point under a point of the viewport (may lie outside the picture).
    QPointF toImage(QPoint viewportPoint) const;

signals:
    void zoomChanged(double percent);
    // After the picture changed (its size may have changed).
    void redrawn();
    void rubberbandChanged(const QRect &selection);
    // Quick select: the rectangle the user dragged.
    void quickSelected(const QRect &selection);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateZoom();
    void updateScrollBars();
    QSizeF scaledSize() const;
    QPointF origin() const; // viewport position of the picture's top-left corner
    QRect dragRect(QPoint from, QPoint to) const;
    void nextFrame();
    const QImage &shown() const;

    QImage image_;
    QImage cache_; // the picture smoothly scaled to the current zoom, when smaller than it
    ZoomMode zoomMode_ = ZoomMode::FitWidth;
    double zoom_ = 100;
    bool antiAliased_ = true;
    bool centred_ = true;
    MouseMode mouseMode_ = MouseMode::Drag;
    QRect selection_;
    bool pressed_ = false;
    // The mouse moved far enough since the press to make a drag (a plain click selects nothing).
    bool dragged_ = false;
    QPoint pressAt_;
    QPoint scrollAtPress_;
    std::vector<QImage> frames_;
    std::vector<int> delays_;
    bool animated_ = false;
    std::size_t frame_ = 0;
    QTimer animation_;
};

} // namespace vistrola
