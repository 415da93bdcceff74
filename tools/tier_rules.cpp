/*
 * Decides the vocabulary tier of a word from the evidence about it and the verb stems held in
 * VerbBases. TierOf lets a grid model's use of the word win outright, then a reading as unfit, and
 * otherwise asks TierFromSources, where the first matching test decides. VerbBases has to be
 * filled through its Add methods before the tests run, since they look up stems in its sets.
 * ScoreCeiling uses several of these tests too, so changing one can move scores as well as tiers.
 */
#include "tier_rules.h"

#include <array>
#include <vector>

namespace crossword {
namespace {

// Pronouns as they attach to a verb, alone or last of a pair.
constexpr std::array<std::string_view, 11> LastPronouns = {"GLI", "MI", "TI", "CI", "VI", "SI",
                                                           "LO",  "LA", "LI", "LE", "NE"};

struct PronounPair {
  std::string_view first;
  std::string_view last;
};

// The pairs Italian attaches: the -E form before LO, LA, LI, LE, NE
// (DARGLIELO, DAMMENE), MI TI CI VI GLI before SI (LAVARMISI, rare but
// real), MI TI VI GLI before CI (PORTARTICI). PIANETI, CACCIAVITI, SUDANESI
// end in no pair.
const std::vector<PronounPair>& PronounPairs() {
  // Built once, on the first call. The views point at string literals, so they stay valid for the
  // whole run.
  static const std::vector<PronounPair> pairs = [] {
    std::vector<PronounPair> all;
    for (std::string_view first : {"GLIE", "ME", "TE", "CE", "VE", "SE"}) {
      for (std::string_view last : {"LO", "LA", "LI", "LE", "NE"}) {
        all.push_back({first, last});
      }
    }
    for (std::string_view first : {"MI", "TI", "CI", "VI", "GLI"}) {
      all.push_back({first, "SI"});
    }
    for (std::string_view first : {"MI", "TI", "VI", "GLI"}) {
      all.push_back({first, "CI"});
    }
    return all;
  }();
  return pairs;
}
// Endings of the verb forms pronouns attach to, for verbs the lexicon lacks.
constexpr std::array<std::string_view, 18> VerbEndings = {"AR",  "ER",  "IR",  "OR",  "ANDO", "ENDO",
                                                          "ATO", "ATA", "ATI", "ATE", "UTO",  "UTA",
                                                          "UTI", "UTE", "ITO", "ITA", "ITI",  "ITE"};

// Asks for at least two letters before the ending: CANTAR passes, while DAR, with one letter
// before AR, has to be found among the known bases instead.
bool EndsWithVerbEnding(std::string_view stem) {
  for (std::string_view ending : VerbEndings) {
    if (stem.size() >= ending.size() + 2 && stem.ends_with(ending)) {
      return true;
    }
  }
  return false;
}

int RomanValue(char letter) {
  switch (letter) {
    case 'I':
      return 1;
    case 'V':
      return 5;
    case 'X':
      return 10;
    case 'L':
      return 50;
    case 'C':
      return 100;
    case 'D':
      return 500;
    case 'M':
      return 1000;
    default:
      return 0;
  }
}

// Takes the largest step that still fits, with the subtractive pairs in the table, so each value
// has one spelling: 1994 gives M, CM, XC, IV.
std::string RomanOf(int value) {
  static constexpr std::array<std::pair<int, std::string_view>, 13> Steps = {{{1000, "M"},
                                                                              {900, "CM"},
                                                                              {500, "D"},
                                                                              {400, "CD"},
                                                                              {100, "C"},
                                                                              {90, "XC"},
                                                                              {50, "L"},
                                                                              {40, "XL"},
                                                                              {10, "X"},
                                                                              {9, "IX"},
                                                                              {5, "V"},
                                                                              {4, "IV"},
                                                                              {1, "I"}}};
  std::string text;
  for (const auto& [step, letters] : Steps) {
    for (; value >= step; value -= step) {
      text += letters;
    }
  }
  return text;
}

}  // namespace

// Adds up the letters, subtracting one that stands before a larger, then spells the sum again and
// compares. XIV gives 10 - 1 + 5 = 14 and comes back as XIV; VIVI gives 5 - 1 + 5 + 1 = 10,
// spelled X, and so stays an ordinary word. MIX does pass, as 1009. Words under three letters,
// such as MI or VI, are not tested.
bool IsRomanNumeral(std::string_view word) {
  if (word.size() < 3) {
    return false;
  }
  int value = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const int here = RomanValue(word[i]);
    if (here == 0) {
      return false;
    }
    const int next = i + 1 < word.size() ? RomanValue(word[i + 1]) : 0;
    value += here < next ? -here : here;
  }
  // Only the usual spelling of its value counts: IIIX or VX are not numerals.
  return value > 0 && value < 4000 && RomanOf(value) == word;
}

bool HasNoVowel(std::string_view word) { return word.find_first_of("AEIOU") == std::string_view::npos; }

// RRE has to be tested before RE, which those verbs also end in: PORRE would otherwise be stored
// as PORR. A form with neither ending is ignored.
void VerbBases::AddInfinitive(std::string_view infinitive) {
  // PILOTARE -> PILOTAR, PORRE -> POR: the form pronouns attach to.
  if (infinitive.ends_with("RRE")) {
    truncatedInfinitives_.emplace(infinitive.substr(0, infinitive.size() - 2));
  } else if (infinitive.ends_with("RE")) {
    truncatedInfinitives_.emplace(infinitive.substr(0, infinitive.size() - 1));
  }
}

// Forms under three letters are dropped because IsTwoPronounForm tries stems down to two letters,
// where so short a base would match by chance.
void VerbBases::AddBase(std::string_view form) {
  if (form.size() >= 3) {
    bases_.emplace(form);
  }
}

// Kept apart from the bases because IsBase does not look here: an imperative counts before a pair
// of pronouns, but before a single one only if its stem is also a base.
void VerbBases::AddImperative(std::string_view form) {
  if (form.size() >= 2) {
    imperatives_.emplace(form);
  }
}

bool VerbBases::IsBase(std::string_view stem) const {
  const std::string key(stem);
  return truncatedInfinitives_.contains(key) || bases_.contains(key);
}

// Strips the last pronoun, then the first, and asks whether a verb is left: DARGLIELO loses LO,
// then GLIE, and leaves DAR, known once DARE has been added. The ending test is a guess from
// spelling alone, so callers let noun or adjective evidence overrule it.
bool VerbBases::IsTwoPronounForm(std::string_view word) const {
  for (const auto& [first, last] : PronounPairs()) {
    // Leaves a stem of at least two letters, the shortest AddImperative keeps.
    if (word.size() < first.size() + last.size() + 2 || !word.ends_with(last)) {
      continue;
    }
    const std::string_view rest = word.substr(0, word.size() - last.size());
    if (!rest.ends_with(first)) {
      continue;
    }
    const std::string_view stem = rest.substr(0, rest.size() - first.size());
    if (IsBase(stem) || imperatives_.contains(std::string(stem)) || EndsWithVerbEnding(stem)) {
      return true;
    }
  }
  return false;
}

// VEDERLO matches as VEDER and LO. An infinitive with SI, such as LAVARSI, is let off first
// because it counts as a word of its own; LAVARMISI is not let off, since LAVARMI is no truncated
// infinitive, and is caught as a pair.
bool VerbBases::HasPronounAttached(std::string_view word) const {
  if (IsInfinitiveWithSi(word)) {
    return false;
  }
  for (std::string_view last : LastPronouns) {
    if (word.size() > last.size() + 2 && word.ends_with(last) &&
        IsBase(word.substr(0, word.size() - last.size()))) {
      return true;
    }
  }
  return IsTwoPronounForm(word);
}

// Looks at the spelling only, so a noun like CARNE matches through NE. It is a hint to combine
// with evidence, not proof of a verb.
bool VerbBases::EndsLikePronoun(std::string_view word) {
  for (std::string_view last : LastPronouns) {
    if (word.ends_with(last)) {
      return true;
    }
  }
  return false;
}

bool VerbBases::IsInfinitiveWithSi(std::string_view word) const {
  return word.size() > 4 && word.ends_with("SI") &&
         truncatedInfinitives_.contains(std::string(word.substr(0, word.size() - 2)));
}

bool VerbBases::IsTruncatedInfinitive(std::string_view word) const {
  return truncatedInfinitives_.contains(std::string(word));
}

bool IsPlacedByModel(const WordEvidence& evidence) { return evidence.Has(Fact::ModelWord); }

bool IsSigla(const WordEvidence& evidence) { return evidence.HasAny({Fact::Sigla, Fact::CapitalsOnlyEntry}); }

bool IsNounOrAdjectiveForm(const WordEvidence& evidence) { return evidence.Has(Fact::NounOrAdjective); }

// GLIE stands only as the first half of a pair. IsNeverAWord tests it before looking at evidence,
// so no source can rescue it there.
bool IsPronounFragment(std::string_view word) {
  return word == "GLIE";
}

// Being a sigla excuses a word from the numeral and vowel tests, but not from the pronoun test,
// which only noun or adjective evidence lifts.
bool IsNeverAWord(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  if (IsPronounFragment(word)) {
    return true;
  }
  if (IsRomanNumeral(word) && !IsSigla(evidence)) {
    return true;
  }
  if (HasNoVowel(word) && !IsSigla(evidence)) {
    return true;
  }
  return !IsNounOrAdjectiveForm(evidence) && verbs.IsTwoPronounForm(word);
}

bool IsUnusedTruncatedInfinitive(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  return verbs.IsTruncatedInfinitive(word) && !evidence.Has(Fact::PoeticInfinitive) &&
         !IsNounOrAdjectiveForm(evidence) && !evidence.Has(Fact::Phrase);
}

// DARSI, at exactly five letters, is spared once DARE is known; a six-letter word is left to
// IsOnlyTheExpansions.
bool IsShortWordOnlyTheExpansionKnows(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  return word.size() <= 5 && evidence.OnlyFrom({Fact::Expansion}) && !verbs.IsInfinitiveWithSi(word);
}

namespace {

bool IsVowel(char ch) { return ch == 'A' || ch == 'E' || ch == 'I' || ch == 'O' || ch == 'U'; }

}  // namespace

// Italian words often drop their final vowel after L, N or R (SOL, BUON, AMOR), so those endings
// are not held against a word. A fact beyond the three listed, such as Frequent, also clears it.
bool IsElidedStem(std::string_view word, const WordEvidence& evidence) {
  if (evidence.IsRead() || word.empty() || !evidence.vowelMakesAWord) {
    return false;
  }
  const char last = word.back();
  return !IsVowel(last) && last != 'L' && last != 'N' && last != 'R' &&
         evidence.OnlyFrom({Fact::NounOrAdjective, Fact::NounOrAdjectiveLemma, Fact::Expansion});
}

// Dictionary and Headword do not save the word here, as dictionaries list prefixes as entries of
// their own.
bool IsPrefixAlone(std::string_view word, const WordEvidence& evidence) {
  return !evidence.IsRead() && word.size() <= 5 && evidence.wordsItBegins >= PrefixWordCount &&
         evidence.OnlyFrom({Fact::Dictionary, Fact::Headword, Fact::Expansion});
}

// The NounStem exception goes with LemmaScore, which gives a noun or adjective form of such a
// lemma PrintableScore. Without it the word would fall to Rare, whose ceiling of 20 is lower.
bool IsOnlyTheExpansions(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  return !evidence.IsRead() && evidence.OnlyFrom({Fact::Expansion}) &&
         !evidence.LemmaWellAttested() && !evidence.LemmaHas(Fact::NounStem) && !verbs.IsInfinitiveWithSi(word);
}

// Lets a short lemma be common on the word of the lexicon or the spelling flags alone; a longer
// one needs another source in IsCommonWord.
bool IsShortLemma(std::string_view word, const WordEvidence& evidence) {
  return word.size() <= 5 && evidence.HasAny({Fact::NounOrAdjectiveLemma, Fact::NounStem});
}

bool IsFormWithPronoun(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  return !IsNounOrAdjectiveForm(evidence) && !evidence.Has(Fact::Phrase) && verbs.HasPronounAttached(word);
}

// A lemma rank of 0 means unranked, hence the lower bound. This is stricter than the similar test
// in ScoreCeiling: the word itself must also be in Frequent and Dictionary.
bool IsCommonVerbWithPronoun(const WordEvidence& evidence) {
  return evidence.derivation == Derivation::InfinitiveWithPronoun && evidence.lemmaRank > 0 &&
         evidence.lemmaRank <= CommonVerbRank && evidence.Has(Fact::Frequent) && evidence.Has(Fact::Dictionary);
}

bool IsFormOfACommonLemma(const WordEvidence& evidence) {
  return evidence.derivation == Derivation::NounOrAdjectiveForm && evidence.Has(Fact::NounOrAdjective) &&
         evidence.Has(Fact::Expansion) && evidence.LemmaHas(Fact::Dictionary) &&
         (evidence.LemmaHas(Fact::Thesaurus) || evidence.LemmaHas(Fact::Frequent));
}

bool IsCommonWord(std::string_view word, const WordEvidence& evidence) {
  // The frequency list also holds foreign names and fragments, so being on it counts only when a
  // spelling source has the word too.
  const bool confirmed = evidence.HasAny({Fact::Dictionary, Fact::Expansion});
  return evidence.HasAny({Fact::Dictionary, Fact::Thesaurus, Fact::Phrase}) ||
         (evidence.Has(Fact::Frequent) && confirmed) || IsShortLemma(word, evidence) ||
         IsFormOfACommonLemma(evidence);
}

// One spelling can be several forms. AMASTE is both imperfect subjunctive and remote past, and the
// second is a plain form, so it is not rare here; IsRareSecondPlural deals with it.
bool IsRareFiniteForm(const WordEvidence& evidence) {
  return evidence.Has(Fact::RareFiniteForm) &&
         !evidence.HasAny({Fact::PlainVerbForm, Fact::Infinitive, Fact::NounOrAdjective, Fact::Phrase,
                           Fact::CapitalisedEntry});
}

// In AMASTE the letter before STE is the A at index 2. The length test also keeps that index
// within the word.
bool IsRareSecondPlural(std::string_view word, const WordEvidence& evidence) {
  const bool ending = word.size() > 5 && word.ends_with("STE") && IsVowel(word[word.size() - 4]);
  return ending && IsOnlyAVerbForm(evidence) && !evidence.Has(Fact::Frequent) && evidence.lemmaRank == 0;
}

// Two routes lead here: the lexicon lists the word as a verb form and no listed fact gives it
// another use, or its derivation is a verb's and only general sources know it. The second covers
// verbs the lexicon lacks. Municipality and FirstName do not block the first route.
bool IsOnlyAVerbForm(const WordEvidence& evidence) {
  const bool lexiconForm =
      evidence.HasAny({Fact::PlainVerbForm, Fact::RareFiniteForm}) &&
      !evidence.HasAny({Fact::NounOrAdjective, Fact::Infinitive, Fact::Phrase, Fact::CapitalisedEntry, Fact::Sigla,
                        Fact::FamousPerson, Fact::Province, Fact::Region, Fact::Country, Fact::WorldCapital,
                        Fact::FamousPlace});
  if (lexiconForm) {
    return true;
  }
  const bool verbDerivation = evidence.derivation == Derivation::VerbForm ||
                              evidence.derivation == Derivation::FutureOrConditional ||
                              evidence.derivation == Derivation::RemotePastFirstPerson;
  return verbDerivation && evidence.OnlyFrom({Fact::Dictionary, Fact::Expansion, Fact::Headword, Fact::Frequent});
}

// A first person of the remote past is saved only by a frequent lemma, while a future or
// conditional is also saved by one in the thesaurus. ScoreCeiling holds what matches to 25.
bool IsUnprintableVerbForm(const WordEvidence& evidence) {
  if (!IsOnlyAVerbForm(evidence) || evidence.Has(Fact::Frequent)) {
    return false;
  }
  if (evidence.Has(Fact::RemotePastFirstPerson) || evidence.derivation == Derivation::RemotePastFirstPerson) {
    return !evidence.LemmaHas(Fact::Frequent);
  }
  return evidence.derivation == Derivation::FutureOrConditional && !evidence.LemmaHas(Fact::Frequent) &&
         !evidence.LemmaHas(Fact::Thesaurus);
}

bool IsOrdinaryForm(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  if (evidence.Has(Fact::PoeticInfinitive)) {
    return true;
  }
  if (!evidence.HasAny({Fact::Dictionary, Fact::Expansion})) {
    return false;
  }
  if (IsNounOrAdjectiveForm(evidence)) {
    return true;
  }
  const bool verbForm = evidence.HasAny({Fact::Infinitive, Fact::PlainVerbForm, Fact::RareFiniteForm});
  if (verbForm && !verbs.HasPronounAttached(word)) {
    return true;
  }
  // LAVARSI needs the first test, because its SI would fail the second.
  return verbs.IsInfinitiveWithSi(word) ||
         (evidence.Has(Fact::Expansion) && !VerbBases::EndsLikePronoun(word));
}

namespace {

// A municipality this high on the encyclopedia's list is a town a solver
// knows (ALGHERO, ASIAGO, TODI), not a small one.
constexpr int KnownTownRank = 25000;

}  // namespace

bool IsWellKnownName(const WordEvidence& evidence) {
  if (evidence.HasAny({Fact::Region, Fact::Province, Fact::Country, Fact::WorldCapital, Fact::FamousPlace,
                       Fact::FamousPerson})) {
    return true;
  }
  const bool firstName =
      evidence.Has(Fact::FirstName) && evidence.HasAny({Fact::Dictionary, Fact::Expansion, Fact::CapitalisedEntry});
  // A dictionary writes many small municipalities and hamlets with a
  // capital too: a name is known when an encyclopedia's list has it.
  if (evidence.Has(Fact::Municipality)) {
    // Returning here keeps a municipality away from the looser test below: one ranked 30000 with a
    // CapitalisedEntry fails here, but would pass there on any rank above 0.
    return firstName || (evidence.encyclopediaRank > 0 && evidence.encyclopediaRank <= KnownTownRank);
  }
  return firstName || (evidence.Has(Fact::CapitalisedEntry) && evidence.encyclopediaRank > 0);
}

namespace {

VocabTier TierFromSources(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  // The rejections come first because IsCommonWord accepts any Dictionary word, so a prefix with
  // its own entry would otherwise become Common.
  if (IsNeverAWord(word, evidence, verbs) || IsUnusedTruncatedInfinitive(word, evidence, verbs) ||
      IsShortWordOnlyTheExpansionKnows(word, evidence, verbs) || IsElidedStem(word, evidence) ||
      IsPrefixAlone(word, evidence) || IsOnlyTheExpansions(word, evidence, verbs)) {
    return VocabTier::Rare;
  }
  // A common verb with a pronoun goes on to the next test, which its Dictionary fact satisfies.
  if (IsFormWithPronoun(word, evidence, verbs) && !IsCommonVerbWithPronoun(evidence)) {
    return evidence.HasAny({Fact::Dictionary, Fact::Thesaurus}) ? VocabTier::Inflection : VocabTier::Rare;
  }
  // A sigla without a vowel (DVD, CNR) reaches "Esteso", never "Comune".
  if (IsCommonWord(word, evidence) && !HasNoVowel(word)) {
    const bool rareForm =
        IsRareFiniteForm(evidence) || IsUnprintableVerbForm(evidence) || IsRareSecondPlural(word, evidence);
    return rareForm ? VocabTier::Inflection : VocabTier::Common;
  }
  // Ordinary forms are tried before names, so a name that is also a plain word lands in
  // Inflection, with a ceiling of 85, not in Proper with 95.
  if (IsOrdinaryForm(word, evidence, verbs) || IsSigla(evidence)) {
    return VocabTier::Inflection;
  }
  if (IsWellKnownName(evidence)) {
    return VocabTier::Proper;
  }
  return VocabTier::Rare;
}

}  // namespace

VocabTier TierOf(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs) {
  if (IsPlacedByModel(evidence)) {
    return VocabTier::Common;
  }
  if (evidence.ReadAsUnfit()) {
    return VocabTier::Rare;
  }
  const VocabTier tier = TierFromSources(word, evidence, verbs);
  // A fit reading lifts Rare by one step to Inflection and leaves the other tiers alone, so it
  // cannot make a word Common.
  return evidence.ReadAsFit() && tier == VocabTier::Rare ? VocabTier::Inflection : tier;
}

}  // namespace crossword
