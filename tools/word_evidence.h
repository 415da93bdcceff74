#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace crossword {

// What the sources say about one word; a word gathers the facts of every
// source naming it, one bit each. Both the tier rules and the score rules
// read only these facts.
enum class Fact : std::uint8_t {
  Dictionary,          // a plain list of words a solver knows
  Expansion,           // a form the spelling dictionary accepts
  Thesaurus,           // a headword of the thesaurus
  Frequent,            // on the frequency list (its rank is kept beside)
  CapitalisedEntry,    // a dictionary or expansion entry written Roma
  CapitalsOnlyEntry,   // a dictionary or expansion entry written ONU
  NounOrAdjective,     // a noun or adjective form of the lexicon
  NounOrAdjectiveLemma,  // the headword of a noun or adjective of the lexicon
  Headword,            // a headword of the spelling dictionary, before its expansion
  NounStem,            // a spelling dictionary headword with a noun's plural (ulna/Q)
  Infinitive,          // a verb's infinitive
  PlainVerbForm,       // any other verb form but the rare finite ones
  RareFiniteForm,      // conditional, imperfect subjunctive, most of the remote past
  FirstName,           // a list of first names
  Region,              // an Italian region
  Province,            // an Italian province, named after its capital
  Municipality,        // any Italian municipality
  Country,             // a country of the world (our list)
  WorldCapital,        // a capital of the world (our list)
  FamousPlace,         // a town, island, river, mountain every solver knows (our list)
  FamousPerson,        // a person every solver knows (our list)
  Sigla,               // an acronym or abbreviation a solver knows (our list)
  Phrase,              // a phrase written as one word, ALTEREGO (our list)
  PoeticInfinitive,    // a truncated infinitive of verse, DAR, VENIR (our list)
  ModelWord,           // a word a grid model places
  RemotePastFirstPerson,  // io cantai, io temetti: the remote past's first singular
  Other,               // a plain list that says nothing more
  Count
};

using FactMarks = std::uint32_t;
static_assert(static_cast<int>(Fact::Count) <= std::numeric_limits<FactMarks>::digits,
              "every fact needs its own bit of FactMarks");

constexpr FactMarks Mark(Fact fact) { return FactMarks{1} << static_cast<int>(fact); }

// How a form regularly comes from another word of the vocabulary, its
// lemma: the collector finds it by the endings of Italian inflection.
enum class Derivation : std::uint8_t {
  None,
  NounOrAdjectiveForm,    // a plural or a feminine: CLASSISTICHE from CLASSISTICO (or CLASSISTA)
  VerbForm,               // a present, imperfect, remote past, subjunctive, gerund or participle
  FutureOrConditional,    // ACCOVONERANNO, CANTEREBBE
  RemotePastFirstPerson,  // COARTAI, MANOMETTEI, INACIDII
  InfinitiveWithSi,       // SANARSI
  InfinitiveWithPronoun,  // RICAVARCI, DARLO
};

// How one of us read the word as a setter reads it (tools/lists/lettura.txt).
// No source gives evidence of use for most words scoring 30-59, so the rules
// that guess from the sources give way to a reading.
enum class Reading : std::uint8_t {
  Unread,
  Good,     // G: every solver knows it, a fair definition is easy
  Known,    // A: a keen solver knows it
  Obscure,  // O: rare term or form, small hamlet, obscure foreign word
  NoWord,   // N: misspelt, truncated, a prefix, a form that does not exist
  Vulgar,   // V: vulgar or offensive
};

// The facts that tell a word is attested beyond the spelling dictionary.
constexpr FactMarks WellAttestedMarks = Mark(Fact::Dictionary) | Mark(Fact::Thesaurus) | Mark(Fact::Frequent) |
                                        Mark(Fact::NounOrAdjectiveLemma) | Mark(Fact::Infinitive);

// The facts of one word.
struct WordEvidence {
  FactMarks marks = 0;
  int frequencyRank = 0;     // 1 for the most frequent word; 0 when not on the list
  int encyclopediaRank = 0;  // the same on the list of an encyclopedia's words
  // The lemma this word regularly derives from, the best attested one when
  // several fit: how, its facts and its frequency rank (0 when not on the list).
  Derivation derivation = Derivation::None;
  FactMarks lemmaMarks = 0;
  int lemmaRank = 0;
  Reading reading = Reading::Unread;
  // Longer words of the vocabulary that begin with this one: a combining
  // form listed alone (IDEO, PEDO) begins many.
  int wordsItBegins = 0;
  // TANT, BRAV: the word with a vowel added is a word too.
  bool vowelMakesAWord = false;

  bool IsRead() const { return reading != Reading::Unread; }
  bool ReadAsFit() const { return reading == Reading::Good || reading == Reading::Known; }
  bool ReadAsUnfit() const {
    return reading == Reading::Obscure || reading == Reading::NoWord || reading == Reading::Vulgar;
  }

  bool LemmaHas(Fact fact) const { return derivation != Derivation::None && (lemmaMarks & Mark(fact)) != 0; }
  bool LemmaWellAttested() const { return derivation != Derivation::None && (lemmaMarks & WellAttestedMarks) != 0; }

  bool Has(Fact fact) const { return (marks & Mark(fact)) != 0; }
  bool HasAny(std::initializer_list<Fact> facts) const {
    for (Fact fact : facts) {
      if (Has(fact)) {
        return true;
      }
    }
    return false;
  }
  // Found nowhere but in these.
  bool OnlyFrom(std::initializer_list<Fact> facts) const {
    FactMarks allowed = 0;
    for (Fact fact : facts) {
      allowed |= Mark(fact);
    }
    return marks != 0 && (marks & ~allowed) == 0;
  }
};

}  // namespace crossword
