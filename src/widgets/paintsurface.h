#pragma once
// A plain drawing surface: shows one picture at its top-left corner, black elsewhere. The
// transition sample draws its frames here.

#include <QImage>
#include <QWidget>

namespace vistrola {

class TPaintSurface : public QWidget {
    Q_OBJECT
public:
    explicit TPaintSurface(QWidget *parent = nullptr);

    // The picture the surface shows, as large as the surface (also before it was first shown);
    // draw into it, then update() or repaint().
    QImage &picture();
    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitPicture();

    QImage picture_;
};

} // namespace vistrola
