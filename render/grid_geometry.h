#pragma once

#include "model/grid/program.h"

namespace render {

// Smallest letter size of the editor's window, in points: below it letters
// would no longer be legible on screen (the solver, preview and paper use 10).
inline constexpr double EditorMinLetterPoints = 8.0;
inline constexpr double SolverMinLetterPoints = 10.0;
// Size of the cell numbers, in points.
inline constexpr double NumberPoints = 7.0;

// What the main window tells the drawing about itself, in pixels.
struct WindowMetrics {
  int clientWidth = 0;
  int clientHeight = 0;
  int panelHeight = 0;          // the toolbar strip
  int toolbarButtonHeight = 0;  // the editor centres the grid on it
};

struct GridGeometry {
  int cellSize = 0;
  int gridLeft = 0;
  int gridTop = 0;
  double letterPoints = 0;
};

// Cell size, grid position and letter size of a cols x rows grid in the
// window, for the editor or the solver.
GridGeometry WindowGridGeometry(const WindowMetrics& window, int cols, int rows, crossword::ProgramKind kind);

}  // namespace render
