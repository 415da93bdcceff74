#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "model/grid/program.h"

namespace crossword {

class VocabStore;

// The words of one length as the program holds them in memory (its
// VocabWords, read once); a program without them reads the block for this
// view alone. Holds only as many words as the file really has, whatever the
// directory claims; a lookup at the program's level sees the first
// min(LevelWordCount, Count()) of them.
class VocabBlock {
 public:
  VocabBlock(const Program& program, int n);
  ~VocabBlock();
  VocabBlock(const VocabBlock&) = delete;
  VocabBlock& operator=(const VocabBlock&) = delete;

  int Count() const { return count_; }
  // 1 <= i <= Count().
  std::string_view Word(int i) const {
    return {words_ + static_cast<std::size_t>(i - 1) * length_, static_cast<std::size_t>(length_)};
  }
  const char* Data() const { return words_; }
  // Whether the words of each tier are in byte order.
  bool TiersSorted() const { return tiersSorted_; }
  // Ordinals, ascending, of the words holding an H or a Q.
  const std::vector<int>& WithHOrQ() const { return *withHOrQ_; }

 private:
  std::unique_ptr<VocabStore> own_;
  int length_ = 0;
  int count_ = 0;
  const char* words_ = nullptr;
  bool tiersSorted_ = false;
  const std::vector<int>* withHOrQ_ = nullptr;
};

}  // namespace crossword
