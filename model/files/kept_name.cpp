/*
 * Turns a KeptName into four lines of text and back; reading tolerates any text, giving up the
 * stamp rather than failing.
 */
#include "model/files/kept_name.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace crossword {
namespace {

// from_chars stops at the first character that doesn't fit, so "12x" parses as 12 and only the end
// check refuses it; a value too large for Number sets the error.
template <typename Number>
bool ParseDecimal(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string KeptNameText(const KeptName& kept) {
  std::string text = kept.file + "\n";
  if (kept.stamp) {
    text += kept.stamp->file.string() + "\n" + std::to_string(kept.stamp->size) + "\n" +
            std::to_string(kept.stamp->contentHash) + "\n";
  } else {
    text += "\n\n\n";
  }
  return text;
}

KeptName ReadKeptName(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < 4) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  // A short or empty text is padded with empty lines, so the four indexes below exist; an empty
  // path is not absolute and leaves no stamp.
  lines.resize(4);
  KeptName kept;
  kept.file = std::string(lines[0]);
  DiskStamp stamp;
  stamp.file = std::string(lines[1]);
  if (stamp.file.is_absolute() && ParseDecimal(lines[2], stamp.size) && ParseDecimal(lines[3], stamp.contentHash)) {
    kept.stamp = std::move(stamp);
  }
  return kept;
}

}  // namespace crossword
