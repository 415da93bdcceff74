#pragma once

#include <functional>

#include "model/grid/grid_view.h"
#include "model/grid/program.h"

namespace crossword {

// Told of each start cell the moment it gets its number, so a drawing can
// print the numbers in the order they are assigned.
using NumberSink = std::function<void(int col, int row, int number)>;

// Derives CellKinds, CellNumbers and SlotWords from CellLetters for the
// current grid: a slot is a run of at least two white cells, start cells are
// numbered 1, 2, ... row by row, left to right. Only black cells matter.
void BuildSlots(Program& program, const NumberSink& onNumber = {});

// Refills CellLetters from the content positions of the grid lines.
void RefillCellLetters(Program& program);

// RefillCellLetters, then BuildSlots: everything a redraw rebuilds.
void RebuildDerivedArrays(Program& program, const NumberSink& onNumber = {});

// A grid view that draws nothing: it only rebuilds the derived arrays.
class HeadlessGridView : public GridView {
 public:
  explicit HeadlessGridView(Program& program) : program_(program) {}
  void RedrawGrid() override { RebuildDerivedArrays(program_); }

 private:
  Program& program_;
};

}  // namespace crossword
