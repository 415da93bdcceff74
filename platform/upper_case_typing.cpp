/*
 * Replaces a typed a to z by its capital; other events return false for normal handling.
 */
#include "upper_case_typing.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

bool TypeUpperCase(QLineEdit& box, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const QString typed = static_cast<QKeyEvent*>(event)->text();
  if (typed.size() != 1 || typed[0] < 'a' || typed[0] > 'z') {
    return false;
  }
  // insert() also replaces selected text, as ordinary typing does.
  box.insert(typed.toUpper());
  return true;
}

}  // namespace platform
