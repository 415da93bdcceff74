#include "dialog_placement.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace dialogs {

namespace {

constexpr char ScrollAreaName[] = "FitOnScreenScrollArea";
constexpr char GuardName[] = "KeepOnScreenGuard";

QMargins MarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The largest client size whose frame fits in the area.
QSize LargestClientSize(const QWidget& window) {
  const QMargins frame = FrameMargins(window);
  return AvailableArea(window).size().shrunkBy(frame);
}

// Moves a box layout's items, spacing and stretches to a new box layout,
// leaving `from` empty. Sub-layouts and widgets are adopted by the new one,
// so changes inside them still reach it.
QBoxLayout* MoveBoxLayout(QBoxLayout& from) {
  auto* to = new QBoxLayout(from.direction());
  to->setContentsMargins(from.contentsMargins());
  to->setSpacing(from.spacing());
  to->setSizeConstraint(QLayout::SetMinimumSize);
  while (from.count() > 0) {
    const int stretch = from.stretch(0);
    QLayoutItem* item = from.takeAt(0);
    if (QLayout* inner = item->layout()) {
      to->addLayout(inner, stretch);
    } else if (QWidget* widget = item->widget()) {
      to->addWidget(widget, stretch, item->alignment());
      delete item;
    } else {
      to->addItem(item);
      to->setStretch(to->count() - 1, stretch);
    }
  }
  return to;
}

// Puts a window's children (and its layout, when it is a box layout) into
// one content widget of the window's present size.
QWidget* TakeContents(QWidget& window) {
  auto* content = new QWidget;
  content->setObjectName(window.objectName() + "Contents");
  content->setAutoFillBackground(true);
  content->setBackgroundRole(QPalette::Window);
  if (auto* box = qobject_cast<QBoxLayout*>(window.layout())) {
    // Taken first: a layout forgets a widget that leaves its window.
    QBoxLayout* moved = MoveBoxLayout(*box);
    delete box;
    content->setLayout(moved);
  } else {
    // Children placed by hand keep the size they were placed in.
    content->setMinimumSize(window.size());
  }
  const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    if (child->isWindow()) {
      continue;
    }
    const bool shown = !child->isHidden();
    const QRect geometry = child->geometry();
    child->setParent(content);
    child->setGeometry(geometry);
    child->setVisible(shown);
  }
  return content;
}

// Corrects a window's place once the window manager has framed and placed
// it, so the frame is known.
class PlacementGuard : public QObject {
 public:
  explicit PlacementGuard(QWidget& window) : QObject(&window), window_(&window) {
    setObjectName(GuardName);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) {
      return false;
    }
    switch (event->type()) {
      case QEvent::Show:
        armed_ = true;
        Correct();
        break;
      case QEvent::Move:
        if (armed_) {
          armed_ = false;
          Correct();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Now that the frame may be known, a window that only fitted without it
  // shrinks too.
  void Correct() {
    if (window_ != nullptr) {
      FitOnScreen(*window_);
      KeepOnScreen(*window_);
    }
  }

  QPointer<QWidget> window_;
  bool armed_ = false;
};

}  // namespace

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget& window) {
  if (window.isVisible()) {
    const QMargins own = MarginsOf(window);
    if (!own.isNull()) {
      return own;
    }
  }
  const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
  if (owner != nullptr && owner != &window && owner->isVisible()) {
    return MarginsOf(*owner);
  }
  return {};
}

void FitOnScreen(QWidget& window) {
  const QSize limit = LargestClientSize(window);
  if (limit.isEmpty() || (window.width() <= limit.width() && window.height() <= limit.height())) {
    return;
  }
  if (window.findChild<QScrollArea*>(ScrollAreaName, Qt::FindDirectChildrenOnly) != nullptr) {
    window.setFixedSize(window.size().boundedTo(limit));
    return;
  }
  const QSize before = window.size();
  QWidget* content = TakeContents(window);
  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName(ScrollAreaName);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.setFixedSize(before.boundedTo(limit));
}

void KeepOnScreen(QWidget& window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) {
    return;
  }
  const QMargins frame = FrameMargins(window);
  // pos() of a window is its frame's top-left corner.
  const QSize outer = window.size().grownBy(frame);
  QPoint corner = window.pos();
  corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
  corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
  if (corner != window.pos()) {
    window.move(corner);
  }
  if (window.findChild<QObject*>(GuardName, Qt::FindDirectChildrenOnly) == nullptr) {
    new PlacementGuard(window);
  }
}

void CentreOnScreen(QWidget& window) {
  FitOnScreen(window);
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) {
    return;
  }
  const QSize outer = window.size().grownBy(FrameMargins(window));
  window.move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
  KeepOnScreen(window);
}

void PlaceAbove(QLabel& label, const QWidget& box) {
  const int height = label.sizeHint().height();
  const int bottom = box.y() - 1;
  const int top = std::max(0, bottom - height);
  label.setGeometry(label.x(), top, label.width(), bottom - top);
  label.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

}  // namespace dialogs
