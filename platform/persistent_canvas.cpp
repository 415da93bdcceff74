/*
 * Draws into an off-screen image and copies the exposed part of it to the screen on each paint. A
 * resize or a change of pixel ratio replaces the image with a blank one and emits resized(), on
 * which the owner has to draw again.
 */
#include "persistent_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PersistentCanvas::PersistentCanvas(QColor background, QWidget* parent)
    : QWidget(parent), background_(background) {
  setMouseTracking(true);
  // paintEvent covers the whole exposed area from the image, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  MakeImage();
}

void PersistentCanvas::MakeImage() {
  const qreal ratio = devicePixelRatioF();
  // An empty widget still gets a 1x1 image, since a QImage of zero size is null and cannot be
  // painted on.
  const QSize logical = size().expandedTo(QSize(1, 1));
  image_ = QImage((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  // Logical dots per inch: the pixel ratio already scales fonts up.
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
  if (!qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatioF())) {
    // Moved to a screen of another scale: draw anew at its resolution.
    MakeImage();
    // Emitted before the copy below, so a directly connected slot can redraw in time for this same
    // paint.
    emit resized();
  }
  const QRectF area = event->rect();
  const qreal ratio = image_.devicePixelRatio();
  // The source is in device pixels: at ratio 2, a 50x20 area at (10, 10) reads 100x40 pixels from
  // (20, 20).
  const QRectF source(area.topLeft() * ratio, area.size() * ratio);
  QPainter painter(this);
  painter.drawImage(area, image_, source);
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
