#pragma once

namespace crossword {

// Largest grid either program can hold; also the upper bound of every
// per-cell array (indexes start at 1, index 0 is left unused).
inline constexpr int MaxCols = 25;
inline constexpr int MaxRows = 15;
// Fewest columns and rows a grid may have.
inline constexpr int MinCols = 3;
inline constexpr int MinRows = 3;

// Header lines 1-4, then one grid line per row; line 20 is the highest that
// any operation fills, the rest is scratch space.
inline constexpr int HeaderLineCount = 4;
inline constexpr int MaxLayoutLines = 24;

// Every header line is a 13-character label followed by its value.
inline constexpr int HeaderLabelWidth = 13;

// Direction index of the per-slot arrays.
inline constexpr int Across = 1;
inline constexpr int Down = 2;

}  // namespace crossword
