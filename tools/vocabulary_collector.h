#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "model/vocabulary/vocabulary_level.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "model/vocabulary/word_scores.h"
#include "tools/tier_rules.h"
#include "tools/word_evidence.h"

namespace crossword {

// The vocabulary's words with each length block ordered by tier, then
// alphabetically, where each tier ends, and each word's score in block order.
struct TieredVocabulary {
  VocabularyWords words;
  TierEndTable ends{};
  WordScoreTable scores;
};

// Gathers the words of any number of lists with what each list says of
// them, and decides each word's tier and score (doc/vocabulary-file.md).
class VocabularyCollector {
 public:
  // Keeps the word `line` normalises to with `fact`; false when the line is
  // dropped. A Dictionary or Expansion entry written with a capital and then
  // small letters is a CapitalisedEntry instead, one in capitals only a
  // CapitalsOnlyEntry.
  bool Add(std::string_view line, Fact fact = Fact::Other);
  // A word of the frequency list at `rank` (1 the most frequent).
  bool AddRanked(std::string_view line, int rank);
  // A word's place on the list of an encyclopedia's words: it only tells how
  // known a word other sources give is, and adds none.
  void AddEncyclopediaRank(std::string_view line, int rank);

  // Verb forms the pronoun rules look for.
  VerbBases& Verbs() { return verbs_; }

  VocabTier TierOf(const std::string& word) const;
  int ScoreOf(const std::string& word) const;

  TieredVocabulary Take();

 private:
  WordEvidence EvidenceOf(const std::string& word) const;

  std::unordered_map<std::string, WordEvidence> evidence_;
  std::unordered_map<std::string, int> encyclopediaRanks_;
  VerbBases verbs_;
};

}  // namespace crossword
