#pragma once

class QWidget;

namespace platform {

// Once the window manager has framed `window` (when it is shown, and again
// at its first move after that, when the frame is known), the window,
// frame included, is made to lie within its screen's available area:
// shrunk where it is larger, then moved the least needed. A window placed
// from its owner's frame (a maximized main window has none) so keeps its
// borders on the screen. Nothing changes without a window manager.
void FitFrameOnScreen(QWidget& window);

}  // namespace platform
