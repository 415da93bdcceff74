/*
 * Builds, for each word length, a sorted word list and the bitsets that tell which words have a
 * given letter at a given position. BuildFillIndex hands each vocabulary block to SetBlock, which
 * filters and sorts it, then adds the letter pairs through SetLetterPairs. Both setters end in
 * Index, which derives bands, bitsets and summaries from the sorted words, so it must run after
 * words, tiers, scores and count are final. Word numbers are places in the sorted order, not in
 * the vocabulary.
 */
#include "model/fill/fill_index.h"

#include <algorithm>
#include <numeric>

#include "model/fill/letter_pairs.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary_block.h"
#include "model/vocabulary/word_scores.h"

namespace crossword {
namespace {

// Words of one tier are one band: narrower bands of score make the
// search too narrow (the filler favours high scores within a band by its
// draw). Pairs are banded by ten points, so the definable come first.
constexpr int WordBandWidth = MaxWordScore + 1;
constexpr int PairBandWidth = 10;

bool IsWord(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

}  // namespace

void FillIndex::SetBlock(int n, std::string_view words, const std::array<int, VocabTierCount>& tierEnds,
                         std::span<const std::uint8_t> scores) {
  // Length 2 is refused here; SetLetterPairs fills that block.
  if (n < MinWordLength || n > MaxWordLength) {
    return;
  }
  Block& block = blocks_[n];
  block = Block{};
  const int given = static_cast<int>(words.size() / n);
  struct Entry {
    int at;
    std::uint8_t tier;
    std::uint8_t score;
  };
  std::vector<Entry> entries;
  entries.reserve(given);
  int tier = 0;
  for (int i = 0; i < given; ++i) {
    // A loop, so that empty tiers are passed over: with ends 2, 2, 5 word 2 goes straight to tier
    // 2. It runs before the letter test because tierEnds counts the left-out words too; whatever
    // lies past the other ends falls in the last tier.
    while (tier < VocabTierCount - 1 && i >= std::clamp(tierEnds[tier], 0, given)) {
      ++tier;
    }
    if (IsWord(words.substr(static_cast<std::size_t>(i) * n, n))) {
      const int score = i < static_cast<int>(scores.size())
                            ? std::clamp<int>(scores[i], MinWordScore, MaxWordScore)
                            : UnknownWordScore;
      entries.push_back({i, static_cast<std::uint8_t>(tier), static_cast<std::uint8_t>(score)});
    }
  }
  // Score outranks tier: score 50 in tier 2 comes before score 40 in tier 0. Being stable, the
  // sort keeps vocabulary order among full ties.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.score != b.score ? a.score > b.score : a.tier < b.tier;
  });
  block.count = static_cast<int>(entries.size());
  block.words.reserve(entries.size() * n);
  block.tiers.reserve(entries.size());
  block.scores.reserve(entries.size());
  for (const Entry& entry : entries) {
    block.words.append(words.substr(static_cast<std::size_t>(entry.at) * n, n));
    block.tiers.push_back(entry.tier);
    block.scores.push_back(entry.score);
  }
  Index(n);
}

void FillIndex::SetLetterPairs() {
  Block& block = blocks_[2];
  block = Block{};
  const auto& pairScores = PairScores();
  std::vector<int> order(pairScores.size());
  std::iota(order.begin(), order.end(), 0);
  // Pairs of equal score stay in alphabetical order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pairScores[a] > pairScores[b]; });
  for (int pair : order) {
    // A pair is numbered first letter * 26 + second: 28 is "BC".
    block.words += static_cast<char>('A' + pair / AlphabetSize);
    block.words += static_cast<char>('A' + pair % AlphabetSize);
    block.tiers.push_back(0);
    block.scores.push_back(pairScores[pair]);
  }
  block.count = static_cast<int>(order.size());
  Index(2);
}

// The bitsets, their summaries and the bands of block n from its words.
void FillIndex::Index(int n) {
  Block& block = blocks_[n];
  const int BandWidth = n == 2 ? PairBandWidth : WordBandWidth;
  block.bandStarts.clear();
  for (int i = 0; i < block.count; ++i) {
    // For words the score quotient is always 0, so only a change of tier opens a band; pairs all
    // have tier 0, so only their score does, as between 40 and 39.
    if (i == 0 || block.tiers[i] != block.tiers[i - 1] ||
        block.scores[i] / BandWidth != block.scores[i - 1] / BandWidth) {
      block.bandStarts.push_back(i);
    }
  }
  // The closing entry gives the last band its end; an empty block gets just this one, hence no
  // bands.
  block.bandStarts.push_back(block.count);
  // Rounded up: 130 words need three 64-bit words.
  block.words64 = (block.count + 63) / 64;
  block.summary64 = (block.words64 + 63) / 64;
  block.bits.assign(static_cast<std::size_t>(n) * AlphabetSize * block.words64, 0);
  block.summary.assign(static_cast<std::size_t>(n) * AlphabetSize * block.summary64, 0);
  for (int p = 0; p < n; ++p) {
    std::uint64_t* bits = block.bits.data() + static_cast<std::size_t>(p) * AlphabetSize * block.words64;
    const char* letters = block.words.data() + p;
    for (int i = 0; i < block.count; ++i) {
      const int letter = letters[static_cast<std::size_t>(i) * n] - 'A';
      // Word 70 sets bit 6 of 64-bit word 1. The letter must be within 0..25, which the filter in
      // SetBlock ensures, or the bit would land in another letter's row.
      bits[static_cast<std::size_t>(letter) * block.words64 + i / 64] |= std::uint64_t{1} << (i % 64);
    }
    std::uint64_t* summary =
        block.summary.data() + static_cast<std::size_t>(p) * AlphabetSize * block.summary64;
    for (int letter = 0; letter < AlphabetSize; ++letter) {
      const std::uint64_t* row = bits + static_cast<std::size_t>(letter) * block.words64;
      std::uint64_t* marks = summary + static_cast<std::size_t>(letter) * block.summary64;
      for (int k = 0; k < block.words64; ++k) {
        if (row[k] != 0) {
          marks[k / 64] |= std::uint64_t{1} << (k % 64);
        }
      }
    }
  }
}

int FillIndex::CountAtLeast(int n, int floor) const {
  if (!Valid(n)) {
    return 0;
  }
  const auto& scores = blocks_[n].scores;
  // A binary search that relies on the falling scores: 80, 50, 30, 10 with floor 30 gives 3.
  return static_cast<int>(std::partition_point(scores.begin(), scores.end(),
                                               [floor](std::uint8_t score) { return score >= floor; }) -
                          scores.begin());
}

std::size_t FillIndex::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const Block& block : blocks_) {
    // Capacity rather than size, as that is what the heap holds.
    bytes += block.words.capacity() + block.tiers.capacity() + block.scores.capacity() +
             block.bandStarts.capacity() * sizeof(int) +
             (block.bits.capacity() + block.summary.capacity()) * sizeof(std::uint64_t);
  }
  return bytes;
}

FillIndex BuildFillIndex(const Program& program) {
  FillIndex index;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const VocabBlock block(program, n);
    // Bounded by the block as well, so the view below cannot run past its words.
    const int count = std::min(LevelWordCount(program, n), block.Count());
    if (count <= 0) {
      continue;
    }
    const auto& scores = program.VocabScores[n];
    // SetBlock copies the words, so the view need only last as long as this turn's block. Scores
    // are cut to the same count; if there are fewer, the remaining words get UnknownWordScore.
    index.SetBlock(n, std::string_view(block.Data(), static_cast<std::size_t>(count) * n),
                   program.VocabTierEnds[n],
                   std::span<const std::uint8_t>(scores.data(), std::min<std::size_t>(scores.size(), count)));
  }
  index.SetLetterPairs();
  return index;
}

}  // namespace crossword
