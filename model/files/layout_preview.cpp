/*
 * Reads the header and grid rows of a layout file straight into a preview, with no Program
 * involved.
 */
#include "model/files/layout_preview.h"

#include <algorithm>
#include <fstream>

#include "model/base/decimal.h"
#include "model/files/layout_file.h"
#include "model/files/line_reader.h"

namespace crossword {

LayoutPreview ReadLayoutPreview(const std::filesystem::path& path, ProgramKind kind) {
  LayoutPreview preview;
  std::ifstream in(path, std::ios::binary);
  LineReader reader(in);
  for (int i = 1; i <= HeaderLineCount; ++i) {
    reader.Next(preview.header[i]);
  }
  preview.cols = ReadDecimal(preview.header[4], 13);
  preview.rows = ReadDecimal(preview.header[4], 16);
  if (preview.cols < MinCols || preview.cols > MaxCols || preview.rows < MinRows || preview.rows > MaxRows) {
    return preview;
  }
  // Set before the rows are read, so a grid that ends early still counts as Ok.
  preview.status = LayoutPreview::Status::Ok;
  const bool contents = kind == ProgramKind::Editor;
  std::string line;
  for (int r = 0; r < preview.rows && reader.Next(line); ++r) {
    std::string cells;
    // A cell takes two bytes, so a row of 21 bytes gives 10 cells even when 13 columns are
    // declared.
    const std::size_t count = std::min<std::size_t>(preview.cols, line.size() / 2);
    for (std::size_t c = 0; c < count; ++c) {
      // The editor takes the first byte of the pair, stored shifted: 'F' (70) less 5 is 'A' (65).
      // The solver takes the second, stored as it is.
      const auto stored = static_cast<unsigned char>(line[2 * c + (contents ? 0 : 1)]);
      const char ch = static_cast<char>(contents ? stored - CellShift : stored);
      if (ch != '*' && ch != '.' && (ch < 'A' || ch > 'Z')) {
        preview.status = LayoutPreview::Status::BadCell;
        return preview;
      }
      cells += ch;
    }
    preview.cells.push_back(cells);
  }
  return preview;
}

}  // namespace crossword
