/*
 * Turns the table of tier ends into text and back: a header with the signature and the
 * vocabulary's size, then one row per length. Parsing is all or nothing, since a header, row or
 * tier end that does not fit the given size and counts rejects the whole text. The parser takes
 * the rows in the order in which TierFileText writes them.
 */
#include "model/vocabulary/vocabulary_tiers.h"

#include <cstdio>

#include "model/files/atomic_file.h"
#include "model/vocabulary/side_file_text.h"

namespace crossword {
namespace {

constexpr std::string_view Signature = "LESSICO.LIV 1";
constexpr std::string_view LineEnd = "\r\n";

}  // namespace

std::filesystem::path TierFilePath(const std::filesystem::path& vocabularyFile) {
  return SideFilePath(vocabularyFile, ".LIV");
}

std::string TierFileText(const TierEndTable& ends, long long vocabularySize) {
  std::string text = SideFileHeader(Signature, vocabularySize);
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    char line[80];
    // The four ends are named one by one here while the parser loops to VocabTierCount, so both
    // must change together.
    std::snprintf(line, sizeof line, "%2d %8d %8d %8d %8d", n, ends[n][0], ends[n][1], ends[n][2],
                  ends[n][3]);
    text += line;
    text += LineEnd;
  }
  return text;
}

std::optional<TierEndTable> ParseTierFile(std::string_view text, long long vocabularySize,
                                          const std::array<int, MaxWordLength + 1>& counts) {
  if (!ReadSideFileHeader(text, Signature, vocabularySize)) {
    return std::nullopt;
  }
  std::string_view line;
  TierEndTable ends{};
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    std::array<long long, 1 + VocabTierCount> fields{};
    // The first field repeats the length, so a missing or misplaced row is noticed.
    if (!NextSideFileLine(text, line) || !ReadSideFileNumbers(line, fields) || fields[0] != n) {
      return std::nullopt;
    }
    long long previous = 0;
    for (int t = 0; t < VocabTierCount; ++t) {
      const long long end = fields[1 + t];
      // Starting from 0, this also refuses negative ends. With a count of 100, the ends 30, 60,
      // 60, 100 pass, while 30, 20 fail at the second.
      if (end < previous || end > counts[n]) {
        return std::nullopt;
      }
      ends[n][t] = static_cast<int>(end);
      previous = end;
    }
    // The last tier must close the block, or some words would belong to no tier.
    if (ends[n][VocabTierCount - 1] != counts[n]) {
      return std::nullopt;
    }
  }
  // Blank lines after the last row are accepted, other text is not.
  while (NextSideFileLine(text, line)) {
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
