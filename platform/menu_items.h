#pragma once

#include <QKeySequence>

#include <functional>
#include <initializer_list>

class QMenu;

namespace platform {

// One entry of a menu; an entry without text is a separator. The name
// becomes the action's object name (MenuApri, Meno3 ...).
struct MenuItem {
  const char* name;
  const char* text;
  QKeySequence shortcut;
  std::function<void()> run;
};

void AddMenuItems(QMenu& menu, std::initializer_list<MenuItem> items);

}  // namespace platform
