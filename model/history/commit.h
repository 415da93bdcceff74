#pragma once

#include <string>

#include "model/grid/program.h"

namespace crossword {

// The commit of every change: writes the model to ScratchFile, reads it back
// (GridCols and GridRows follow header line 4) and redraws through
// Program::View, which rebuilds the derived arrays. Definitions of words that
// still start where they did survive; the others reach the scratch file once
// more and are dropped by the following commit.
void ReloadThroughScratch(Program& program);

// Header line 4 for a grid of the given size, keeping the line's label:
// "Dimensioni : 03x15".
std::string DimensionLine(const std::string& currentLine, int cols, int rows);

// Resizes the grid to cols x rows (within MinCols..MaxCols, MinRows..MaxRows):
// rewrites header line 4, adds white empty cells at the right and at the
// bottom or drops the cells beyond the new size, then commits.
void ChangeGridSize(Program& program, int cols, int rows);

}  // namespace crossword
