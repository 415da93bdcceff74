#pragma once

#include <QIcon>

class QWidget;

namespace platform {

class SSCommand;

// Where a main window's toolbar button sits: Command3D<number>, its left
// edge and width in twips (fifteen to a pixel), and its picture.
struct ToolbarPlace {
  int number = 0;  // 0: no button
  int leftTwips = 0;
  int widthTwips = 0;
  const char* picture = nullptr;  // name under :/icons, no extension; null: a caption
};

// Logical pixels; drawn from a vector picture, so sharp at any scale.
inline constexpr int ToolbarPictureSize = 20;

// The toolbar picture of that name.
QIcon ToolbarPicture(const char* picture);

// The button at its place, `top` pixels down, 25 pixels high, showing its
// picture or else `caption`; hidden until the window shows it.
SSCommand* MakeToolbarButton(QWidget* parent, const ToolbarPlace& place, const char* caption, int top);

}  // namespace platform
