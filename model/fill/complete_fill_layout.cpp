/*
 * Carries letters between the text layout of a Program and the plain rows the filler works on, and
 * words the filler's results and conflicts in Italian for the user. GridFillRows reads the grid
 * out and ApplyFill writes a filled one back, both using the same spacing of one cell every second
 * character. The describing functions change nothing; they take cell numbers, and for some
 * conflicts the letters, from the Program passed in, so it must still hold the grid the result
 * belongs to.
 */
#include "model/fill/complete_fill_layout.h"

#include <cmath>

namespace crossword {
namespace {

// The letters of the run of white cells starting at (col, row) in `dir`.
std::string RunLetters(const FillRows& rows, int col, int row, int dir) {
  std::string letters;
  int c = col - 1;
  int r = row - 1;
  // The bounds are tested before the cell is read, so a run also ends at the grid's edge or where
  // a shorter row stops.
  while (r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) && rows[r][c] != '*') {
    letters += rows[r][c];
    (dir == Across ? c : r) += 1;
  }
  return letters;
}

}  // namespace

FillRows GridFillRows(const Program& program) {
  FillRows rows;
  for (int r = 1; r <= program.GridRows; ++r) {
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    std::string row;
    for (int c = 1; c <= program.GridCols; ++c) {
      // Column 1 is at index 0, column 2 at 2, column 3 at 4; the characters between are skipped.
      // A line too short for a column yields an empty cell.
      const std::size_t at = 2 * static_cast<std::size_t>(c) - 2;
      row += at < line.size() ? line[at] : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

void ApplyFill(Program& program, const FillRows& filled) {
  // Copied before any letter is written, since the comparison below needs the old words.
  const FillRows before = GridFillRows(program);
  for (int r = 1; r <= program.GridRows; ++r) {
    for (int c = 1; c <= program.GridCols; ++c) {
      const CellKind kind = program.CellKinds(c, r);
      for (int dir : {Across, Down}) {
        const bool starts = dir == Across ? StartsAcross(kind) : StartsDown(kind);
        // Empty cells count as letters here: "C.SA" filled as "CASA" differs and loses its
        // definitions, while a word already complete and unchanged keeps them.
        if (starts && RunLetters(before, c, r, dir) != RunLetters(filled, c, r, dir)) {
          program.Definitions(c, r, dir).clear();
        }
      }
    }
  }
  for (int r = 1; r <= program.GridRows; ++r) {
    std::string& line = program.LayoutLines[r + HeaderLineCount];
    for (int c = 1; c <= program.GridCols; ++c) {
      line[2 * static_cast<std::size_t>(c) - 2] = filled[r - 1][c - 1];
    }
  }
}

std::string DescribeFillSlot(const Program& program, const FillSlot& slot) {
  return std::to_string(program.CellNumbers(slot.col, slot.row)) +
         (slot.dir == Across ? " orizzontale (" : " verticale (") + std::to_string(slot.col) + "," +
         std::to_string(slot.row) + ")";
}

std::string DescribeFillSlots(const Program& program, const std::vector<FillSlot>& slots) {
  std::string list;
  for (const FillSlot& slot : slots) {
    list += (list.empty() ? "" : ", ") + DescribeFillSlot(program, slot);
  }
  return list;
}

std::string FillScoreSummary(const Program& program, const FillResult& result) {
  // Rounding to whole tenths first lets integer arithmetic place the decimal comma: 67.26 becomes
  // 673, printed as "67,3".
  const long long tenths = std::llround(result.averageScore * 10);
  std::string text = "punteggio medio " + std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) +
                     " su 100; parole più deboli: ";
  for (std::size_t k = 0; k < result.weakest.size(); ++k) {
    const FillWord& word = result.weakest[k];
    text += (k == 0 ? "" : ", ") + word.word + " " + std::to_string(word.score) + " (" +
            std::to_string(program.CellNumbers(word.slot.col, word.slot.row)) +
            (word.slot.dir == Across ? " orizzontale)" : " verticale)");
  }
  if (result.weakest.empty()) {
    text += "nessuna";
  }
  if (result.belowFloor > 0) {
    text += "; sotto " + std::to_string(FillFloorScore) + ": " + std::to_string(result.belowFloor);
  }
  if (result.unlistedPairs > 0) {
    text += "; coppie di due lettere senza definizione nota: " + std::to_string(result.unlistedPairs);
  }
  return text;
}

std::string DescribeFillConflict(const Program& program, const FillConflict& conflict) {
  switch (conflict.kind) {
    case FillConflict::Kind::BadCharacter:
      return "carattere non valido nella casella " + std::to_string(conflict.col) + "," +
             std::to_string(conflict.row);
    case FillConflict::Kind::RaggedRows:
      return "riga " + std::to_string(conflict.row) + " di lunghezza diversa dalle altre";
    case FillConflict::Kind::TooLong:
      return "nessuna parola del vocabolario ha più di " + std::to_string(MaxWordLength) + " lettere, il " +
             DescribeFillSlot(program, conflict.slot) + " ne ha " + std::to_string(conflict.slot.length);
    case FillConflict::Kind::NoWordFits:
      return "nessuna parola del vocabolario per il " + DescribeFillSlot(program, conflict.slot) + ": '" +
             SlotLetters(GridFillRows(program), conflict.slot) + "'";
    case FillConflict::Kind::Repeated:
      return "parola ripetuta al " + DescribeFillSlot(program, conflict.slot) + ": '" +
             SlotLetters(GridFillRows(program), conflict.slot) + "'";
  }
  // Reached only if the kind is none of the enumerators, as every case above returns.
  return {};
}

}  // namespace crossword
