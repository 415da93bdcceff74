#pragma once

#include <set>
#include <utility>
#include <vector>

#include "model/grid/grid_editing.h"
#include "model/grid/program.h"
#include "model/solving/solving_state.h"

namespace crossword {

// What the solver shows on top of the player's letters: letters found wrong
// by a check, and cells whose letter was revealed. A mark lasts until its
// cell's letter changes (Forget drops it for good then); a revealed cell is
// counted once however often it is shown.
class AnswerMarks {
 public:
  // Marks the wrong letters among `cells` (see WrongLetters); returns how
  // many there were.
  int CheckLetters(const Program& program, const std::vector<CellPosition>& cells);
  // Puts the crossword's letter into the cell's answer slot and counts the
  // cell as revealed; false, with nothing done, when the letter was already
  // right or the cell has no letter to show. The caller commits.
  bool Reveal(Program& program, CellPosition cell);

  // Drops the marks of cells whose letter changed since they were made; run
  // after every change of the answers.
  void Forget(const Program& program);

  // Wrong marks whose cell still holds the letter found wrong.
  std::vector<CellPosition> WrongShown(const Program& program) const;
  // Revealed cells that still hold the revealed letter.
  std::vector<CellPosition> RevealedShown(const Program& program) const;
  int RevealedCount() const { return static_cast<int>(revealed_.size()); }

  // A new game: the answers were emptied or another crossword came in.
  void Clear();

  // Every cell revealed so far, in order, each with whether it still holds
  // the letter shown: what a save keeps of the reveals.
  std::vector<SolvingState::Revealed> Revealed(const Program& program) const;
  // A game taken up again from such a list: every cell is counted as
  // revealed once more, and those shown are marked again while they hold
  // the crossword's letter. The marks before go.
  void TakeUp(const Program& program, const std::vector<SolvingState::Revealed>& revealed);

 private:
  using Key = std::pair<int, int>;
  std::vector<CellPosition> StillHolding(const Program& program,
                                         const std::set<std::pair<Key, char>>& marks) const;

  std::set<std::pair<Key, char>> wrong_;
  std::set<std::pair<Key, char>> revealedLetters_;
  std::set<Key> revealed_;
};

}  // namespace crossword
