#pragma once

#include "model/grid/program.h"

namespace platform {

class HintStrip;

// The pointer over the grid while words can be picked, at (x, y) of the
// client area `clientWidth` wide: over the start cell of a word the pointer
// becomes the arrow of its direction (on a cell starting both, below the
// diagonal means down), the strip names the word and the hint label shows
// its definition; elsewhere the pointer is the default one.
void ShowWordUnderPointer(crossword::Program& program, HintStrip& strip, int clientWidth, int x, int y);

}  // namespace platform
