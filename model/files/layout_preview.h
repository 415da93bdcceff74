#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "model/grid/program.h"

namespace crossword {

// What the open dialog shows of a layout file without loading it.
struct LayoutPreview {
  enum class Status { Ok, BadFormat, BadCell };
  Status status = Status::BadFormat;
  std::array<std::string, 5> header;  // lines 1-4 at their own numbers
  int cols = 0;
  int rows = 0;
  // Per row read, one character per cell: "*", "." or a letter. The editor
  // sees the cell contents, the solver the answer slots.
  std::vector<std::string> cells;
};

// Reads the header and grid of `path`. BadFormat when line 4 does not give
// 3..25 columns and 3..15 rows, BadCell at the first character that is not
// "*", "." or "A"-"Z" (the rows before it are kept). A file ending early
// gives fewer rows.
LayoutPreview ReadLayoutPreview(const std::filesystem::path& path, ProgramKind kind);

}  // namespace crossword
