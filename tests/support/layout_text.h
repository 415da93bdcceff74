#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/files/layout_file.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"

namespace crossword::testing {

// A grid line as it is stored: content characters (odd positions) shifted,
// answer slots plain. `line` is content and answer pairs, "C.A.**".
inline std::string StoredRow(std::string_view line) {
  std::string stored(line);
  for (std::size_t j = 0; j < stored.size(); j += 2) {
    stored[j] = static_cast<char>(static_cast<unsigned char>(stored[j]) + CellShift);
  }
  return stored;
}

// The text of a whole layout file: header for `cols` x `rows`, then the
// given lines (grid lines already stored, records), each ended by CR LF.
inline std::string LayoutFile(std::string_view dimensions, std::initializer_list<std::string> lines) {
  std::string text = "Autore     : Prova\r\nData       : 01-02-2026\r\nTipo       : Crociate Normale\r\n";
  text += "Dimensioni : " + std::string(dimensions) + "\r\n";
  for (const auto& line : lines) {
    text += line + "\r\n";
  }
  return text;
}

// Puts a grid given as rows of content characters ("CANE*") into the model,
// with a header, empty answer slots, and rebuilt derived arrays.
template <typename Rows>
void PutGrid(Program& program, const Rows& rows) {
  program.LayoutLines[1] = "Autore     : Prova";
  program.LayoutLines[2] = "Data       : 01-02-2026";
  program.LayoutLines[3] = "Tipo       : Crociate Normale";
  program.GridRows = static_cast<int>(rows.size());
  program.GridCols = static_cast<int>(rows.begin()->size());
  char size[8];
  std::snprintf(size, sizeof size, "%02dx%02d", program.GridCols, program.GridRows);
  program.LayoutLines[4] = std::string("Dimensioni : ") + size;
  int i = 5;
  for (std::string_view row : rows) {
    std::string line;
    for (char ch : row) {
      line += ch;
      line += ch == '*' ? '*' : '.';
    }
    program.LayoutLines[i++] = line;
  }
  for (; i <= MaxLayoutLines; ++i) {
    program.LayoutLines[i].clear();
  }
  RebuildDerivedArrays(program);
}

inline void PutGrid(Program& program, std::initializer_list<std::string_view> rows) {
  PutGrid<std::initializer_list<std::string_view>>(program, rows);
}

// The content characters of the grid, each row ended by "/": "*BCDE/...../".
inline std::string ContentRows(const Program& program) {
  std::string rows;
  for (int r = 1; r <= program.GridRows; ++r) {
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    for (std::size_t j = 0; j < line.size(); j += 2) {
      rows += line[j];
    }
    rows += '/';
  }
  return rows;
}

}  // namespace crossword::testing
