#pragma once

#include <string>
#include <vector>

#include "model/fill/complete_fill.h"
#include "model/grid/program.h"

namespace crossword {

// The grid of the crossword as the filler takes it: the content character
// of each cell of LayoutLines, top row first.
FillRows GridFillRows(const Program& program);

// Puts a fill of the same grid into LayoutLines (content characters only)
// and empties the definitions of every word whose letters it changed, by the
// current CellKinds; the words that were already complete keep theirs. The
// caller commits.
void ApplyFill(Program& program, const FillRows& filled);

// A slot as the user knows it, by the current CellNumbers:
// "12 orizzontale (3,4)" or "7 verticale (1,2)".
std::string DescribeFillSlot(const Program& program, const FillSlot& slot);
// Several slots so, separated by ", ".
std::string DescribeFillSlots(const Program& program, const std::vector<FillSlot>& slots);

// The quality of a fill in words: "punteggio medio 72,4 su 100; parole più
// deboli: UDA 12 (3 orizzontale), ...", then the words under the floor and
// the two-letter runs holding no listed pair, when there are any.
std::string FillScoreSummary(const Program& program, const FillResult& result);

// Why a grid cannot be filled, one conflict, by the current CellNumbers.
std::string DescribeFillConflict(const Program& program, const FillConflict& conflict);

}  // namespace crossword
