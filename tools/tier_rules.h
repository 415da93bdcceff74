#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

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

  // A verb form with two pronouns attached (ADAGIATAMICI, MEDITATELECI,
  // PILOTATOGLIELE, BUTTARGLIELO), whether or not its verb is known.
  bool IsTwoPronounForm(std::string_view word) const;
  // A verb form with one or more pronouns attached (PILOTARGLI, MOSSOCI),
  // except an infinitive with -SI, which counts as an ordinary form.
  bool HasPronounAttached(std::string_view word) const;
  // Whether the word ends as a pronoun would (-LO, -MI, -GLI ...): every
  // form with a pronoun attached does, so a word that does not is plain.
  static bool EndsLikePronoun(std::string_view word);
  // LAVARSI, PORSI: an infinitive with -SI.
  bool IsInfinitiveWithSi(std::string_view word) const;

 private:
  bool IsBase(std::string_view stem) const;
  std::unordered_set<std::string> truncatedInfinitives_;
  std::unordered_set<std::string> bases_;
  std::unordered_set<std::string> imperatives_;
};

}  // namespace crossword
