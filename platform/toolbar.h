#pragma once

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
  const char* picture;  // resource name under :/icons, or null for "Chiudi"
  bool alwaysShown;     // shown even with no crossword open
};

// The button at its design position (twips / 15), `top` pixels down, 25
// pixels high; initially shown only when alwaysShown.
SSCommand* MakeToolbarButton(QWidget* parent, const ToolbarButton& button, int top);

// The entry for Command3D<number>; the first entry when there is none.
const ToolbarButton& FindToolbarButton(std::span<const ToolbarButton> toolbar, int number);

}  // namespace platform
