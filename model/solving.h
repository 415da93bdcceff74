#pragma once

#include <chrono>
#include <string>

#include "program.h"

namespace crossword {

// The player's letters along the word starting at (col, row) in `dir`: one
// answer-slot character per cell of SlotWords(col, row, dir), "." where the
// player wrote nothing.
std::string PlayerLetters(const Program& program, int col, int row, int dir);

// Writes `answer` into the answer slots along that word, letter k into the
// k-th cell; never touches the crossword's own letters. A "." leaves its
// cell empty.
void WriteAnswer(Program& program, int col, int row, int dir, const std::string& answer);

// Cells whose answer differs from their letter: a wrong letter or an empty
// white cell counts one, a black cell nothing.
int CountWrongLetters(const Program& program);

// The check's message: the time since StartTime when every letter is right,
// else how many are wrong or missing. The clock is monotonic, so a solve
// across midnight reports its real length.
std::string SolutionReport(const Program& program, std::chrono::steady_clock::time_point now);

// Every answer slot but those of black cells becomes ".".
void ClearAnswers(Program& program);

}  // namespace crossword
