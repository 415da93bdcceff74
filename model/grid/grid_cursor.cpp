/*
 * Tracks where the player types in the solver's grid and moves that spot on clicks, arrows, Tab
 * and letters. Only a cell and a direction are stored; the word is looked up again from the
 * program on each call. Select, Move and Validate turn to the crossing word when the direction has
 * no word at the cell. NextWord reads CellKinds, so after a change of the black cells a redraw
 * must come before it.
 */
#include "model/grid/grid_cursor.h"

#include <algorithm>

#include "model/solving/solving.h"

namespace crossword {
namespace {

int Other(int dir) { return dir == Across ? Down : Across; }

bool InWord(const Program& program, CellPosition cell, int dir) {
  return !WordThrough(program, cell, dir).empty();
}

// The bounds are tested first, so the short-circuit keeps a cell outside the grid, such as column
// 0, from reaching IsBlackCell.
bool IsWhiteCell(const Program& program, CellPosition cell) {
  return cell.col >= 1 && cell.row >= 1 && cell.col <= program.GridCols && cell.row <= program.GridRows &&
         !IsBlackCell(program, cell);
}

// A word of the grid by its start cell, as the cursor walks them. Not
// WordStart: the exchange formats' class of that name is another layout,
// and two classes of one name break the one-definition rule.
struct CursorWordStart {
  CellPosition cell;
  int dir;
};

// The start cells of every word, across words in numbering order first,
// then down words; from CellKinds of the last redraw.
std::vector<CursorWordStart> WordsInOrder(const Program& program) {
  std::vector<CursorWordStart> words;
  for (int dir : {Across, Down}) {
    for (int row = 1; row <= program.GridRows; ++row) {
      for (int col = 1; col <= program.GridCols; ++col) {
        const CellKind kind = program.CellKinds(col, row);
        // A KindBoth cell is listed twice, once in each direction's pass.
        if (kind == KindBoth || kind == (dir == Across ? KindAcross : KindDown)) {
          words.push_back({{col, row}, dir});
        }
      }
    }
  }
  return words;
}

}  // namespace

bool GridCursor::Click(const Program& program, CellPosition cell) {
  if (!IsWhiteCell(program, cell)) {
    return false;
  }
  if (cell_ && *cell_ == cell) {
    // A repeated click on a cell without a crossing word changes nothing but still returns true.
    if (InWord(program, cell, Other(dir_))) {
      dir_ = Other(dir_);
    }
    return true;
  }
  Select(program, cell, Across);
  return true;
}

void GridCursor::Select(const Program& program, CellPosition cell, int dir) {
  if (!IsWhiteCell(program, cell)) {
    return;
  }
  cell_ = cell;
  // The wanted direction gives way only when the cell has no word in it but has one the other way;
  // a white cell in no word keeps it.
  dir_ = InWord(program, cell, dir) || !InWord(program, cell, Other(dir)) ? dir : Other(dir);
}

std::vector<CellPosition> GridCursor::Word(const Program& program) const {
  return cell_ ? WordThrough(program, *cell_, dir_) : std::vector<CellPosition>{};
}

void GridCursor::Advance(const Program& program) {
  const std::vector<CellPosition> word = Word(program);
  const auto at = std::find(word.begin(), word.end(), *cell_);
  if (at != word.end() && at + 1 != word.end()) {
    cell_ = *(at + 1);
  }
}

bool GridCursor::Retreat(const Program& program) {
  const std::vector<CellPosition> word = Word(program);
  const auto at = std::find(word.begin(), word.end(), *cell_);
  // The test for begin keeps at - 1 inside the word; the test for end covers an empty word.
  if (at == word.end() || at == word.begin()) {
    return false;
  }
  cell_ = *(at - 1);
  return true;
}

void GridCursor::Move(const Program& program, int dc, int dr) {
  if (!cell_) {
    return;
  }
  for (CellPosition c{cell_->col + dc, cell_->row + dr};
       c.col >= 1 && c.row >= 1 && c.col <= program.GridCols && c.row <= program.GridRows;
       c = {c.col + dc, c.row + dr}) {
    if (IsWhiteCell(program, c)) {
      cell_ = c;
      break;
    }
  }
  // Runs even when the loop found no white cell, so an arrow at the edge can still turn the cursor
  // along its axis.
  const int axis = dc != 0 ? Across : Down;
  if (InWord(program, *cell_, axis)) {
    dir_ = axis;
  } else if (!InWord(program, *cell_, dir_)) {
    dir_ = Other(dir_);
  }
}

void GridCursor::NextWord(const Program& program, bool backwards) {
  const std::vector<CursorWordStart> words = WordsInOrder(program);
  if (words.empty()) {
    return;
  }
  std::size_t next = backwards ? words.size() - 1 : 0;
  const std::vector<CellPosition> current = Word(program);
  if (!current.empty()) {
    const auto at = std::find_if(words.begin(), words.end(), [&](const CursorWordStart& word) {
      return word.dir == dir_ && word.cell == current.front();
    });
    if (at != words.end()) {
      const std::size_t index = static_cast<std::size_t>(at - words.begin());
      // Adding words.size() before subtracting keeps the unsigned index from wrapping: with 5
      // words, going back from index 0 gives (0 + 5 - 1) % 5 = 4, the last word.
      next = backwards ? (index + words.size() - 1) % words.size() : (index + 1) % words.size();
    }
  }
  const CursorWordStart& word = words[next];
  dir_ = word.dir;
  cell_ = word.cell;
  for (CellPosition cell : WordThrough(program, word.cell, word.dir)) {
    if (AnswerLetter(program, cell) == '.') {
      cell_ = cell;
      break;
    }
  }
}

void GridCursor::Validate(const Program& program) {
  if (!cell_) {
    return;
  }
  if (!IsWhiteCell(program, *cell_)) {
    cell_.reset();
    return;
  }
  if (!InWord(program, *cell_, dir_) && InWord(program, *cell_, Other(dir_))) {
    dir_ = Other(dir_);
  }
}

}  // namespace crossword
