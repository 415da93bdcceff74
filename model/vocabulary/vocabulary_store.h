#pragma once

#include <array>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "model/vocabulary/vocabulary_level.h"

namespace crossword {

// The word blocks of one vocabulary file, each read into memory the first
// time it is asked for and kept until the store goes away. Reading (rather
// than mapping) means a file shortened or replaced while the program runs
// cannot fault a lookup: a block read later holds only what the file then
// gave, cut at the first byte that is not a letter A-Z. Safe to share
// between threads.
class VocabStore {
 public:
  // `starts` and `counts` as LoadVocabIndex read them; `tierEnds` as the
  // side file gave them (every tier ending at the count when it did not).
  VocabStore(std::filesystem::path file, const std::array<int, MaxWordLength + 1>& starts,
             const std::array<int, MaxWordLength + 1>& counts, const TierEndTable& tierEnds);

  // Words of one length (3..15) one after another, n bytes each.
  struct Block {
    std::string_view bytes;
    int count = 0;
    // Whether each tier is in byte order, so that a prefix can be found by
    // halving; false for files of other builders.
    bool tiersSorted = false;
    // The ordinals (1-based, ascending) of the words holding an H or a Q,
    // which a mask of blanks only leaves out: found once, at reading.
    std::vector<int> withHOrQ;
  };
  const Block& Get(int n) const;

 private:
  struct Slot {
    std::once_flag loaded;
    std::string bytes;
    Block block;
  };
  void Load(int n, Slot& slot) const;

  std::filesystem::path file_;
  std::array<int, MaxWordLength + 1> starts_{};
  std::array<int, MaxWordLength + 1> counts_{};
  TierEndTable tierEnds_{};
  mutable std::array<Slot, MaxWordLength + 1> slots_;
};

}  // namespace crossword
