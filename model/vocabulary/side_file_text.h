#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace crossword {

// The side files beside LESSICO.DAT start with ASCII lines ended by CR LF.

// Splits off the next CR LF (or LF) line of `text`; false at its end.
bool NextSideFileLine(std::string_view& text, std::string_view& line);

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
