/*
 * Looks words up in the vocabulary file, where the words of one length stand as one run of
 * equal-sized records. LoadVocabIndex must run first: it fills the start and count per length that
 * the lookups rely on. ReadVocabWord then seeks straight to a single word on disk, while mask
 * tests, candidate lists and searches walk a VocabBlock in file order and compare each word with
 * the fixed letters of a Mask. Ordinals are 1-based throughout.
 */
#include "vocabulary.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include "decimal.h"
#include "vocabulary_block.h"

namespace crossword {
namespace {

bool IsValidLength(int n) { return n >= MinWordLength && n <= MaxWordLength; }

// The fixed letters of a mask, compared first to last.
class Mask {
 public:
  // With dotIsFree false a "." counts as a fixed character, to be matched like a letter. Positions
  // past MaxWordLength are ignored.
  Mask(std::string_view mask, bool dotIsFree) {
    for (std::size_t j = 0; j < mask.size() && j < fixed_.size(); ++j) {
      const char ch = mask[j];
      if (ch != ' ' && !(dotIsFree && ch == '.')) {
        fixed_[count_++] = {static_cast<int>(j), ch};
      }
    }
  }
  bool AllFree() const { return count_ == 0; }
  bool Fits(std::string_view word) const {
    for (int k = 0; k < count_; ++k) {
      // Indexes without a bounds check: the word must be as long as the mask, which callers ensure
      // by taking both from the same n.
      if (word[fixed_[k].first] != fixed_[k].second) {
        return false;
      }
    }
    return true;
  }

 private:
  std::array<std::pair<int, char>, MaxWordLength> fixed_{};
  int count_ = 0;
};

bool IsWord(std::string_view bytes) {
  for (char ch : bytes) {
    if (ch < 'A' || ch > 'Z') {
      return false;
    }
  }
  return true;
}

}  // namespace

void LoadVocabIndex(Program& program) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(program.VocabFile, error)) {
    program.Messages.Tell("Errore fatale! non trovato file di vocabolario: LESSICO.DAT");
    program.Messages.EndProgram();
  }
  const auto fileSize = static_cast<long long>(std::filesystem::file_size(program.VocabFile, error));
  std::string directory(VocabDirectoryBytes, '\0');
  std::ifstream in(program.VocabFile, std::ios::binary);
  in.seekg(VocabDescriptionBytes);
  in.read(directory.data(), VocabDirectoryBytes);
  // A failed file_size empties the directory, and a short read keeps only the bytes that arrived;
  // the loop below then leaves lengths without a full entry at zero words.
  directory.resize(error ? 0 : static_cast<std::size_t>(in.gcount()));

  const std::string_view entries(directory);
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    program.VocabStart[n] = 0;
    program.VocabCount[n] = 0;
    const std::size_t at = static_cast<std::size_t>(n - MinWordLength) * VocabEntryBytes;
    if (at + VocabEntryBytes > entries.size()) {
      continue;
    }
    const long long start = ReadDecimal(entries.substr(at, VocabFieldBytes), 0, true);
    const long long end = ReadDecimal(entries.substr(at + VocabFieldBytes, VocabFieldBytes), 0, true);
    // The header takes 200 + 208 bytes, so the first usable 1-based position is 409. `end` lies
    // one past the last byte, hence end - 1 against the size; end == start passes and gives zero
    // words.
    const bool possible =
        start > VocabDescriptionBytes + VocabDirectoryBytes && end >= start && end - 1 <= fileSize;
    if (possible) {
      program.VocabStart[n] = static_cast<int>(start);
      // Start 409 and end 425 with n = 3 give 16 / 3 = 5 words; the odd byte is dropped.
      program.VocabCount[n] = static_cast<int>((end - start) / n);
    }
  }
  // No tier is told apart here: all end at the full count, so LevelWordCount returns the whole
  // block at each level.
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    program.VocabTierEnds[n].fill(program.VocabCount[n]);
  }
}

std::string ReadVocabWord(const Program& program, int i, int n) {
  if (!IsValidLength(n) || i < 1 || i > program.VocabCount[n]) {
    return {};
  }
  std::ifstream in(program.VocabFile, std::ios::binary);
  // Positions are 1-based, seekg offsets 0-based: start 409, i = 3, n = 5 seeks to 408 + 10 = 418.
  in.seekg(static_cast<std::streamoff>(program.VocabStart[n]) - 1 + static_cast<std::streamoff>(i - 1) * n);
  std::string word(static_cast<std::size_t>(n), '\0');
  in.read(word.data(), n);
  if (in.gcount() != n || !IsWord(word)) {
    return {};
  }
  return word;
}

bool MaskHasMatch(const Program& program, std::string_view mask) {
  const int n = static_cast<int>(mask.size());
  if (!IsValidLength(n)) {
    return false;
  }
  const Mask fixed(mask, true);
  // Any word fits, so the directory's count answers without loading the block.
  if (fixed.AllFree()) {
    return program.VocabCount[n] > 0;
  }
  const VocabBlock block(program, n);
  for (int i = 1; i <= block.Count(); ++i) {
    if (fixed.Fits(block.Word(i))) {
      return true;
    }
  }
  return false;
}

void CollectCandidates(Program& program, std::string_view mask) {
  program.CandidateList.clear();
  const int n = static_cast<int>(mask.size());
  if (!IsValidLength(n)) {
    return;
  }
  const VocabBlock block(program, n);
  const Mask fixed(mask, false);
  program.CandidateList.reserve(static_cast<std::size_t>(block.Count()));
  if (!fixed.AllFree()) {
    for (int i = 1; i <= block.Count(); ++i) {
      if (fixed.Fits(block.Word(i))) {
        program.CandidateList.push_back(i);
      }
    }
    return;
  }
  // Few words hold an H or a Q: find those letters in the whole block at
  // once rather than looking into every word.
  std::vector<bool> skipped(static_cast<std::size_t>(block.Count()), false);
  const char* const begin = block.Data();
  const char* const end = begin + static_cast<std::size_t>(block.Count()) * n;
  for (char letter : {'H', 'Q'}) {
    for (const char* at = begin; at < end; ++at) {
      at = static_cast<const char*>(std::memchr(at, letter, static_cast<std::size_t>(end - at)));
      if (at == nullptr) {
        break;
      }
      // Offset 12 with n = 5 falls in word 12 / 5 = 2, 0-based, which is ordinal 3.
      skipped[static_cast<std::size_t>(at - begin) / n] = true;
    }
  }
  for (int i = 1; i <= block.Count(); ++i) {
    if (!skipped[i - 1]) {
      program.CandidateList.push_back(i);
    }
  }
}

VocabSearchResult SearchVocabulary(const Program& program, int n, std::string_view pattern,
                                   SearchObserver* observer) {
  VocabSearchResult found(n);
  if (!IsValidLength(n) || static_cast<int>(pattern.size()) != n) {
    return found;
  }
  const VocabBlock block(program, n);
  const Mask fixed(pattern, true);
  const int total = block.Count();
  found.Reserve(total);
  for (int i = 1; i <= total; ++i) {
    const std::string_view word = block.Word(i);
    // Progress goes out before the word is tested; a total of 250 reports 100, 200 and 250.
    if (observer && (i % 100 == 0 || i == total)) {
      observer->OnProgress(i, total);
    }
    if (fixed.Fits(word)) {
      found.Append(word);
      if (observer && found.Count() == 1) {
        observer->OnFirstWordFound();
      }
    }
  }
  return found;
}

std::string DottedMask(std::string_view mask) {
  std::string dotted(mask);
  for (char& ch : dotted) {
    if (ch == ' ') {
      ch = '.';
    }
  }
  return dotted;
}

}  // namespace crossword
