#pragma once

#include <chrono>
#include <filesystem>

#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/grid/program.h"

namespace cli {

// What `riempi --tema` needs besides the grid and the index.
struct ThemeRequest {
  std::filesystem::path list;  // one word a line, UTF-8, a definition after a tab
  bool partial = false;        // --tema-parziale: fill with the words that fit
  std::filesystem::path output;
  bool freeBlacks = false;
  int quota = 18;
  bool symmetric = false;
};

// The themed fill: the list read and checked, the words placed, the rest
// filled, the output written. Exit codes as for `riempi`: a list that is
// bad or a word that fits nowhere (unless partial) is bad input and writes
// nothing.
int RunThemeFill(crossword::Program& program, const crossword::FillIndex& index,
                 const crossword::FillRows& rows, const crossword::FillOptions& options,
                 const ThemeRequest& request);

}  // namespace cli
