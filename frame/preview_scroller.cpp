/*
 * Scrolls a painted preview by redrawing it at a new offset through a callback, which answers with
 * the largest useful offset. Keys and wheel both end in ScrollBy, which clamps to the limit of the
 * last painting and repaints only on a change. Painting switches the shortcuts on; hiding the
 * closing button switches them off and resets the offset.
 */
#include "preview_scroller.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcut>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace frame {
namespace {

// A notch of the wheel, and an arrow key: a few lines of the lists.
constexpr int LineStep = 48;

}  // namespace

PreviewScroller::PreviewScroller(QWidget& window, QWidget& canvas, QAbstractButton& closer,
                                 std::function<int(int)> paint)
    : QObject(&window), canvas_(canvas), closer_(closer), paint_(std::move(paint)) {
  canvas.installEventFilter(this);
  closer.installEventFilter(this);
  // Two lines of the old view stay visible after a page: a canvas 600 high moves by 504. The
  // height is read at each key press.
  const auto page = [this] { return std::max(LineStep, canvas_.height() - 2 * LineStep); };
  AddKey(Qt::Key_Escape, [this] { closer_.click(); });
  AddKey(Qt::Key_Down, [this] { ScrollBy(LineStep); });
  AddKey(Qt::Key_Up, [this] { ScrollBy(-LineStep); });
  AddKey(Qt::Key_PageDown, [this, page] { ScrollBy(page()); });
  AddKey(Qt::Key_PageUp, [this, page] { ScrollBy(-page()); });
  AddKey(Qt::Key_Home, [this] { ScrollBy(-scroll_); });
  // Half the maximum leaves room to add scroll_ without overflow; ScrollBy cuts the sum to limit_.
  AddKey(Qt::Key_End, [this] { ScrollBy(std::numeric_limits<int>::max() / 2); });
}

void PreviewScroller::AddKey(int key, std::function<void()> then) {
  // A shortcut of the window, live only with the preview, comes before the
  // grid's own keys.
  auto* shortcut = new QShortcut(QKeySequence(key), closer_.window());
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setEnabled(false);
  connect(shortcut, &QShortcut::activated, this, std::move(then));
  shortcuts_.push_back(shortcut);
}

void PreviewScroller::Paint() {
  for (QShortcut* shortcut : shortcuts_) {
    shortcut->setEnabled(true);
  }
  limit_ = paint_(scroll_);
  // The limit may have shrunk since the last painting: with scroll_ at 300 and a limit of 200, the
  // page is painted again at 200.
  if (scroll_ > limit_) {
    scroll_ = limit_;
    limit_ = paint_(scroll_);
  }
  canvas_.update();
}

void PreviewScroller::ScrollBy(int pixels) {
  const int wanted = std::clamp(scroll_ + pixels, 0, limit_);
  if (wanted != scroll_) {
    scroll_ = wanted;
    Paint();
  }
}

bool PreviewScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &closer_ && event->type() == QEvent::HideToParent) {
    for (QShortcut* shortcut : shortcuts_) {
      shortcut->setEnabled(false);
    }
    scroll_ = 0;
  } else if (watched == &canvas_ && event->type() == QEvent::Wheel && !closer_.isHidden()) {
    const QPoint degrees = static_cast<QWheelEvent*>(event)->angleDelta();
    // A standard notch is 120, positive away from the user: it gives -48, towards the top.
    ScrollBy(-degrees.y() * LineStep / 120);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace frame
