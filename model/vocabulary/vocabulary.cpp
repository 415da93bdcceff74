/*
 * Answers word lookups from blocks held in memory; mask lookups see only the words the program's
 * level admits. LoadVocabIndex has to come first: it fills starts, counts and tier ends, then
 * builds the shared VocabStore from them. Lookups open a VocabBlock on that store and turn their
 * pattern into a Mask; ForEachFit then narrows each sorted tier by binary search on the mask's
 * leading letters and hands fitting ordinals to a callback. Blank patterns and searches with an
 * observer take paths of their own.
 */
#include "model/vocabulary/vocabulary.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <numeric>
#include <system_error>

#include "model/base/decimal.h"
#include "model/vocabulary/vocabulary_block.h"
#include "model/vocabulary/vocabulary_store.h"
#include "model/vocabulary/vocabulary_tiers.h"
#include "model/vocabulary/word_scores.h"

namespace crossword {
namespace {

bool IsValidLength(int n) { return n >= MinWordLength && n <= MaxWordLength; }

// The fixed letters of a mask, compared first to last.
class Mask {
 public:
  Mask(std::string_view mask, bool dotIsFree) {
    for (std::size_t j = 0; j < mask.size() && j < fixed_.size(); ++j) {
      const char ch = mask[j];
      if (ch != ' ' && !(dotIsFree && ch == '.')) {
        fixed_[count_++] = {static_cast<int>(j), ch};
        // Holds only while no free position has come before: "CA E" gives the prefix "CA", since E
        // stands at index 3 when prefixLength_ is 2.
        if (prefixLength_ == j) {
          prefix_[prefixLength_++] = ch;
        }
      }
    }
  }
  bool AllFree() const { return count_ == 0; }
  // The letters fixed at positions 1, 2, ... up to the first free one.
  std::string_view Prefix() const { return std::string_view(prefix_.data(), prefixLength_); }
  bool Fits(std::string_view word) const {
    for (int k = 0; k < count_; ++k) {
      if (word[fixed_[k].first] != fixed_[k].second) {
        return false;
      }
    }
    return true;
  }

 private:
  std::array<std::pair<int, char>, MaxWordLength> fixed_{};
  int count_ = 0;
  std::array<char, MaxWordLength> prefix_{};
  std::size_t prefixLength_ = 0;
};

// First word (0-based, within [from, to)) that does not sort before `prefix`
// (upper: that sorts after every word starting with it).
int Bound(const VocabBlock& block, std::string_view prefix, int from, int to, bool upper) {
  while (from < to) {
    const int middle = from + (to - from) / 2;
    // Only the leading bytes are compared. For ABA, CAA, CAB, DAA and prefix "CA" the lower bound
    // is 1 and the upper 3, so the range [1, 3) holds CAA and CAB. This is right only if the words
    // searched are in byte order.
    const int order = block.Word(middle + 1).substr(0, prefix.size()).compare(prefix);
    if (order < 0 || (upper && order == 0)) {
      from = middle + 1;
    } else {
      to = middle;
    }
  }
  return from;
}

// Calls visit(i) for every word i (1-based) among the first `visible` that
// fits, in file order, until visit returns false. With a fixed first letter
// and tiers in byte order, only the words of each tier sharing the mask's
// leading letters are compared.
template <typename Visit>
void ForEachFit(const Program& program, const VocabBlock& block, int n, int visible, const Mask& mask,
                Visit visit) {
  // False means visit asked to stop, which must also end the walk over the tiers.
  const auto scan = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      if (mask.Fits(block.Word(i + 1)) && !visit(i + 1)) {
        return false;
      }
    }
    return true;
  };
  const std::string_view prefix = mask.Prefix();
  // Without a leading letter or sorted tiers, binary search has nothing to go by, so every visible
  // word is compared.
  if (prefix.empty() || !block.TiersSorted()) {
    scan(0, visible);
    return;
  }
  int from = 0;
  for (int t = 0; t < VocabTierCount && from < visible; ++t) {
    // Order holds inside a tier, not across tiers, so each gets its own search. Ends 100, 250,
    // 300, 400 with 300 visible search three ranges, and the loop stops before the fourth. The
    // loop condition keeps from < visible, which std::clamp needs for its bounds.
    const int to = std::clamp(program.VocabTierEnds[n][t], from, visible);
    const int first = Bound(block, prefix, from, to, false);
    const int last = Bound(block, prefix, first, to, true);
    // Letters after the first gap are still unchecked, so scan tests the full mask.
    if (!scan(first, last)) {
      return;
    }
    from = to;
  }
}

int VisibleWords(const Program& program, const VocabBlock& block, int n) {
  // The directory may claim more words than the block holds; the smaller count keeps Word(i) in
  // range.
  return std::min(LevelWordCount(program, n), block.Count());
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
    const bool possible =
        start > VocabDescriptionBytes + VocabDirectoryBytes && end >= start && end - 1 <= fileSize;
    if (possible) {
      program.VocabStart[n] = static_cast<int>(start);
      program.VocabCount[n] = static_cast<int>((end - start) / n);
    }
  }
  std::string sideFile;
  if (std::ifstream side(TierFilePath(program.VocabFile), std::ios::binary); side) {
    sideFile.assign(std::istreambuf_iterator<char>(side), std::istreambuf_iterator<char>());
  }
  // Tier ends are taken all together or not at all. In the fallback each tier ends at the full
  // count, so each level sees the whole block.
  if (const auto ends = ParseTierFile(sideFile, fileSize, program.VocabCount)) {
    program.VocabTierEnds = *ends;
  } else {
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      program.VocabTierEnds[n].fill(program.VocabCount[n]);
    }
  }
  program.VocabScores = ReadScoreFile(program.VocabFile, fileSize, program.VocabCount);
  // Comes last because it takes the starts, counts and tier ends settled above.
  program.VocabWords = std::make_shared<const VocabStore>(program.VocabFile, program.VocabStart,
                                                          program.VocabCount, program.VocabTierEnds);
}

std::string ReadVocabWord(const Program& program, int i, int n) {
  if (!IsValidLength(n) || i < 1 || i > program.VocabCount[n]) {
    return {};
  }
  // The ordinal is checked against the whole block, not the level, so words above the current
  // level can still be read.
  const VocabBlock block(program, n);
  if (i > block.Count()) {
    return {};
  }
  return std::string(block.Word(i));
}

bool MaskHasMatch(const Program& program, std::string_view mask) {
  const int n = static_cast<int>(mask.size());
  if (!IsValidLength(n)) {
    return false;
  }
  const Mask fixed(mask, true);
  if (fixed.AllFree()) {
    return LevelWordCount(program, n) > 0;
  }
  const VocabBlock block(program, n);
  bool found = false;
  ForEachFit(program, block, n, VisibleWords(program, block, n), fixed, [&](int) {
    found = true;
    return false;
  });
  return found;
}

void CollectCandidates(Program& program, std::string_view mask) {
  program.CandidateList.clear();
  const int n = static_cast<int>(mask.size());
  if (!IsValidLength(n)) {
    return;
  }
  const VocabBlock block(program, n);
  const int visible = VisibleWords(program, block, n);
  const Mask fixed(mask, false);
  // Words with an H or a Q are left out only for an all-blank mask; here they are listed when they
  // fit.
  if (!fixed.AllFree()) {
    ForEachFit(program, block, n, visible, fixed, [&](int i) {
      program.CandidateList.push_back(i);
      return true;
    });
    return;
  }
  // Few words hold an H or a Q, and the block knows which: every ordinal
  // between two of them goes in at once.
  auto& list = program.CandidateList;
  list.reserve(static_cast<std::size_t>(visible));
  int next = 1;
  const auto takeUpTo = [&](int last) {
    // With 6 visible and words 3 and 4 skipped, the calls add 1-2, nothing, then 5-6; the test
    // covers neighbouring skips and a skip at word 1.
    if (last >= next) {
      const std::size_t from = list.size();
      list.resize(from + static_cast<std::size_t>(last - next + 1));
      std::iota(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), next);
    }
  };
  for (int skipped : block.WithHOrQ()) {
    // The list ascends, so the first ordinal past the visible words ends the loop.
    if (skipped > visible) {
      break;
    }
    takeUpTo(skipped - 1);
    next = skipped + 1;
  }
  takeUpTo(visible);
}

VocabSearchResult SearchVocabulary(const Program& program, int n, std::string_view pattern,
                                   SearchObserver* observer) {
  VocabSearchResult found(n);
  if (!IsValidLength(n) || static_cast<int>(pattern.size()) != n) {
    return found;
  }
  const VocabBlock block(program, n);
  const Mask fixed(pattern, true);
  const int total = VisibleWords(program, block, n);
  if (observer == nullptr && fixed.AllFree()) {
    found.AppendRun(block.Data(), total);
    return found;
  }
  if (observer == nullptr) {
    // Ordinals first, then every word copied into a result grown once.
    thread_local std::vector<int> fits;
    // The buffer outlives the call to keep its capacity, so the last search's ordinals must go
    // first.
    fits.clear();
    ForEachFit(program, block, n, total, fixed, [&](int i) {
      fits.push_back(i);
      return true;
    });
    found.AppendEach(block.Data(), fits);
    return found;
  }
  // An observer is owed progress over the full total, so each word is visited rather than only the
  // narrowed ranges.
  for (int i = 1; i <= total; ++i) {
    const std::string_view word = block.Word(i);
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
