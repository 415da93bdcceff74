#pragma once

#include <QIcon>
#include <QString>

#include <span>

class QWidget;

namespace platform {

class SSCommand;

// A picture button of a main window's toolbar, with its hover texts.
struct ToolbarButton {
  int number;  // Command3D<number>
  int leftTwips;
  int widthTwips;
  const char* strip;    // status text on the strip
  const char* hint;     // text of the floating label
  const char* picture;  // picture name under :/icons, no extension; null for "Chiudi"
  bool alwaysShown;     // shown even with no crossword open
};

// Logical pixels; drawn from a vector picture, so sharp at any scale.
inline constexpr int ToolbarPictureSize = 20;

// The toolbar picture of that name.
QIcon ToolbarPicture(const char* picture);

// The button at its design position (twips / 15), `top` pixels down, 25
// pixels high; initially shown only when alwaysShown.
SSCommand* MakeToolbarButton(QWidget* parent, const ToolbarButton& button, int top);

// The entry for Command3D<number>; the first entry when there is none.
const ToolbarButton& FindToolbarButton(std::span<const ToolbarButton> toolbar, int number);

}  // namespace platform
