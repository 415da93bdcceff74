#pragma once

#include <optional>
#include <vector>

#include "model/grid/grid_editing.h"
#include "model/grid/program.h"

namespace crossword {

// Where the player types in the solver's grid: a white cell and the
// direction of the word being typed (Across or Down). Every operation takes
// the grid as it is now, so the cursor survives commits and reloads.
class GridCursor {
 public:
  bool HasCell() const { return cell_.has_value(); }
  // Only while HasCell().
  CellPosition Cell() const { return *cell_; }
  int Dir() const { return dir_; }

  // A click on `cell`: a white cell becomes current with its across word, or
  // its down word when it is in no across word; a second click on the
  // current cell switches to the other direction when the cell is in a word
  // that way. False, with nothing changed, for a black cell.
  bool Click(const Program& program, CellPosition cell);
  // `cell` with the word in `dir` (its other word when it has none in dir).
  void Select(const Program& program, CellPosition cell, int dir);
  void Deselect() { cell_.reset(); }

  // The cells of the current word, first cell first; empty when nothing is
  // selected or the cell is in no word in its direction.
  std::vector<CellPosition> Word(const Program& program) const;

  // After a letter: the next cell of the word; the last cell stays.
  void Advance(const Program& program);
  // The previous cell of the word; false, staying, at its first cell.
  bool Retreat(const Program& program);
  // An arrow key, (dc, dr) one of the four unit steps: the nearest white
  // cell that way, past black cells; at the edge the cursor stays. The
  // direction follows the arrow's axis when the new cell has a word along it.
  void Move(const Program& program, int dc, int dr);
  // Tab: the next word (across words in numbering order, then down words,
  // round again), at its first empty cell, or its first cell when full.
  // Backwards for Shift+Tab. Nothing happens in a grid without words.
  void NextWord(const Program& program, bool backwards = false);

  // After the grid changed: a cell no longer white or inside the grid is
  // dropped; a direction the cell has no word in is switched.
  void Validate(const Program& program);

 private:
  std::optional<CellPosition> cell_;
  int dir_ = Across;
};

}  // namespace crossword
