#pragma once

#include <functional>
#include <vector>

#include "platform/toolbar.h"

namespace frame {

// What a command does while the print preview is on the window.
enum class InPreview {
  Stays,   // reachable as usual
  Hidden,  // its button hidden until the preview ends
  Only,    // its button shown only during the preview ("Chiudi")
};

// One command of a main window, declared once: its menu item, its toolbar
// button with the hover texts, when it can be used and what it runs. A row
// with a menu and no caption is a separator of that menu.
struct Command {
  // Object name of the menu the item goes in (MenuFile); null: toolbar only.
  const char* menu = nullptr;
  // Object name of the menu item (MenuApri, Meno3).
  const char* name = nullptr;
  // Menu text; on a button without picture its caption.
  const char* caption = nullptr;
  // As QKeySequence reads them, several separated by "; ".
  const char* shortcuts = nullptr;
  // No number: no button.
  platform::ToolbarPlace button = {};
  // Status text and floating label while the mouse is over the button.
  const char* strip = nullptr;
  const char* hint = nullptr;
  // Without an open crossword its button is hidden and its menu item
  // disabled (or its whole menu, when that menu needs one too).
  bool needsCrossword = false;
  InPreview preview = InPreview::Stays;
  bool checkable = false;
  // Over the button the mouse pointer is left as it is.
  bool hoverKeepsPointer = false;
  // What the menu item and the button run.
  std::function<void()> run = {};
  // What the button runs when it differs from the menu item.
  std::function<void()> click = {};
};

// A menu of the menu bar, left to right; its items are the commands that
// name it, in table order.
struct TopMenu {
  const char* name;
  const char* title;
  // Disabled as a whole without an open crossword.
  bool needsCrossword = false;
  // Disabled as a whole during the print preview.
  bool disabledInPreview = false;
};

using CommandTable = std::vector<Command>;

inline constexpr const char* FileMenu = "MenuFile";

// The places on the toolbar of the commands both programs share.
struct SharedButtons {
  platform::ToolbarPlace open;
  platform::ToolbarPlace save;
  platform::ToolbarPlace print;
  platform::ToolbarPlace preview;
  platform::ToolbarPlace closePreview;
};

}  // namespace frame
