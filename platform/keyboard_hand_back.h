#pragma once

class QWidget;

namespace platform {

// Makes `window` take the keyboard whenever it is shown: it is raised and
// activated, and `first` (or, when null, its first control in tab order)
// gets the focus. When it hides, the keyboard goes back to the window that
// had it and to the control focused there. Needed because without a window
// manager nobody else moves the keyboard between windows.
void TakeKeyboardWhileShown(QWidget& window, QWidget* first = nullptr);

}  // namespace platform
