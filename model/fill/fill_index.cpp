#include "model/fill/fill_index.h"

#include <algorithm>

#include "model/grid/program.h"
#include "model/vocabulary/vocabulary_block.h"

namespace crossword {
namespace {

bool IsWord(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

}  // namespace

void FillIndex::SetBlock(int n, std::string_view words, const std::array<int, VocabTierCount>& tierEnds) {
  if (!Valid(n)) {
    return;
  }
  Block& block = blocks_[n];
  block = Block{};
  const int given = static_cast<int>(words.size() / n);
  block.words.reserve(static_cast<std::size_t>(given) * n);
  int tier = 0;
  for (int i = 0; i < given; ++i) {
    while (tier < VocabTierCount - 1 && i >= std::clamp(tierEnds[tier], 0, given)) {
      block.tierEnds[tier++] = block.count;
    }
    const std::string_view word = words.substr(static_cast<std::size_t>(i) * n, n);
    if (IsWord(word)) {
      block.words.append(word);
      ++block.count;
    }
  }
  for (; tier < VocabTierCount; ++tier) {
    block.tierEnds[tier] = block.count;
  }
  block.words64 = (block.count + 63) / 64;
  block.summary64 = (block.words64 + 63) / 64;
  block.bits.assign(static_cast<std::size_t>(n) * AlphabetSize * block.words64, 0);
  block.summary.assign(static_cast<std::size_t>(n) * AlphabetSize * block.summary64, 0);
  for (int p = 0; p < n; ++p) {
    std::uint64_t* bits = block.bits.data() + static_cast<std::size_t>(p) * AlphabetSize * block.words64;
    const char* letters = block.words.data() + p;
    for (int i = 0; i < block.count; ++i) {
      const int letter = letters[static_cast<std::size_t>(i) * n] - 'A';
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

int FillIndex::TierOf(int n, int i) const {
  const auto& ends = blocks_[n].tierEnds;
  int tier = 0;
  while (tier < VocabTierCount - 1 && i >= ends[tier]) {
    ++tier;
  }
  return tier;
}

std::size_t FillIndex::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const Block& block : blocks_) {
    bytes +=
        block.words.capacity() + (block.bits.capacity() + block.summary.capacity()) * sizeof(std::uint64_t);
  }
  return bytes;
}

FillIndex BuildFillIndex(const Program& program) {
  FillIndex index;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const VocabBlock block(program, n);
    const int count = std::min(LevelWordCount(program, n), block.Count());
    if (count <= 0) {
      continue;
    }
    index.SetBlock(n, std::string_view(block.Data(), static_cast<std::size_t>(count) * n),
                   program.VocabTierEnds[n]);
  }
  return index;
}

}  // namespace crossword
