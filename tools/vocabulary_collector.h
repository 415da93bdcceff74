#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// A dictionary word of 7 letters or more ending in -ARE, -ERE or -IRE that
// no lexicon calls a noun or adjective: the infinitive of a verb the verb
// lexicon may lack (SGARBUGLIARE), whose truncated form and forms with
// pronouns the tier rules must know.
bool LooksLikeInfinitive(std::string_view word, const WordEvidence& evidence);

// A word `word` may regularly come from, and how, by the endings of Italian
// inflection alone: whether the lemma exists, and is the right kind of word,
// the collector checks. CLASSISTICHE gives CLASSISTICO and CLASSISTICA (and
// CLASSISTA, an adjective in -ISTICO being of a noun in -ISTA), CERCHERANNO
// CERCARE, SANARSI SANARE, PORLO PORRE.
struct LemmaCandidate {
  std::string lemma;
  Derivation derivation;
  bool operator==(const LemmaCandidate&) const = default;
};
std::vector<LemmaCandidate> LemmaCandidates(std::string_view word);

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
  // How one of us read `word` (upper-case A-Z); false when it was read
  // before with another code. A reading adds no word the sources lack.
  bool AddReading(const std::string& word, Reading reading);
  // A word's place on the list of an encyclopedia's words: it only tells how
  // known a word other sources give is, and adds none.
  void AddEncyclopediaRank(std::string_view line, int rank);

  // Verb forms the pronoun rules look for.
  VerbBases& Verbs() { return verbs_; }
  // Adds to them the infinitives LooksLikeInfinitive finds among the words
  // so far (Take does it first).
  void InferInfinitives();

  VocabTier TierOf(const std::string& word) const;
  int ScoreOf(const std::string& word) const;

  TieredVocabulary Take();

 private:
  WordEvidence EvidenceOf(const std::string& word) const;
  // Fills in the best attested lemma of LemmaCandidates that exists and is
  // the right kind of word: an infinitive the verb forms know for a verb
  // form, a noun, adjective or dictionary word for the others.
  void FindLemma(const std::string& word, WordEvidence& evidence) const;

  std::unordered_map<std::string, WordEvidence> evidence_;
  // Longer words that begin with `word`, among the words so far.
  int WordsBeginning(const std::string& word) const;

  std::unordered_map<std::string, int> encyclopediaRanks_;
  std::unordered_map<std::string, Reading> readings_;
  // Every word in order, made again when a word was added since.
  mutable std::vector<std::string_view> sorted_;
  mutable std::size_t sortedFor_ = 0;
  VerbBases verbs_;
};

}  // namespace crossword
