/*
 * Translates level names and turns a level into the number of leading words a lookup may see,
 * relying on tiers stored in level order.
 */
#include "model/vocabulary/vocabulary_level.h"

#include <algorithm>

#include "model/grid/program.h"

namespace crossword {

const VocabLevelName& NameOf(VocabLevel level) {
  for (const VocabLevelName& name : VocabLevelNames) {
    if (name.level == level) {
      return name;
    }
  }
  // A value missing from the table falls back to Extended, the default level.
  return VocabLevelNames[1];
}

std::optional<VocabLevel> LevelFromOption(std::string_view option) {
  for (const VocabLevelName& name : VocabLevelNames) {
    if (name.option == option) {
      return name.level;
    }
  }
  return std::nullopt;
}

int LevelWordCount(const Program& program, int n) {
  if (n < MinWordLength || n > MaxWordLength) {
    return 0;
  }
  const auto& ends = program.VocabTierEnds[n];
  int count = program.VocabCount[n];
  switch (program.VocabularyLevel) {
    case VocabLevel::Common:
      count = ends[static_cast<int>(VocabTier::Common)];
      break;
    case VocabLevel::Extended:
      // Ends are cumulative: 100, 250, 300, 400 gives 300, the words of tiers 1, 2 and P.
      count = ends[static_cast<int>(VocabTier::Proper)];
      break;
    case VocabLevel::Complete:
      break;
  }
  return std::clamp(count, 0, program.VocabCount[n]);
}

}  // namespace crossword
