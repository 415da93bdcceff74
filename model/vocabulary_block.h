#pragma once

#include <memory>
#include <string_view>

#include "program.h"

namespace crossword {

// The words of one length, read from the vocabulary file in one piece: the
// file is opened and closed by the constructor. Holds only as many words as
// the file really has, whatever the directory claims.
class VocabBlock {
 public:
  VocabBlock(const Program& program, int n);

  int Count() const { return count_; }
  // 1 <= i <= Count().
  std::string_view Word(int i) const {
    return {bytes_.get() + static_cast<std::size_t>(i - 1) * length_, static_cast<std::size_t>(length_)};
  }
  const char* Data() const { return bytes_.get(); }

 private:
  int length_ = 0;
  int count_ = 0;
  std::unique_ptr<char[]> bytes_;
};

}  // namespace crossword
