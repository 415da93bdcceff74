/*
 * Changes a copy of the window's current palette and sets it back, so that colours not named here
 * stay as they were.
 */
#include "classic_look.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void UseClassicLook(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, WindowGrey());
  palette.setColor(QPalette::Button, WindowGrey());
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
  }
  window.setPalette(palette);
}

}  // namespace platform
