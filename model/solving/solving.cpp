/*
 * Works on the player's answers by whole word, by single cell and over the whole grid, with the
 * layout lines as the one store. Each cell is a pair of characters there, solution letter first
 * and answer second. The functions taking a start cell and direction get the word's length from
 * SlotWords, so they need the derived arrays up to date; the functions taking a CellPosition read
 * the lines directly. AnswerMarks builds its checks and reveals on the latter.
 */
#include "model/solving/solving.h"

#include <algorithm>

namespace crossword {
namespace {

// Index of the answer slot of the k-th cell (from 0) of the word, in its
// grid line.
std::string& LineOfCell(Program& program, int col, int row, int dir, int k) {
  // Going down, each letter lies in the next line; going across, all share one.
  return program.LayoutLines[(dir == Down ? row + k : row) + HeaderLineCount];
}

std::size_t AnswerIndex(int col, int dir, int k) {
  // For column 1 and k = 0 this is 1, the second character of the line; each step across adds 2.
  return 2 * static_cast<std::size_t>(dir == Across ? col + k : col) - 1;
}

}  // namespace

std::string PlayerLetters(const Program& program, int col, int row, int dir) {
  // Gives the result its length. A cell that starts no word in this direction has an empty slot
  // word, and the result is empty too.
  std::string letters = program.SlotWords(col, row, dir);
  for (int k = 0; k < static_cast<int>(letters.size()); ++k) {
    const std::string& line = program.LayoutLines[(dir == Down ? row + k : row) + HeaderLineCount];
    const std::size_t at = AnswerIndex(col, dir, k);
    letters[k] = at < line.size() ? line[at] : '.';
  }
  return letters;
}

void WriteAnswer(Program& program, int col, int row, int dir, const std::string& answer) {
  // Surplus letters are dropped, and with a shorter answer the cells past its end keep what they
  // had.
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
    // Steps pair by pair; j + 1 < size() also copes with an empty line and skips an unpaired last
    // character.
    for (std::size_t j = 0; j + 1 < line.size(); j += 2) {
      wrong += line[j] != line[j + 1];
    }
  }
  return wrong;
}

std::string SolutionReport(const Program& program, std::chrono::steady_clock::time_point now, int revealed) {
  std::string report = SolutionReport(program, now);
  // The letters are counted again because the suffix belongs to the success message alone.
  if (revealed > 0 && CountWrongLetters(program) == 0) {
    report += revealed == 1 ? ", con 1 lettera rivelata"
                            : ", con " + std::to_string(revealed) + " lettere rivelate";
  }
  return report;
}

std::string SolutionReport(const Program& program, std::chrono::steady_clock::time_point now) {
  const int wrong = CountWrongLetters(program);
  if (wrong > 0) {
    return "Mi spiace ma ci sono ancora " + std::to_string(wrong) + " lettere diverse o non risolte!";
  }
  // 59.9 seconds count as 59, and 3725 seconds read as 62 minutes and 5 seconds, since hours are
  // not split off.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - program.StartTime).count();
  return "Bravo! hai risolto il cruciverba in " + std::to_string(seconds / 60) + " minuti e " +
         std::to_string(seconds % 60) + " secondi";
}

void ClearAnswers(Program& program) {
  for (int r = 1; r <= program.GridRows; ++r) {
    std::string& line = program.LayoutLines[r + HeaderLineCount];
    for (std::size_t j = 1; j < line.size(); j += 2) {
      // Black cells keep their '*', which CountWrongLetters needs to find their two characters
      // equal.
      if (line[j] != '*') {
        line[j] = '.';
      }
    }
  }
}

bool IsBlackCell(const Program& program, CellPosition cell) { return SolutionLetter(program, cell) == '*'; }

char SolutionLetter(const Program& program, CellPosition cell) {
  const std::string& line = program.LayoutLines[cell.row + HeaderLineCount];
  const std::size_t at = 2 * static_cast<std::size_t>(cell.col) - 2;
  // A column past the end of its line counts as black, so words stop there. The row is not tested
  // and must be a valid line of the layout.
  return at < line.size() ? line[at] : '*';
}

char AnswerLetter(const Program& program, CellPosition cell) {
  const std::string& line = program.LayoutLines[cell.row + HeaderLineCount];
  const std::size_t at = 2 * static_cast<std::size_t>(cell.col) - 1;
  return at < line.size() ? line[at] : '*';
}

void SetAnswerLetter(Program& program, CellPosition cell, char letter) {
  std::string& line = program.LayoutLines[cell.row + HeaderLineCount];
  const std::size_t at = 2 * static_cast<std::size_t>(cell.col) - 1;
  // Index at - 1 is the solution letter of the same cell; testing it keeps letters out of black
  // cells.
  if (at < line.size() && line[at - 1] != '*') {
    line[at] = letter;
  }
}

std::vector<CellPosition> WordThrough(const Program& program, CellPosition cell, int dir) {
  // The bounds come before the black test, because that test indexes the layout lines by row.
  const auto inside = [&program](CellPosition c) {
    return c.col >= 1 && c.row >= 1 && c.col <= program.GridCols && c.row <= program.GridRows &&
           !IsBlackCell(program, c);
  };
  if (!inside(cell)) {
    return {};
  }
  const int dc = dir == Across ? 1 : 0;
  const int dr = dir == Down ? 1 : 0;
  CellPosition first = cell;
  // Walks back to the start, so any cell of a word gives the same list: in "AB*CDE", column 5
  // leads to columns 4, 5 and 6.
  while (inside({first.col - dc, first.row - dr})) {
    first = {first.col - dc, first.row - dr};
  }
  std::vector<CellPosition> cells;
  for (CellPosition c = first; inside(c); c = {c.col + dc, c.row + dr}) {
    cells.push_back(c);
  }
  // A single white cell between black ones or borders is not a word, as in BuildSlots.
  if (cells.size() < 2) {
    cells.clear();
  }
  return cells;
}

std::vector<CellPosition> WrongLetters(const Program& program, const std::vector<CellPosition>& cells) {
  std::vector<CellPosition> wrong;
  for (CellPosition cell : cells) {
    const char answer = AnswerLetter(program, cell);
    // An unanswered cell is not wrong here, unlike in CountWrongLetters, so a check marks just
    // what the player wrote.
    if (answer != '.' && answer != SolutionLetter(program, cell)) {
      wrong.push_back(cell);
    }
  }
  return wrong;
}

}  // namespace crossword
