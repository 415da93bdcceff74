/*
 * Fits a grid of square cells into the window. The tighter of width and height sets the cell,
 * which then sets the letter size, and the space left over is halved to centre the grid.
 */
#include "grid_geometry.h"

#include <algorithm>

#include "model/base/rounding.h"

namespace render {

using crossword::RoundHalfEven;

GridGeometry WindowGridGeometry(const WindowMetrics& window, int cols, int rows,
                                crossword::ProgramKind kind) {
  const int margin = 6;
  const bool editor = kind == crossword::ProgramKind::Editor;
  GridGeometry g;
  const int byWidth = RoundHalfEven((window.clientWidth - 2 * margin - 4) / static_cast<double>(cols));
  const int byHeight = RoundHalfEven((window.clientHeight - window.panelHeight - 2 - 2 * margin - 4) /
                                     static_cast<double>(rows));
  g.cellSize = byWidth < byHeight ? byWidth : byHeight;
  // A 30 pixel cell gives 17.14 points in the editor, but 17 in the solver, which keeps whole
  // sizes.
  if (editor) {
    g.letterPoints = std::max(g.cellSize / 35.0 * 20.0, EditorMinLetterPoints);
  } else {
    g.letterPoints = std::max<double>(RoundHalfEven(g.cellSize / 35.0 * 20.0), SolverMinLetterPoints);
  }
  const int top = editor ? window.toolbarButtonHeight : window.panelHeight;
  g.gridLeft = RoundHalfEven((window.clientWidth - cols * g.cellSize) / 2.0);
  g.gridTop = RoundHalfEven((window.clientHeight + top - 2 - rows * g.cellSize) / 2.0);
  return g;
}

}  // namespace render
