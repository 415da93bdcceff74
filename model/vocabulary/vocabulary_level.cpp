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
  const VocabTier last = NameOf(program.VocabularyLevel).lastTier;
  const int count = last == VocabTier::Rare ? program.VocabCount[n]
                                            : program.VocabTierEnds[n][static_cast<int>(last)];
  return std::clamp(count, 0, program.VocabCount[n]);
}

}  // namespace crossword
