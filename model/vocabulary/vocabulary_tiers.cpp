#include "model/vocabulary/vocabulary_tiers.h"

#include <charconv>
#include <cstdio>

#include "model/files/atomic_file.h"

namespace crossword {
namespace {

constexpr std::string_view Signature = "LESSICO.LIV 1";
constexpr std::string_view SizeKey = "dimensione ";
constexpr std::string_view LineEnd = "\r\n";

// Splits off the next CRLF (or LF) line; false at the end.
bool NextLine(std::string_view& text, std::string_view& line) {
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

// Blank-separated decimal numbers filling `values` exactly.
template <std::size_t N>
bool ReadNumbers(std::string_view line, std::array<long long, N>& values) {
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

}  // namespace

std::filesystem::path TierFilePath(const std::filesystem::path& vocabularyFile) {
  std::filesystem::path path = vocabularyFile;
  path.replace_extension(".LIV");
  return path;
}

std::string TierFileText(const TierEndTable& ends, long long vocabularySize) {
  std::string text(Signature);
  text += LineEnd;
  text += std::string(SizeKey) + std::to_string(vocabularySize) + std::string(LineEnd);
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    char line[80];
    std::snprintf(line, sizeof line, "%2d %8d %8d %8d %8d", n, ends[n][0], ends[n][1], ends[n][2],
                  ends[n][3]);
    text += line;
    text += LineEnd;
  }
  return text;
}

std::optional<TierEndTable> ParseTierFile(std::string_view text, long long vocabularySize,
                                          const std::array<int, MaxWordLength + 1>& counts) {
  std::string_view line;
  if (!NextLine(text, line) || line != Signature) {
    return std::nullopt;
  }
  std::array<long long, 1> size{};
  if (!NextLine(text, line) || !line.starts_with(SizeKey) ||
      !ReadNumbers(line.substr(SizeKey.size()), size) || size[0] != vocabularySize) {
    return std::nullopt;
  }
  TierEndTable ends{};
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    std::array<long long, 1 + VocabTierCount> fields{};
    if (!NextLine(text, line) || !ReadNumbers(line, fields) || fields[0] != n) {
      return std::nullopt;
    }
    long long previous = 0;
    for (int t = 0; t < VocabTierCount; ++t) {
      const long long end = fields[1 + t];
      if (end < previous || end > counts[n]) {
        return std::nullopt;
      }
      ends[n][t] = static_cast<int>(end);
      previous = end;
    }
    if (ends[n][VocabTierCount - 1] != counts[n]) {
      return std::nullopt;
    }
  }
  while (NextLine(text, line)) {
    if (!line.empty()) {
      return std::nullopt;
    }
  }
  return ends;
}

bool WriteTierFile(const std::filesystem::path& path, const TierEndTable& ends, long long vocabularySize) {
  return WriteFileAtomically(path, TierFileText(ends, vocabularySize));
}

}  // namespace crossword
