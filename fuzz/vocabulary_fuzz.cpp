// Feeds arbitrary bytes to the vocabulary reader as LESSICO.DAT with its
// side files LESSICO.LIV and LESSICO.PUN (the input is the three files one
// after another, split at SideFileBreak). Whatever the reader keeps must
// be coherent, every lookup must stay inside it, and a vocabulary whose
// words all read back must survive our own writers and be read again the
// same.
#include <algorithm>

#include "fuzz_support.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_tiers.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "model/vocabulary/word_scores.h"

namespace {

using namespace fuzz;

// Both newlines belong to the separator, so they end up in neither of the parts it divides.
constexpr std::string_view SideFileBreak = "\n--side file--\n";

// A copy of what one load left in the program, made so that two loads can be compared with ==.
// `words` holds only the records that read back; once `allWords` is false, a position in it no
// longer matches a word number.
struct Read {
  std::array<int, MaxWordLength + 1> counts{};
  TierEndTable tiers{};
  WordScoreTable scores;
  VocabularyWords words;
  bool allWords = true;
};

// Needs program.VocabFile set beforehand. Checks each word length on its own and copies the words
// out as it goes.
Read Load(Program& program) {
  LoadVocabIndex(program);
  Read read;
  read.counts = program.VocabCount;
  read.tiers = program.VocabTierEnds;
  read.scores = program.VocabScores;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const int count = program.VocabCount[n];
    Require(count >= 0, "a negative word count");
    // Starting from 0 makes the tier ends non-decreasing and keeps them within 0 to count: in a
    // block of 10, ends of 4 then 4 pass, 4 then 3 fail.
    int previous = 0;
    for (int t = 0; t < VocabTierCount; ++t) {
      Require(read.tiers[n][t] >= previous && read.tiers[n][t] <= count, "tier ends outside the block");
      previous = read.tiers[n][t];
    }
    Require(read.tiers[n][VocabTierCount - 1] == count, "the last tier does not end the block");
    // An empty list means no scores for this length; otherwise there must be exactly one per word.
    Require(read.scores[n].empty() || read.scores[n].size() == static_cast<std::size_t>(count),
            "scores for a different number of words");
    // Word numbers start at 1, so `count` is still a word and count + 1, asked for after the loop,
    // must give nothing.
    for (int i = 1; i <= count; ++i) {
      const std::string word = ReadVocabWord(program, i, n);
      // An empty answer is tolerated here: it only rules out the round trip later on.
      if (word.empty()) {
        read.allWords = false;
        continue;
      }
      Require(static_cast<int>(word.size()) == n, "a word of the wrong length");
      Require(std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }),
              "a word that is not letters A-Z");
      read.words[n].push_back(word);
    }
    Require(ReadVocabWord(program, count + 1, n).empty(), "a word past the end of its block");
  }
  return read;
}

// Every lookup at every level stays inside the block and agrees with the
// others.
void Lookups(Program& program, const Read& read) {
  for (VocabLevel level : {VocabLevel::Common, VocabLevel::Extended, VocabLevel::Complete}) {
    program.VocabularyLevel = level;
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      std::string mask(static_cast<std::size_t>(n), ' ');
      // Fixes the first letter to that of a word known to be in the block and leaves the rest
      // blank. A length without words keeps a wholly blank mask.
      if (!read.words[n].empty()) {
        mask[0] = read.words[n].front()[0];
      }
      CollectCandidates(program, mask);
      Require(std::is_sorted(program.CandidateList.begin(), program.CandidateList.end()),
              "candidates out of order");
      for (int i : program.CandidateList) {
        Require(i >= 1 && i <= read.counts[n], "a candidate outside the block");
      }
      const VocabSearchResult found = SearchVocabulary(program, n, mask, nullptr);
      Require(found.Count() <= read.counts[n], "more words found than the block holds");
      // Two separate lookups must agree in both directions: a match exactly when the search finds
      // at least one word.
      Require(MaskHasMatch(program, mask) == (found.Count() > 0), "a match that the search does not find");
    }
  }
  // The loop ends with Complete set; the caller gets the program back at Extended.
  program.VocabularyLevel = VocabLevel::Extended;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dat = Folder() / "LESSICO.DAT";
  static const std::filesystem::path copy = Folder() / "copia" / "LESSICO.DAT";
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::array<std::string_view, 3> parts{};
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // The last part takes all that remains, further separators included. With a single separator,
    // as in A, separator, B, the parts are A, B and an empty one, because a failed search empties
    // `input` for the next turn.
    const std::size_t at = k + 1 < parts.size() ? input.find(SideFileBreak) : std::string_view::npos;
    parts[k] = input.substr(0, at);
    input = at == std::string_view::npos ? std::string_view{} : input.substr(at + SideFileBreak.size());
  }
  // The paths are the same on every run, so all three files are written even when their part is
  // empty; otherwise an earlier input's side file would be read with this one.
  WriteBytes(dat, parts[0]);
  WriteBytes(TierFilePath(dat), parts[1]);
  WriteBytes(ScoreFilePath(dat), parts[2]);

  Program program{ProgramKind::Editor, Port()};
  program.VocabFile = dat;
  Read first;
  try {
    first = Load(program);
  } catch (const Ended&) {
    Fail("an existing vocabulary ends the program");
  }
  Lookups(program, first);
  // Tier ends and scores go by word number. Leaving out a word that did not read back would shift
  // the later ones, so only a complete vocabulary is written out again.
  if (!first.allWords) {
    return 0;
  }

  // Our own writers, and the reader again.
  const std::optional<std::string> bytes = VocabularyBytes("fuzz", first.words);
  Require(bytes.has_value(), "our writer refuses words the reader kept");
  std::filesystem::create_directories(copy.parent_path());
  WriteBytes(copy, *bytes);
  const auto copySize = static_cast<long long>(bytes->size());
  Require(WriteTierFile(TierFilePath(copy), first.tiers, copySize), "the tier file cannot be written");
  // Without any scores the copy gets no score file, and one left by an earlier run has to go or
  // the second load would find it.
  if (std::all_of(first.scores.begin(), first.scores.end(), [](const auto& s) { return s.empty(); })) {
    std::filesystem::remove(ScoreFilePath(copy));
  } else {
    Require(WriteScoreFile(ScoreFilePath(copy), first.scores, copySize), "the score file cannot be written");
  }
  // A fresh program, so that nothing from the first load can stand in for what the copy fails to
  // give.
  Program again{ProgramKind::Editor, Port()};
  again.VocabFile = copy;
  Read second;
  try {
    second = Load(again);
  } catch (const Ended&) {
    Fail("our own vocabulary ends the program");
  }
  // The counts need no comparison of their own: with `allWords` true on both sides, the size of
  // each word list is the count.
  Require(second.allWords && second.words == first.words, "our own vocabulary reads back other words");
  Require(second.tiers == first.tiers, "our own tier file reads back other tiers");
  Require(second.scores == first.scores, "our own score file reads back other scores");
  return 0;
}
