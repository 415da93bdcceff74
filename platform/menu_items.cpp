#include "menu_items.h"

#include <QAction>
#include <QMenu>

namespace platform {

void AddMenuItems(QMenu& menu, std::initializer_list<MenuItem> items) {
  for (const MenuItem& item : items) {
    QAction* action = item.text == nullptr ? menu.addSeparator() : menu.addAction(item.text);
    if (item.name != nullptr) {
      action->setObjectName(item.name);
    }
    if (item.text != nullptr) {
      action->setShortcut(item.shortcut);
      if (item.run) {
        QObject::connect(action, &QAction::triggered, &menu, item.run);
      }
    }
  }
}

}  // namespace platform
