#pragma once

#include <cstddef>
#include <string_view>

#include "program.h"

namespace crossword {

// The words of one length, mapped from the vocabulary file in one piece:
// the file is opened and closed by the constructor, the mapping lasts as
// long as the block. Holds only as many words as the file really has,
// whatever the directory claims.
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

 private:
  int length_ = 0;
  int count_ = 0;
  const char* words_ = nullptr;
  void* mapping_ = nullptr;
  std::size_t mappedBytes_ = 0;
};

}  // namespace crossword
