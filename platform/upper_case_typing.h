#pragma once

class QEvent;
class QLineEdit;

namespace platform {

// For an event filter on a word box: a small letter typed goes into `box` as
// its capital. True when `event` was that key and is used up.
bool TypeUpperCase(QLineEdit& box, QEvent* event);

}  // namespace platform
