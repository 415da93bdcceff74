#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/vocabulary/vocabulary_format.h"

namespace crossword {

// Tiers of the vocabulary, in the order they appear inside each length
// block of LESSICO.DAT: common words, ordinary inflections, proper nouns,
// rare forms.
enum class VocabTier { Common = 0, Inflection = 1, Proper = 2, Rare = 3 };
inline constexpr int VocabTierCount = 4;

// The one place a tier is named: its label in the documentation and the
// builder's report ("1", "2", "P", "3") and its name.
struct VocabTierName {
  VocabTier tier;
  std::string_view label;
  std::string_view name;
};
inline constexpr std::array<VocabTierName, VocabTierCount> VocabTierNames = {{
    {VocabTier::Common, "1", "comune"},
    {VocabTier::Inflection, "2", "flessione"},
    {VocabTier::Proper, "P", "nomi propri"},
    {VocabTier::Rare, "3", "raro"},
}};
static_assert([] {
  for (int t = 0; t < VocabTierCount; ++t) {
    if (static_cast<int>(VocabTierNames[t].tier) != t) {
      return false;
    }
  }
  return true;
}(), "VocabTierNames lists the tiers in their order in the blocks");

// How much of the vocabulary a lookup sees: "Comune" tier 1 only, "Esteso"
// tiers 1, 2 and P (the default), "Completo" every tier. Because the tiers
// are stored in that order, every level is a prefix of each length block.
enum class VocabLevel { Common, Extended, Complete };

// The one place a level is named: its menu caption ("Esteso") and its word
// on the command line ("esteso").
struct VocabLevelName {
  VocabLevel level;
  std::string_view caption;
  std::string_view option;
};
inline constexpr std::array<VocabLevelName, 3> VocabLevelNames = {{
    {VocabLevel::Common, "Comune", "comune"},
    {VocabLevel::Extended, "Esteso", "esteso"},
    {VocabLevel::Complete, "Completo", "completo"},
}};
const VocabLevelName& NameOf(VocabLevel level);
// The level a command line names, exactly as `option` spells it.
std::optional<VocabLevel> LevelFromOption(std::string_view option);

// Per length (3..15), how many words of the block come before the end of
// each tier: TierEnds[n][t] is the count of words of tiers 0..t.
// TierEnds[n][Rare] equals the block's word count.
using TierEndTable = std::array<std::array<int, VocabTierCount>, MaxWordLength + 1>;

}  // namespace crossword

namespace crossword {

struct Program;

// Words of length n (3..15) a lookup at the program's level sees: the first
// LevelWordCount of the block. 0 outside 3..15.
int LevelWordCount(const Program& program, int n);

}  // namespace crossword
