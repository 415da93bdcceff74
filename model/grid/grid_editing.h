#pragma once

#include <optional>
#include <string>

#include "model/grid/program.h"

namespace crossword {

// A cell of the grid, column and row from 1.
struct CellPosition {
  int col = 0;
  int row = 0;
  bool operator==(const CellPosition&) const = default;
};

enum class SizeChange { AddColumn, RemoveColumn, AddRow, RemoveRow };

// The message refusing `change` when the grid is at its limit (25 columns,
// 15 rows, 3 of each), nothing when the change may go ahead.
std::optional<std::string> SizeChangeRefusal(const Program& program, SizeChange change);

// Makes a change that SizeChangeRefusal allows: ToolMode AddColumn to RemoveRow, Modified,
// header line 4 and the grid lines (a new column or row is white and empty,
// a removed one loses its letters), then the commit.
void ApplySizeChange(Program& program, SizeChange change);

// The grid mirrored left to right. An empty grid keeps its definitions,
// each going with its word to the word's new start cell. A grid with
// letters is asked about first (OK / Annulla, Annulla the default): on OK
// only the black cells are mirrored, every white cell is emptied and the
// definitions are dropped; on Annulla nothing changes and the result is
// false. Otherwise Modified, then one commit.
bool MirrorGrid(Program& program);

// Whether the black- and white-cell tools also change the cell at the
// half-turn position (see symmetry.h).
enum class Symmetry { Off, HalfTurn };

// The black-cell tool on cell (col, row) of the grid: both characters of the
// cell become "*" (its letter is lost), Modified, commit. False, with nothing
// done, when the cell is already black. With Symmetry::HalfTurn its partner
// turns black too, in the same commit.
bool MakeCellBlack(Program& program, int col, int row, Symmetry symmetry = Symmetry::Off);

// The white-cell tool: a black cell becomes white and empty, Modified,
// commit. False, with nothing done, when the cell is already white. With
// Symmetry::HalfTurn a black partner turns white too, in the same commit.
bool MakeCellWhite(Program& program, int col, int row, Symmetry symmetry = Symmetry::Off);

// The cell under a point of the window, from GridLeft, GridTop and CellSize;
// nothing outside the grid.
std::optional<CellPosition> CellAtPoint(const Program& program, int x, int y);

// The direction of the word a pointer at (x, y) over start cell `cell`
// names: Across or Down, 0 when the cell starts no word. On a cell starting
// both, the part below the diagonal from top left to bottom right is Down.
int WordDirectionAtPoint(const Program& program, CellPosition cell, int x, int y);

}  // namespace crossword
