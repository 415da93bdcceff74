/*
 * Commits the layout by a round trip through the scratch file followed by a redraw, and resizes
 * the grid by editing the lines and taking the same path.
 */
#include "model/history/commit.h"

#include <cassert>
#include <cstdio>

#include "model/files/layout_file.h"

namespace crossword {

void ReloadThroughScratch(Program& program) {
  assert(program.View != nullptr);
  SaveCrossword(program, program.ScratchFile);
  LoadCrossword(program, program.ScratchFile);
  program.View->RedrawGrid();
  // Comes last, since UndoHistory reads the scratch file and the definitions as they stand now.
  NotifyCommitted(program);
}

std::string DimensionLine(const std::string& currentLine, int cols, int rows) {
  char size[16];
  std::snprintf(size, sizeof size, "%02dx%02d", cols, rows);
  // Cut or padded to the label's width, so the size starts at the same column whatever the line
  // held.
  std::string line = currentLine.substr(0, HeaderLabelWidth);
  line.resize(HeaderLabelWidth, ' ');
  return line + size;
}

void ChangeGridSize(Program& program, int cols, int rows) {
  assert(cols >= MinCols && cols <= MaxCols && rows >= MinRows && rows <= MaxRows);
  program.LayoutLines[HeaderLineCount] = DimensionLine(program.LayoutLines[HeaderLineCount], cols, rows);
  for (int r = 1; r <= MaxRows; ++r) {
    std::string& line = program.LayoutLines[r + HeaderLineCount];
    if (r <= rows) {
      // Two characters per cell: going from 5 to 7 columns appends four dots, going to 4 cuts two
      // characters.
      line.resize(2 * static_cast<std::size_t>(cols), '.');
    } else {
      line.clear();
    }
  }
  program.GridCols = cols;
  program.GridRows = rows;
  ReloadThroughScratch(program);
}

}  // namespace crossword
