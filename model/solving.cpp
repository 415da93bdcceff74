/*
 * Reads, writes, checks and clears the player's answers, which sit beside the solution letters in
 * the layout lines as pairs of characters. A word is addressed by its start cell and direction,
 * and SlotWords supplies its length, so the derived arrays must match the lines before a word is
 * read or written. The check and the clearing work on the lines alone.
 */
#include "solving.h"

#include <algorithm>

namespace crossword {
namespace {

// Index of the answer slot of the k-th cell (from 0) of the word, in its
// grid line.
std::string& LineOfCell(Program& program, int col, int row, int dir, int k) {
  return program.LayoutLines[(dir == Down ? row + k : row) + HeaderLineCount];
}

std::size_t AnswerIndex(int col, int dir, int k) {
  // Across from column 3 with k = 1 this is 2 * 4 - 1 = 7, just after the content character at 6.
  // Down, k changes the line and not the index.
  return 2 * static_cast<std::size_t>(dir == Across ? col + k : col) - 1;
}

}  // namespace

std::string PlayerLetters(const Program& program, int col, int row, int dir) {
  // Copied for its length; the loop replaces each letter.
  std::string letters = program.SlotWords(col, row, dir);
  for (int k = 0; k < static_cast<int>(letters.size()); ++k) {
    const std::string& line = program.LayoutLines[(dir == Down ? row + k : row) + HeaderLineCount];
    const std::size_t at = AnswerIndex(col, dir, k);
    letters[k] = at < line.size() ? line[at] : '.';
  }
  return letters;
}

void WriteAnswer(Program& program, int col, int row, int dir, const std::string& answer) {
  // The shorter length wins, so a long answer cannot run past the word and a short one leaves the
  // remaining cells alone.
  const int length = static_cast<int>(std::min(answer.size(), program.SlotWords(col, row, dir).size()));
  for (int k = 0; k < length; ++k) {
    std::string& line = LineOfCell(program, col, row, dir, k);
    const std::size_t at = AnswerIndex(col, dir, k);
    if (at < line.size()) {
      line[at] = answer[k];
    }
  }
}

int CountWrongLetters(const Program& program) {
  int wrong = 0;
  for (int r = 1; r <= program.GridRows; ++r) {
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    for (std::size_t j = 0; j + 1 < line.size(); j += 2) {
      // The comparison adds 0 or 1. A black cell holding '*' in both characters adds 0.
      wrong += line[j] != line[j + 1];
    }
  }
  return wrong;
}

std::string SolutionReport(const Program& program, std::chrono::steady_clock::time_point now) {
  const int wrong = CountWrongLetters(program);
  if (wrong > 0) {
    return "Mi spiace ma ci sono ancora " + std::to_string(wrong) + " lettere diverse o non risolte!";
  }
  // Whole seconds, the fraction dropped: 125 gives 2 minutes and 5 seconds.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - program.StartTime).count();
  return "Bravo! hai risolto il cruciverba in " + std::to_string(seconds / 60) + " minuti e " +
         std::to_string(seconds % 60) + " secondi";
}

void ClearAnswers(Program& program) {
  for (int r = 1; r <= program.GridRows; ++r) {
    std::string& line = program.LayoutLines[r + HeaderLineCount];
    for (std::size_t j = 1; j < line.size(); j += 2) {
      // The '*' stays, or black cells would differ from their content and count as wrong.
      if (line[j] != '*') {
        line[j] = '.';
      }
    }
  }
}

}  // namespace crossword
