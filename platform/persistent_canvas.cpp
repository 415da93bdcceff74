#include "persistent_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PersistentCanvas::PersistentCanvas(QColor background, QWidget* parent)
    : QWidget(parent), background_(background) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  MakeImage();
}

void PersistentCanvas::MakeImage() {
  image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  const int dotsPerMeter = qRound(96 / 0.0254);
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  image_.fill(background_);
}

void PersistentCanvas::Clear() {
  image_.fill(background_);
  update();
}

void PersistentCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

void PersistentCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  MakeImage();
  emit resized();
}

void PersistentCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mousePressed(event->button(), at.x(), at.y());
}

void PersistentCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mouseMoved(at.x(), at.y());
}

}  // namespace platform
