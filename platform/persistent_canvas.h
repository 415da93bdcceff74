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

  // Client-area sized, at 96 dots per inch; paint on it, then update().
  QImage& Image() { return image_; }
  // Fills the image with the background colour.
  void Clear();

 signals:
  void mousePressed(Qt::MouseButton button, int x, int y);
  void mouseMoved(int x, int y);
  // After the image was made anew for the new size.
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
