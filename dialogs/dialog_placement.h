#pragma once

#include <QMargins>
#include <QRect>

class QLabel;
class QWidget;

namespace dialogs {

// The part of the screen a window may cover: the available geometry of the
// screen it is on (or will be shown on).
QRect AvailableArea(const QWidget& window);

// What the window manager adds around `window` (title bar, borders): its
// own once shown and framed, else its owner's, else none.
QMargins FrameMargins(const QWidget& window);

// Makes a window larger than its screen fit: its contents move into a
// scroll area inside it and it takes the largest size that fits, frame
// included. Object names, children and the layout of the contents are
// kept. A window that fits is left as it is.
void FitOnScreen(QWidget& window);

// Moves `window` the least needed so that, frame included, it lies wholly
// inside AvailableArea; a window still too large keeps its top-left corner
// on the screen. Done again when the window is shown and the window manager
// has placed it.
void KeepOnScreen(QWidget& window);

// Dialogs centre themselves on the screen when they are loaded; one larger
// than the screen first fits itself (FitOnScreen), and it stays wholly on
// the screen (KeepOnScreen).
void CentreOnScreen(QWidget& window);

// Moves `label` (keeping its left edge and width) to end just above `box`,
// as tall as its text needs, so that the box never covers a descender.
void PlaceAbove(QLabel& label, const QWidget& box);

}  // namespace dialogs
