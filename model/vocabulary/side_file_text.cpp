/*
 * Builds and reads the text lines that open a side file. The readers consume from the front of the
 * caller's view, so lines must be taken in order, and a header that fails to match may already
 * have moved `text` forward.
 */
#include "model/vocabulary/side_file_text.h"

namespace crossword {
namespace {

constexpr std::string_view SizeKey = "dimensione ";
constexpr std::string_view LineEnd = "\r\n";

}  // namespace

bool NextSideFileLine(std::string_view& text, std::string_view& line) {
  if (text.empty()) {
    return false;
  }
  // Without a line feed find gives npos: substr takes the whole rest as the last line and `text`
  // becomes empty.
  const auto end = text.find('\n');
  line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  return true;
}

std::filesystem::path SideFilePath(const std::filesystem::path& vocabularyFile, std::string_view extension) {
  std::filesystem::path path = vocabularyFile;
  path.replace_extension(extension);
  return path;
}

std::string SideFileHeader(std::string_view signature, long long vocabularySize) {
  return std::string(signature) + std::string(LineEnd) + std::string(SizeKey) + std::to_string(vocabularySize) +
         std::string(LineEnd);
}

bool ReadSideFileHeader(std::string_view& text, std::string_view signature, long long vocabularySize) {
  std::string_view line;
  if (!NextSideFileLine(text, line) || line != signature) {
    return false;
  }
  // One slot makes a second number on the line a mismatch, as does none.
  std::array<long long, 1> size{};
  return NextSideFileLine(text, line) && line.starts_with(SizeKey) &&
         ReadSideFileNumbers(line.substr(SizeKey.size()), size) && size[0] == vocabularySize;
}

}  // namespace crossword
