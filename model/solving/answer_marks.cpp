/*
 * Remembers a mark as a cell together with the letter it held when marked, so a mark shows just
 * while the answer slot still has that letter. Readers filter through StillHolding and change
 * nothing; Forget makes the filtering permanent. The reveal count lives in a separate set of
 * cells, which outlasts the marks until Clear or TakeUp.
 */
#include "model/solving/answer_marks.h"

#include <algorithm>

#include "model/solving/solving.h"

namespace crossword {

int AnswerMarks::CheckLetters(const Program& program, const std::vector<CellPosition>& cells) {
  const std::vector<CellPosition> wrong = WrongLetters(program, cells);
  for (CellPosition cell : wrong) {
    wrong_.insert({{cell.col, cell.row}, AnswerLetter(program, cell)});
  }
  // Counts the wrong letters found now, including those an earlier check had already marked.
  return static_cast<int>(wrong.size());
}

bool AnswerMarks::Reveal(Program& program, CellPosition cell) {
  const char letter = SolutionLetter(program, cell);
  if (letter == '*' || letter == '.' || AnswerLetter(program, cell) == letter) {
    return false;
  }
  SetAnswerLetter(program, cell, letter);
  // A set of cells without letters: revealing a cell, overwriting it and revealing it again still
  // counts one.
  revealed_.insert({cell.col, cell.row});
  revealedLetters_.insert({{cell.col, cell.row}, letter});
  return true;
}

std::vector<CellPosition> AnswerMarks::StillHolding(const Program& program,
                                                    const std::set<std::pair<Key, char>>& marks) const {
  std::vector<CellPosition> cells;
  for (const auto& [key, letter] : marks) {
    const CellPosition cell{key.first, key.second};
    // The bounds are tested before the slot is read, because a mark may date from a larger grid.
    if (cell.col <= program.GridCols && cell.row <= program.GridRows &&
        AnswerLetter(program, cell) == letter) {
      cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<CellPosition> AnswerMarks::WrongShown(const Program& program) const {
  return StillHolding(program, wrong_);
}

std::vector<CellPosition> AnswerMarks::RevealedShown(const Program& program) const {
  return StillHolding(program, revealedLetters_);
}

// Without this, a mark would reappear when the player typed the old letter again. revealed_ is
// left alone, so the count does not drop.
void AnswerMarks::Forget(const Program& program) {
  for (auto* marks : {&wrong_, &revealedLetters_}) {
    std::set<std::pair<Key, char>> kept;
    for (CellPosition cell : StillHolding(program, *marks)) {
      kept.insert({{cell.col, cell.row}, AnswerLetter(program, cell)});
    }
    *marks = std::move(kept);
  }
}

void AnswerMarks::Clear() {
  wrong_.clear();
  revealedLetters_.clear();
  revealed_.clear();
}

std::vector<SolvingState::Revealed> AnswerMarks::Revealed(const Program& program) const {
  const std::vector<CellPosition> shown = RevealedShown(program);
  std::vector<SolvingState::Revealed> revealed;
  for (const Key& key : revealed_) {
    const CellPosition cell{key.first, key.second};
    revealed.push_back({cell, std::find(shown.begin(), shown.end(), cell) != shown.end()});
  }
  return revealed;
}

void AnswerMarks::TakeUp(const Program& program, const std::vector<SolvingState::Revealed>& revealed) {
  Clear();
  for (const SolvingState::Revealed& cell : revealed) {
    revealed_.insert({cell.cell.col, cell.cell.row});
    // The cell is already counted above; skipping here costs it just the mark, and keeps cells
    // outside the grid from being looked up.
    if (!cell.shown || cell.cell.col > program.GridCols || cell.cell.row > program.GridRows) {
      continue;
    }
    const char letter = SolutionLetter(program, cell.cell);
    // The saved flag alone does not restore a mark: a cell listed as shown whose answer now
    // differs from the solution is counted but stays unmarked.
    if (letter != '*' && letter != '.' && AnswerLetter(program, cell.cell) == letter) {
      revealedLetters_.insert({{cell.cell.col, cell.cell.row}, letter});
    }
  }
}

}  // namespace crossword
