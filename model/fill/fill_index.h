#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/vocabulary/vocabulary_format.h"
#include "model/vocabulary/vocabulary_level.h"

namespace crossword {

struct Program;

inline constexpr int AlphabetSize = 26;

// The words a complete fill may use, one block per length 3..15, each with
// one bitset per (position, letter): bit i is set when word i has that
// letter there. Within a block the words stand best first: by score, then
// by tier, then in vocabulary order, so the words of at least a given score
// are the first ones and the first candidate of a set is its best. A block
// of length 2 holds the 676 letter pairs, the definable ones first.
// Immutable once built, so fills on several threads may share one index.
class FillIndex {
 public:
  FillIndex() = default;

  // Words of length n (3..15) one after another, exactly n letters A-Z each,
  // in vocabulary order; tierEnds[t] counts the words of tiers 0..t (clamped
  // to the block); scores[i] the score of word i (1..100; empty, or a word
  // past its end: UnknownWordScore). Words of other letters are left out,
  // tiers and scores kept right.
  void SetBlock(int n, std::string_view words, const std::array<int, VocabTierCount>& tierEnds,
                std::span<const std::uint8_t> scores = {});
  // The block of length 2: every pair of letters, scored by PairScores.
  void SetLetterPairs();

  int Count(int n) const { return Valid(n) ? blocks_[n].count : 0; }
  // 64-bit words of one bitset of length n.
  int Words64(int n) const { return Valid(n) ? blocks_[n].words64 : 0; }
  // 0 <= i < Count(n).
  std::string_view Word(int n, int i) const {
    return std::string_view(blocks_[n].words).substr(static_cast<std::size_t>(i) * n, n);
  }
  // The bitset of words of length n with `letter` (0..25) at 0-based `position`.
  const std::uint64_t* Bits(int n, int position, int letter) const {
    const Block& block = blocks_[n];
    return block.bits.data() + (static_cast<std::size_t>(position) * AlphabetSize + letter) * block.words64;
  }
  // One bit per 64-bit word of Bits(n, position, letter): set when that word
  // is not zero, so a test against a sparse set skips the empty stretches.
  const std::uint64_t* Summary(int n, int position, int letter) const {
    const Block& block = blocks_[n];
    return block.summary.data() +
           (static_cast<std::size_t>(position) * AlphabetSize + letter) * block.summary64;
  }
  int Summary64(int n) const { return Valid(n) ? blocks_[n].summary64 : 0; }
  // Tier (0..3) of word i of length n.
  int TierOf(int n, int i) const { return blocks_[n].tiers[i]; }
  // Score (1..100) of word i of length n.
  int ScoreOf(int n, int i) const { return blocks_[n].scores[i]; }
  // How many words of length n score at least `floor`: they are the first.
  int CountAtLeast(int n, int floor) const;
  // Words of one tier and score band stand together; the filler draws at
  // random within the best band a slot still has. Band b of length n holds
  // words BandStart(n, b) .. BandStart(n, b + 1) - 1, 0 <= b < BandCount(n).
  int BandCount(int n) const { return Valid(n) ? static_cast<int>(blocks_[n].bandStarts.size()) - 1 : 0; }
  int BandStart(int n, int b) const { return blocks_[n].bandStarts[b]; }
  // Heap bytes held by the index.
  std::size_t MemoryBytes() const;

 private:
  static bool Valid(int n) { return n >= 2 && n <= MaxWordLength; }
  void Index(int n);
  struct Block {
    int count = 0;
    int words64 = 0;
    int summary64 = 0;
    std::string words;
    std::vector<std::uint8_t> tiers;
    std::vector<std::uint8_t> scores;
    std::vector<int> bandStarts;  // the start of each band, then count
    std::vector<std::uint64_t> bits;
    std::vector<std::uint64_t> summary;
  };
  std::array<Block, MaxWordLength + 1> blocks_{};
};

// The index of the words the program's vocabulary level sees (the first
// LevelWordCount words of each block, with the tiers of VocabTierEnds and
// the scores of VocabScores), read from Program::VocabFile one block at a
// time, and the letter pairs.
FillIndex BuildFillIndex(const Program& program);

}  // namespace crossword
