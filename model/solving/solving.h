#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "model/grid/grid_editing.h"
#include "model/grid/program.h"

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
// The same; a solve in which `revealed` letters were shown to the player
// says so after the time.
std::string SolutionReport(const Program& program, std::chrono::steady_clock::time_point now, int revealed);

// Every answer slot but those of black cells becomes ".".
void ClearAnswers(Program& program);

// The cells of the word that runs through `cell` in `dir`, from its first
// cell: the run of white cells between black cells or the grid's edges.
// Empty for a black cell and for a run of one cell, which is no word.
std::vector<CellPosition> WordThrough(const Program& program, CellPosition cell, int dir);

bool IsBlackCell(const Program& program, CellPosition cell);
// The crossword's own letter of a white cell ("." when the editor left it
// empty) and the player's letter ("." for none).
char SolutionLetter(const Program& program, CellPosition cell);
char AnswerLetter(const Program& program, CellPosition cell);
// Writes the player's letter ("." clears) into the cell's answer slot.
void SetAnswerLetter(Program& program, CellPosition cell, char letter);

// The cells among `cells` that hold a letter of the player's that is not
// the crossword's; empty cells are missing, not wrong.
std::vector<CellPosition> WrongLetters(const Program& program, const std::vector<CellPosition>& cells);

}  // namespace crossword
