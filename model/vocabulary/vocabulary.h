#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/grid/program.h"

namespace crossword {

// Reads the directory of Program::VocabFile into VocabStart and VocabCount.
// A missing file ends the program. An entry that cannot be right (no digits,
// start inside the header or after its end, past the end of the file, a file
// too short to hold the entry) leaves its length without words; the other
// lengths stay usable.
void LoadVocabIndex(Program& program);

// Word i (1..VocabCount[n]) of length n (3..15); "" when i or n is out of
// range or the bytes there are not a word of letters A-Z.
std::string ReadVocabWord(const Program& program, int i, int n);

// True when some word of the mask's length fits it: a letter must match,
// a blank or "." is free. False for lengths outside 3..15.
bool MaskHasMatch(const Program& program, std::string_view mask);

// Fills CandidateList with the ordinals of every word that fits the mask
// (blank is the only free mark), in file order. A mask of blanks only skips
// the words holding an "H" or a "Q". Lengths outside 3..15 find nothing.
void CollectCandidates(Program& program, std::string_view mask);

// Told of a running SearchVocabulary.
class SearchObserver {
 public:
  virtual ~SearchObserver() = default;
  // After word `done` of `total`, every 100th word and at the last one.
  virtual void OnProgress(int done, int total) = 0;
  // Once, when the first fitting word is found.
  virtual void OnFirstWordFound() = 0;
};

// Words of one length, kept one after another in a single string so that a
// search finding hundreds of thousands of words stays cheap.
class VocabSearchResult {
 public:
  explicit VocabSearchResult(int length) : length_(length) {}
  int Count() const { return count_; }
  // 1 <= k <= Count().
  std::string_view Word(int k) const {
    return std::string_view(bytes_).substr(static_cast<std::size_t>(k - 1) * length_, length_);
  }
  void Reserve(int words) { bytes_.reserve(static_cast<std::size_t>(words) * length_); }
  void Append(std::string_view word) {
    bytes_.append(word);
    ++count_;
  }
  // `count` words one after another.
  void AppendRun(const char* words, int count) {
    bytes_.append(words, static_cast<std::size_t>(count) * length_);
    count_ += count;
  }
  // The words of `block` (n bytes each) at these 1-based ordinals, grown once.
  void AppendEach(const char* block, const std::vector<int>& ordinals) {
    const std::size_t n = static_cast<std::size_t>(length_);
    std::size_t at = bytes_.size();
    bytes_.resize(at + ordinals.size() * n);
    for (int i : ordinals) {
      std::memcpy(bytes_.data() + at, block + static_cast<std::size_t>(i - 1) * n, n);
      at += n;
    }
    count_ += static_cast<int>(ordinals.size());
  }

 private:
  int length_;
  int count_ = 0;
  std::string bytes_;
};

// Every word of length n (3..15) that fits `pattern` (n positions, a letter
// or a free mark: blank or "."), in file order. `observer` may be null.
VocabSearchResult SearchVocabulary(const Program& program, int n, std::string_view pattern,
                                   SearchObserver* observer);

// The mask with every blank shown as ".", for messages.
std::string DottedMask(std::string_view mask);

}  // namespace crossword
