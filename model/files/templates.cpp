/*
 * Parses template grids in one pass, gathering rows until a one-character line closes the model.
 * Size is tested before content, so a model of unusable size is skipped with its characters
 * unchecked.
 */
#include "model/files/templates.h"

#include <fstream>

#include "model/base/capacity.h"
#include "model/files/line_reader.h"

namespace crossword {
namespace {

bool IsUsableSize(const TemplateModel& model) {
  return model.Rows() >= MinRows && model.Rows() <= MaxRows && model.Cols() >= MinCols &&
         model.Cols() <= MaxCols;
}

bool IsWellFormed(const TemplateModel& model) {
  for (const std::string& row : model.rows) {
    if (static_cast<int>(row.size()) != model.Cols()) {
      return false;
    }
    for (char ch : row) {
      if (ch != '*' && ch != '.' && (ch < 'A' || ch > 'Z')) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

TemplateFile ReadTemplateModels(const std::filesystem::path& path) {
  TemplateFile file;
  std::error_code error;
  // With the error_code overload a failed lookup gives false instead of throwing, so the status
  // stays Missing.
  if (!std::filesystem::is_regular_file(path, error)) {
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  LineReader reader(in);
  file.status = TemplateStatus::Ok;
  TemplateModel model;
  bool tooLong = false;
  for (std::string line; reader.Next(line);) {
    if (line.empty()) {
      continue;
    }
    if (line.size() != 1) {
      if (model.Rows() < MaxTemplateRows) {
        model.rows.push_back(line);
      } else {
        tooLong = true;
      }
      continue;
    }
    if (!tooLong && IsUsableSize(model)) {
      // Checked before the cap below, so a malformed thirteenth model still empties the list and
      // yields Invalid.
      if (!IsWellFormed(model)) {
        file.status = TemplateStatus::Invalid;
        file.models.clear();
        return file;
      }
      if (static_cast<int>(file.models.size()) < MaxTemplateModels) {
        file.models.push_back(model);
      }
    }
    model = {};
    tooLong = false;
  }
  // Rows with no one-character line after them are not added; the status is Ok even with no
  // models.
  return file;
}

}  // namespace crossword
