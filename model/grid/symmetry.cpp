/*
 * Turns a 1-based cell about the centre: in a 5 x 3 grid, (2, 1) gives (4, 3).
 */
#include "model/grid/symmetry.h"

namespace crossword {

CellPosition HalfTurnCell(int cols, int rows, CellPosition cell) {
  return {cols + 1 - cell.col, rows + 1 - cell.row};
}

}  // namespace crossword
