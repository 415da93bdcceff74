#pragma once

#include <QColor>

class QWidget;

namespace platform {

// The light grey of the programs' windows.
inline QColor WindowGrey() { return QColor(192, 192, 192); }

// Light grey windows with dark grey disabled texts, as on a 16-colour
// screen (the default disabled grey would vanish on the light grey).
void UseClassicLook(QWidget& window);

}  // namespace platform
