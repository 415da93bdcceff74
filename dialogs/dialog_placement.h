#pragma once

class QWidget;

namespace dialogs {

// Dialogs centre themselves on the screen when they are loaded.
void CentreOnScreen(QWidget& window);

}  // namespace dialogs
