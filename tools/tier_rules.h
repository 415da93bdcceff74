#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "model/vocabulary/vocabulary_level.h"
#include "tools/word_evidence.h"

namespace crossword {

// Upper-case A-Z words that a tier above "raro" must never hold.
// A Roman numeral of three or more letters in its usual form (MCCL, CCCLVII).
bool IsRomanNumeral(std::string_view word);
// A token without any of A, E, I, O, U (PNL, KMQ).
bool HasNoVowel(std::string_view word);

// Verb forms that take pronouns after them: infinitives without their last
// vowel (PILOTAR), gerunds, past participles and imperatives, gathered from
// a lexicon of verbs. Words are upper-case A-Z.
class VerbBases {
 public:
  void AddInfinitive(std::string_view infinitive);
  // A gerund or past participle.
  void AddBase(std::string_view form);
  // Only for pairs of pronouns: CANTA + TI is also the plain CANTATI.
  void AddImperative(std::string_view form);

  // A verb form with a real pair of pronouns attached (ADAGIATAMICI,
  // MEDITATELECI, PILOTATOGLIELE, BUTTARGLIELO), whether or not its verb is
  // known. Only pairs Italian forms count: ME TE CE VE SE GLIE before LO LA
  // LI LE NE, MI TI CI VI GLI before SI, MI TI VI GLI before CI.
  bool IsTwoPronounForm(std::string_view word) const;
  // A verb form with one or more pronouns attached (PILOTARGLI, MOSSOCI),
  // except an infinitive with -SI, which counts as an ordinary form.
  bool HasPronounAttached(std::string_view word) const;
  // Whether the word ends as a pronoun would (-LO, -MI, -GLI ...): every
  // form with a pronoun attached does, so a word that does not is plain.
  static bool EndsLikePronoun(std::string_view word);
  // LAVARSI, PORSI: an infinitive with -SI.
  bool IsInfinitiveWithSi(std::string_view word) const;
  // PILOTAR, POR: an infinitive without its last vowel.
  bool IsTruncatedInfinitive(std::string_view word) const;

 private:
  bool IsBase(std::string_view stem) const;
  std::unordered_set<std::string> truncatedInfinitives_;
  std::unordered_set<std::string> bases_;
  std::unordered_set<std::string> imperatives_;
};

// The tier rules, in the order TierOf applies them; each reads the facts of
// one word (upper-case A-Z) and, where it needs them, the verb forms.

// Placed by a grid model: seen at every level, or the model would place a
// word the filler may not use.
bool IsPlacedByModel(const WordEvidence& evidence);
// An acronym or abbreviation: our own list, or a dictionary entry written in
// capitals only (ONU, DVD). Spared by the no-vowel rule.
bool IsSigla(const WordEvidence& evidence);
// A noun or adjective form of the lexicon: never demoted by a rule about
// verbs (PIANETI, PORTICI, DIPLOMATICI).
bool IsNounOrAdjectiveForm(const WordEvidence& evidence);
// GLIE: the first of a pair of pronouns, which never stands alone (GLI
// does).
bool IsPronounFragment(std::string_view word);
// What no magazine prints: a Roman numeral, a token without a vowel that is
// no sigla, a verb form with two pronouns attached, a pronoun fragment.
bool IsNeverAWord(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs);
// ACUIR, CERAR: a truncated infinitive outside verse (DAR, VENIR are on our
// poetic list).
bool IsUnusedTruncatedInfinitive(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs);
// UDA, SPI, TOMBI: 3 to 5 letters that only the spelling dictionary's
// expansion knows: no headword of it (CARIE, MEMO), and no infinitive with
// -SI of a verb the lexicon knows (PORSI).
bool IsShortWordOnlyTheExpansionKnows(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs);
// The guesses below apply to words nobody has read: a reading decides.
// TANT, BRAV: an elided stem the lexicon lists as a lemma (from TANT'E,
// BRAV'UOMO), ending in a consonant no Italian truncation leaves (L, N, R
// do: BUON, GRAN, AMOR), that a vowel turns into a word, and that no
// dictionary, thesaurus or frequency list knows.
bool IsElidedStem(std::string_view word, const WordEvidence& evidence);
// A dictionary that lists combining forms alone gives IDEO, PEDO, SVI:
// a word of 3 to 5 letters only the spelling dictionaries know that begins
// at least PrefixWordCount longer words.
inline constexpr int PrefixWordCount = 20;
bool IsPrefixAlone(std::string_view word, const WordEvidence& evidence);
// VESTALINI, TROTTASCE: a form only the spelling dictionary's expansion
// knows, that no lemma vouches for: not a well attested one, nor a headword
// with a noun's plural (ETTAGONI, SOLENOIDI stay), nor a verb of the lexicon
// with -SI (LAVARSI). Its headwords stay: the fill needs their short words,
// and they are read one by one instead.
bool IsOnlyTheExpansions(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs);
// RATTRAPPISTE, RINCRESCESTE: the second person plural of the remote past,
// which is also that of the imperfect subjunctive, of a verb off the
// frequency list, and no other kind of word.
bool IsRareSecondPlural(std::string_view word, const WordEvidence& evidence);
// AIA, BIRO, ULNA: a noun or adjective lemma of 3 to 5 letters, of the
// lexicon or a headword of the spelling dictionary with a noun's plural.
bool IsShortLemma(std::string_view word, const WordEvidence& evidence);
// OBBEDIRLO, RICAVARCI: a verb form with pronouns attached that is no noun
// or adjective and no phrase of our list. A dictionary may list it; it is
// still no common word.
bool IsFormWithPronoun(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs);
// A verb this high on the frequency list is one every solver uses.
inline constexpr int CommonVerbRank = 2000;
// FARLO, DIRMI: an infinitive with one pronoun of a verb that high, the
// word itself on the frequency list and in a dictionary: a common word.
bool IsCommonVerbWithPronoun(const WordEvidence& evidence);
// A plural or feminine of a noun or adjective lemma that a dictionary or the
// thesaurus gives, that the lexicon calls a noun or adjective form and the
// spelling dictionary accepts (CASE, MELE, ROSSE).
bool IsFormOfACommonLemma(const WordEvidence& evidence);
// In a list of words a solver knows, a thesaurus headword, a frequent word a
// dictionary confirms, a phrase of our list, a short lemma, or a form of a
// common lemma.
bool IsCommonWord(std::string_view word, const WordEvidence& evidence);
// Only a conditional, an imperfect subjunctive or a rare person of the
// remote past, and no other kind of word.
bool IsRareFiniteForm(const WordEvidence& evidence);
// A verb form and no other kind of word, by the lexicon or by the endings
// of a dictionary word no lexicon lists.
bool IsOnlyAVerbForm(const WordEvidence& evidence);
// What a setter would not print although a dictionary lists it, unless the
// frequency list has the word: the remote past's first singular (COARTAI,
// MANOMETTEI) of a verb off the frequency list, a future or conditional
// (ACCOVONERANNO) of a verb neither the frequency list nor the thesaurus
// knows.
bool IsUnprintableVerbForm(const WordEvidence& evidence);
// A form a dictionary accepts that is a noun, adjective or verb form (with
// no pronoun attached), an infinitive with -SI, or does not end as an
// attached pronoun would.
bool IsOrdinaryForm(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs);
// A region, a province or its capital, a country, a capital of the world, a
// famous place or person, a first name a dictionary confirms, a name a
// dictionary writes with a capital that the encyclopedia's list knows; a
// municipality only when it is high on that list.
bool IsWellKnownName(const WordEvidence& evidence);

// A word read O, N or V is tier 3; one read G or A that the rules would
// put there is tier 2.
VocabTier TierOf(std::string_view word, const WordEvidence& evidence, const VerbBases& verbs);

}  // namespace crossword
