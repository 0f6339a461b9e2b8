#pragma once
// The photo viewer under the album tree: shows one picture fitted into its area (proportions
// kept) on white. Photos are decoded on a worker thread; the window goes on meanwhile.

#include <QFrame>
#include <QImage>

#include <cstdint>

namespace vistrola {

class TImageViewer : public QFrame {
    Q_OBJECT
public:
    explicit TImageViewer(QWidget *parent = nullptr);

    // Reads a photo file at the size the viewer needs, on a worker thread; the viewer shows it
    // once decoded (or is cleared when it cannot be read), then loaded() follows. A later load,
    // setImage() or clear() replaces a load still running: its result is dropped.
    void LoadFromFile(const QString &path);
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }
    void clear();
    // A load is running.
    bool isLoading() const { return loading_; }

signals:
    // The photo of the last LoadFromFile is shown (`ok`), or could not be read (`error`).
    void loaded(bool ok, const QString &error);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_;
    std::uint64_t load_ = 0; // the latest load; results of earlier ones are dropped
    bool loading_ = false;
};

} // namespace vistrola
