#include "model/vocabulary/side_file_text.h"

namespace crossword {

bool NextSideFileLine(std::string_view& text, std::string_view& line) {
  if (text.empty()) {
    return false;
  }
  const auto end = text.find('\n');
  line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  return true;
}

}  // namespace crossword
