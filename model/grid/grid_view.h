#pragma once

namespace crossword {

struct Program;

// What the model needs of the window that shows the grid: a full redraw,
// which also rebuilds the derived arrays of the program it shows.
class GridView {
 public:
  virtual ~GridView() = default;
  virtual void RedrawGrid() = 0;
};

}  // namespace crossword
