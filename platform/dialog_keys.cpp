/*
 * An event filter put on each watched control sees its events first and turns Enter and Escape
 * into the two callbacks. Both callbacks must hold a function, as they are called without a test.
 */
#include "dialog_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

DialogKeys::DialogKeys(std::function<void()> ok, std::function<void()> cancel, QObject* parent)
    : QObject(parent), ok_(std::move(ok)), cancel_(std::move(cancel)) {}

void DialogKeys::Watch(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) {
    control->installEventFilter(this);
  }
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      // The event still goes on to the box, which needs it to take the focus.
      box->selectAll();
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ok_();
      // Returning true keeps the key from the control and its own handling.
      return true;
    }
    if (key == Qt::Key_Escape) {
      cancel_();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
