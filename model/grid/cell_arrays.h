#pragma once

#include <array>
#include <cassert>

#include "model/base/capacity.h"

namespace crossword {

// Per-cell array indexed (col, row) from 1, so formulas read as written.
// 1 <= col <= MaxCols, 1 <= row <= MaxRows; only the part inside the
// current grid is meaningful.
template <typename T>
class CellArray {
 public:
  T& operator()(int col, int row) { return cells_[Index(col, row)]; }
  const T& operator()(int col, int row) const { return cells_[Index(col, row)]; }
  void Fill(const T& value) { cells_.fill(value); }

 private:
  static int Index(int col, int row) {
    assert(col >= 1 && col <= MaxCols && row >= 1 && row <= MaxRows);
    return col * (MaxRows + 1) + row;
  }
  std::array<T, (MaxCols + 1) * (MaxRows + 1)> cells_{};
};

// Per-slot array indexed (col, row, dir); dir is Across (1) or Down (2).
template <typename T>
class SlotArray {
 public:
  T& operator()(int col, int row, int dir) { return slots_[Index(dir)](col, row); }
  const T& operator()(int col, int row, int dir) const { return slots_[Index(dir)](col, row); }
  void Fill(const T& value) {
    for (auto& slot : slots_) {
      slot.Fill(value);
    }
  }

 private:
  static int Index(int dir) {
    assert(dir == Across || dir == Down);
    return dir - 1;
  }
  std::array<CellArray<T>, 2> slots_;
};

}  // namespace crossword
