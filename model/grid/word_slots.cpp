/*
 * Turns the text of the grid lines into cell letters, kinds, numbers and slot words. The letters
 * are refilled first, because the slot pass takes black cells and words from them and not from the
 * lines. Cells beyond the current grid are not visited and keep older values.
 */
#include "model/grid/word_slots.h"

namespace crossword {
namespace {

bool IsBlack(const Program& p, int col, int row) { return p.CellLetters(col, row) == '*'; }

}  // namespace

void BuildSlots(Program& p, const NumberSink& onNumber) {
  int number = 0;
  for (int r = 1; r <= p.GridRows; ++r) {
    for (int c = 1; c <= p.GridCols; ++c) {
      p.CellNumbers(c, r) = 0;
      // Cleared first, since the words below are built by appending.
      p.SlotWords(c, r, Across).clear();
      p.SlotWords(c, r, Down).clear();
      if (IsBlack(p, c, r)) {
        p.CellKinds(c, r) = KindBlack;
        continue;
      }
      // A start needs the border or a black cell before it and a white cell after it: in a row
      // "AB*C", column 1 starts a word, while column 4 stands alone and does not.
      const bool across = (c == 1 || IsBlack(p, c - 1, r)) && c < p.GridCols && !IsBlack(p, c + 1, r);
      const bool down = (r == 1 || IsBlack(p, c, r - 1)) && r < p.GridRows && !IsBlack(p, c, r + 1);
      if (across) {
        for (int k = c; k <= p.GridCols && !IsBlack(p, k, r); ++k) {
          p.SlotWords(c, r, Across) += p.CellLetters(k, r);
        }
      }
      if (down) {
        for (int k = r; k <= p.GridRows && !IsBlack(p, c, k); ++k) {
          p.SlotWords(c, r, Down) += p.CellLetters(c, k);
        }
      }
      p.CellKinds(c, r) = across && down ? KindBoth : across ? KindAcross : down ? KindDown : KindWhite;
      if (across || down) {
        // A cell that starts words both ways takes one number for the two.
        p.CellNumbers(c, r) = ++number;
        if (onNumber) {
          onNumber(c, r, number);
        }
      }
    }
  }
}

void RefillCellLetters(Program& p) {
  for (int r = 1; r <= p.GridRows; ++r) {
    const std::string& line = p.LayoutLines[r + HeaderLineCount];
    for (int c = 1; c <= p.GridCols; ++c) {
      const std::size_t at = 2 * static_cast<std::size_t>(c) - 2;
      // A line shorter than the grid reads as empty white cells.
      p.CellLetters(c, r) = at < line.size() ? line[at] : '.';
    }
  }
}

void RebuildDerivedArrays(Program& p, const NumberSink& onNumber) {
  RefillCellLetters(p);
  BuildSlots(p, onNumber);
}

}  // namespace crossword
