#pragma once

#include "model/grid/program.h"

namespace platform {

// Pointer shapes the programs use as state.
enum PointerShape : int {
  PointerDefault = 0,
  PointerCross = 2,
  PointerIcon = 4,
  PointerUpDown = 7,
  PointerLeftRight = 9,
  PointerHourglass = 11,
};

// Sets Program::MousePointer and shows that shape over every window of the
// program, as a screen-wide pointer would.
void SetScreenPointer(crossword::Program& program, int shape);

}  // namespace platform
