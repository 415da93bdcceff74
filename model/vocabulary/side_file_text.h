#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace crossword {

// The side files beside LESSICO.DAT start with ASCII lines ended by CR LF.

// Splits off the next CR LF (or LF) line of `text`; false at its end.
bool NextSideFileLine(std::string_view& text, std::string_view& line);

// The side file beside `vocabularyFile` with that extension (".LIV").
std::filesystem::path SideFilePath(const std::filesystem::path& vocabularyFile, std::string_view extension);

// The two lines every side file starts with: its signature, then
// "dimensione " and the size of the LESSICO.DAT it belongs to.
std::string SideFileHeader(std::string_view signature, long long vocabularySize);
// Splits off those two lines; false unless they carry `signature` and
// `vocabularySize`, so a side file of another vocabulary is not taken.
bool ReadSideFileHeader(std::string_view& text, std::string_view signature, long long vocabularySize);

// Blank-separated decimal numbers filling `values` exactly.
template <std::size_t N>
bool ReadSideFileNumbers(std::string_view line, std::array<long long, N>& values) {
  std::size_t k = 0;
  const char* at = line.data();
  const char* const end = line.data() + line.size();
  while (at < end) {
    if (*at == ' ') {
      ++at;
      continue;
    }
    if (k == N) {
      return false;
    }
    const auto [next, error] = std::from_chars(at, end, values[k]);
    if (error != std::errc{} || (next < end && *next != ' ')) {
      return false;
    }
    ++k;
    at = next;
  }
  return k == N;
}

}  // namespace crossword
