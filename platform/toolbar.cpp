/*
 * Builds toolbar buttons from a table entry, turning its twips into pixels and choosing between
 * picture and caption.
 */
#include "toolbar.h"

#include <QIcon>

#include "three_d_controls.h"
#include "twips.h"

namespace platform {

QIcon ToolbarPicture(const char* picture) { return QIcon(QString(":/icons/%1.svg").arg(picture)); }

SSCommand* MakeToolbarButton(QWidget* parent, const ToolbarPlace& place, const char* caption, int top) {
  constexpr int HeightTwips = 375;
  auto* button = new SSCommand(QString("Command3D%1").arg(place.number), parent);
  // `top` is already in pixels and is passed unchanged; a width of 450 twips becomes 450 / 15 =
  // 30.
  button->setGeometry(Pixels(place.leftTwips), top, Pixels(place.widthTwips), Pixels(HeightTwips));
  if (place.picture != nullptr) {
    button->setIcon(ToolbarPicture(place.picture));
    button->setIconSize(QSize(ToolbarPictureSize, ToolbarPictureSize));
  } else {
    button->setText(caption);
    // Replaces the icon-only style set by SSCommand's constructor, under which the caption would
    // not show.
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
  button->setVisible(false);
  return button;
}

}  // namespace platform
