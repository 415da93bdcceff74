#pragma once

#include "model/grid/grid_editing.h"

namespace crossword {

// The cell that a half turn of a cols x rows grid about its centre brings
// `cell` to: (cols + 1 - col, rows + 1 - row). The centre cell of a grid with
// an odd number of columns and rows is its own partner.
CellPosition HalfTurnCell(int cols, int rows, CellPosition cell);

}  // namespace crossword
