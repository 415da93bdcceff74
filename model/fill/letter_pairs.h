#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace crossword {

// Two-letter runs are not in LESSICO.DAT, yet a setter must define each
// one. These are the pairs a fair definition exists for; the filler
// prefers them and takes any other pair only where nothing else fits.
enum class PairKind {
  Word,      // articles, pronouns, prepositions, short words: IL, LO, MI, SE
  Note,      // musical notes: DO, RE, MI, FA, LA, SI
  Province,  // province sigle: MI, TO, RM
  Element,   // chemical symbols: FE, AU, NA
  Numeral,   // Roman numerals: II, IV, XX
  Initials,  // usual abbreviations and initials: TV, CD, UE, GV
};

struct LetterPair {
  std::string_view letters;
  PairKind kind;
};

// Every listed pair with its kind; a pair of several kinds appears under
// each.
std::span<const LetterPair> LetterPairList();

// What a pair nobody can define scores, below any floor of the filler.
inline constexpr int UnlistedPairScore = 5;

// Score 1..100 of every pair, index (first - 'A') * 26 + (second - 'A'), on
// the scale of the words of LESSICO.PUN: a listed pair by its best kind,
// any other UnlistedPairScore.
const std::array<std::uint8_t, 26 * 26>& PairScores();

}  // namespace crossword
