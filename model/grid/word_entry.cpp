/*
 * Copies a word's letters into the layout lines, stopping at the grid's edge.
 */
#include "model/grid/word_entry.h"

namespace crossword {

void WriteWordIntoGrid(Program& program, int col, int row, int dir, std::string_view word) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int c = dir == Across ? col + static_cast<int>(k) : col;
    const int r = dir == Across ? row : row + static_cast<int>(k);
    if (c > program.GridCols || r > program.GridRows) {
      return;
    }
    std::string& line = program.LayoutLines[r + HeaderLineCount];
    // The content of column c is character 2c - 2, so column 3 is index 4; its answer character at
    // index 5 stays as it was.
    const std::size_t at = 2 * static_cast<std::size_t>(c) - 2;
    if (at < line.size()) {
      line[at] = word[k];
    }
  }
}

}  // namespace crossword
