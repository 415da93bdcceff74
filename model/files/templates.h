#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace crossword {

// At most this many models are offered.
inline constexpr int MaxTemplateModels = 12;
// Longest model the reader keeps rows for.
inline constexpr int MaxTemplateRows = 20;

// One predefined grid: its rows, top first, one character per cell
// ("*" black, "." white, "A"-"Z" a white cell holding that letter).
struct TemplateModel {
  std::vector<std::string> rows;
  int Cols() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  int Rows() const { return static_cast<int>(rows.size()); }
};

enum class TemplateStatus { Ok, Missing, Invalid };

struct TemplateFile {
  TemplateStatus status = TemplateStatus::Missing;
  std::vector<TemplateModel> models;  // the usable ones, in file order, at most 12
};

// Reads TRAVONEW.DAT: rows of a model, then a line of exactly one character
// ending it. Empty lines are ignored; models of more than 20 rows or outside
// 3..25 columns and 3..15 rows are passed over. Invalid when a kept model has
// a character other than "*", "." or "A"-"Z", or rows of unequal length.
TemplateFile ReadTemplateModels(const std::filesystem::path& path);

}  // namespace crossword
