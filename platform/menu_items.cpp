/*
 * Creates one menu entry or separator and gives it an object name and shortcuts only where they
 * are supplied.
 */
#include "menu_items.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace platform {

QAction* AddMenuItem(QMenu& menu, const char* name, const char* text, const char* shortcuts) {
  QAction* action = text == nullptr ? menu.addSeparator() : menu.addAction(text);
  if (name != nullptr) {
    action->setObjectName(name);
  }
  // A separator gets no shortcuts, even when some are passed.
  if (text != nullptr && shortcuts != nullptr) {
    action->setShortcuts(QKeySequence::listFromString(shortcuts));
  }
  return action;
}

}  // namespace platform
