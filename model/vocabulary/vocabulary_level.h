#pragma once

#include <array>

#include "model/vocabulary/vocabulary_format.h"

namespace crossword {

// Tiers of the vocabulary, in the order they appear inside each length
// block of LESSICO.DAT: common words, ordinary inflections, proper nouns,
// rare forms.
enum class VocabTier { Common = 0, Inflection = 1, Proper = 2, Rare = 3 };
inline constexpr int VocabTierCount = 4;

// How much of the vocabulary a lookup sees: "Comune" tier 1 only, "Esteso"
// tiers 1, 2 and P (the default), "Completo" every tier. Because the tiers
// are stored in that order, every level is a prefix of each length block.
enum class VocabLevel { Common, Extended, Complete };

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
