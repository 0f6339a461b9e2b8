#pragma once
// The photo viewer under the album tree: shows one picture fitted into its area (proportions
// kept) on white.

#include <QFrame>
#include <QImage>

namespace vistrola {

class TImageViewer : public QFrame {
    Q_OBJECT
public:
    explicit TImageViewer(QWidget *parent = nullptr);

    // Reads a photo file at the size the viewer needs; false (the viewer cleared) when it cannot
    // be read.
    bool LoadFromFile(const QString &path, QString *error = nullptr);
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_;
};

} // namespace vistrola
