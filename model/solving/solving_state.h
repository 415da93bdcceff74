#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "model/grid/grid_editing.h"

namespace crossword {

// What the solver keeps of a game beyond the player's letters: the time
// played and the cells whose letter was revealed.
struct SolvingState {
  struct Revealed {
    CellPosition cell;
    // Still holding the letter revealed, so still marked.
    bool shown = false;
    bool operator==(const Revealed&) const = default;
  };
  std::chrono::seconds elapsed{0};
  std::vector<Revealed> revealed;
  bool operator==(const SolvingState&) const = default;
};

// The text of the solver's record (model/files/solving_record.h):
// "#dipanero tempo=<seconds>", then " rivelate=" and the revealed cells as
// <col>.<row>, a "+" after those still marked, separated by ",".
std::string FormatSolvingState(const SolvingState& state);

// The state in such a text; nothing for any other text, or cells outside
// the largest grid.
std::optional<SolvingState> ParseSolvingState(const std::string& text);

}  // namespace crossword
