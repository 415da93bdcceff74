#pragma once

#include <string_view>

#include "model/grid/program.h"

namespace crossword {

// Writes `word` into the content characters of the grid lines along the slot
// starting at (col, row) in direction dir ("." for an empty cell), as far as
// the grid reaches. Answer slots and the derived arrays are left alone.
void WriteWordIntoGrid(Program& program, int col, int row, int dir, std::string_view word);

}  // namespace crossword
