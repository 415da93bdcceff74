#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/vocabulary/vocabulary_level.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "tools/tier_rules.h"

namespace crossword {

// Where a word was found; one word gathers the marks of every list naming it.
enum class WordSource : std::uint8_t {
  Dictionary,  // a plain list of words a solver knows
  Expansion,   // every form the spelling dictionary accepts
  Thesaurus,   // headwords of the thesaurus
  Frequent,    // a frequency list of common words
  Inflection,  // noun and adjective forms of a lexicon
  VerbForm,    // verb forms of a lexicon
  Place,       // municipalities, provinces, regions
  FirstName,   // a list of first names
  Other,       // anything else
};

// The vocabulary's words with each length block ordered by tier, then
// alphabetically, and where each tier ends.
struct TieredVocabulary {
  VocabularyWords words;
  TierEndTable ends{};
};

// Gathers the words of any number of lists and decides each word's tier
// (doc/vocabulary-file.md).
class VocabularyCollector {
 public:
  // Keeps the word `line` normalises to; false when the line is dropped.
  // A dictionary or expansion entry written with a capital and then small
  // letters counts as a proper noun; one in capitals only as Other.
  bool Add(std::string_view line, WordSource source = WordSource::Other);

  // Verb forms the pronoun rules look for.
  VerbBases& Verbs() { return verbs_; }

  VocabTier TierOf(const std::string& word) const;

  TieredVocabulary Take();

 private:
  std::unordered_map<std::string, std::uint16_t> marks_;
  VerbBases verbs_;
};

}  // namespace crossword
