#pragma once

#include <string>

#include "model/grid/program.h"

namespace crossword {

// Empties every white cell's answer slot that holds neither "." nor a
// letter "A"-"Z" (what a damaged or foreign file may put there: "x", "7",
// 0xFF, or "*", which only a black cell may hold); the solver would draw
// such a byte as the player's letter, or end on it. Black cells and the
// crossword's own letters are left alone. How many were emptied.
int EmptyDamagedAnswers(Program& program);

// The message for `count` answers emptied in `file`.
std::string DamagedAnswersText(const std::string& file, int count);

}  // namespace crossword
