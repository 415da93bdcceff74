/*
 * Rebuilds the whole text in memory before the target is touched.
 */
#include "model/files/layout_copy.h"

#include <fstream>
#include <string>

#include "model/files/atomic_file.h"
#include "model/files/line_reader.h"

namespace crossword {

bool CopyLayoutFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(from, error)) {
    return false;
  }
  std::ifstream in(from, std::ios::binary);
  if (!in) {
    return false;
  }
  LineReader reader(in);
  std::string text;
  for (std::string line; reader.Next(line);) {
    text += line;
    text += "\r\n";
  }
  // Next() also returns false on a read error, so without Failed() a truncated text would replace
  // the target.
  return !reader.Failed() && WriteFileAtomically(to, text);
}

}  // namespace crossword
