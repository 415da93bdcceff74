/*
 * Keeps a window, borders included, inside its screen's available area. FitFrameOnScreen attaches
 * at most one guard to the window as a child and, if the window is already visible, fits it at
 * once. The guard fits at each show and, while the frame is still unknown, tries again at later
 * moves, resizes and activations.
 */
#include "frame_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

constexpr char GuardName[] = "FrameFitGuard";

// False while the frame is not known yet.
bool Fit(QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  // Equal rectangles mean there is no frame to measure yet; false keeps the guard armed.
  if (screen == nullptr || frame == client) {
    return false;
  }
  const QRect area = screen->availableGeometry();
  const QSize border = frame.size() - client.size();
  const QSize outer = frame.size().boundedTo(area.size());
  // Bounding the size first keeps each upper limit at or above the lower one, as std::clamp
  // requires. On an area 1024 wide from 0, a 300-wide frame at 900 moves to 724.
  const QPoint corner(std::clamp(frame.left(), area.left(), area.right() + 1 - outer.width()),
                      std::clamp(frame.top(), area.top(), area.bottom() + 1 - outer.height()));
  if (outer != frame.size() || corner != frame.topLeft()) {
    // setGeometry takes the client area, so the border is taken off again.
    const QPoint offset = client.topLeft() - frame.topLeft();
    window.setGeometry(QRect(corner + offset, outer - border));
  }
  return true;
}

class FrameFitGuard : public QObject {
 public:
  explicit FrameFitGuard(QWidget& window) : QObject(&window), window_(&window) {
    setObjectName(GuardName);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || window_ == nullptr) {
      return false;
    }
    // The frame is known once the window manager has taken the window:
    // whichever of these comes first after it is shown.
    switch (event->type()) {
      case QEvent::Show:
        armed_ = !Fit(*window_);
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate:
        if (armed_) {
          armed_ = !Fit(*window_);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  bool armed_ = false;
};

}  // namespace

void FitFrameOnScreen(QWidget& window) {
  if (window.findChild<QObject*>(GuardName, Qt::FindDirectChildrenOnly) == nullptr) {
    new FrameFitGuard(window);
  }
  if (window.isVisible()) {
    Fit(window);
  }
}

}  // namespace platform
