#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace platform {

// A window's client area that keeps what was drawn on it in an image, so the
// drawing survives covering and can be saved as a bitmap. Reports mouse
// presses and moves (with no button held too) in client pixels.
class PersistentCanvas : public QWidget {
  Q_OBJECT
 public:
  PersistentCanvas(QColor background, QWidget* parent);

  // Client-area sized in logical pixels, at 96 dots per inch; paint on it
  // with a QPainter in logical pixels, then update(). It holds one pixel per
  // device pixel (its device pixel ratio is the screen's), so on a scaled
  // screen it is drawn sharp; saved as it is, a bitmap has the device size.
  QImage& Image() { return image_; }
  // Fills the image with the background colour.
  void Clear();

 signals:
  void mousePressed(Qt::MouseButton button, int x, int y);
  void mouseMoved(int x, int y);
  // After the image was made anew, for a new size or a new pixel ratio: the
  // drawing is gone and must be redone.
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void MakeImage();

  QColor background_;
  QImage image_;
};

}  // namespace platform
