#pragma once

#include <string>

#include "model/base/capacity.h"
#include "model/grid/program.h"

namespace crossword {

// Where the solver keeps its game in a layout file: a definition record at
// column 25, row 15, across, where no word of any grid starts (a word needs
// a cell to the right of its first one). Every reader takes it as one more
// definition and nothing shows or writes it again, so the file stays
// readable everywhere and the editor drops the game with the player's
// letters. Definitions(SolvingRecordCol, SolvingRecordRow, Across) holds it.
inline constexpr int SolvingRecordCol = MaxCols;
inline constexpr int SolvingRecordRow = MaxRows;

// The record, ended by CR LF, that SaveCrossword writes last in the solver;
// empty when there is none to write.
std::string SolvingRecordLine(const Program& program);

}  // namespace crossword
