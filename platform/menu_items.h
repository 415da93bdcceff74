#pragma once

class QAction;
class QMenu;

namespace platform {

// Appends an item to `menu`, or a separator when `text` is null. The name
// becomes the action's object name (MenuApri, Meno3 ...); `shortcuts` as
// QKeySequence reads them, several separated by "; ".
QAction* AddMenuItem(QMenu& menu, const char* name, const char* text, const char* shortcuts);

}  // namespace platform
