#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "word_forms.h"

namespace crossword::definitions {

// The conventions of Italian crosswords for words no dictionary defines.
// Every rule takes a grid word (upper case A-Z) and gives its definitions,
// UTF-8, best first; empty when the rule does not apply.

// "Sigla di Torino" for TO.
std::vector<std::string> ProvinceSigla(std::string_view word);
// "Consiglio di amministrazione" for CDA: acronyms every setter uses.
std::vector<std::string> Acronym(std::string_view word);
// "Simbolo del sodio" for NA (two-letter symbols).
std::vector<std::string> ChemicalSymbol(std::string_view word);
// "Nota musicale", and where it sits in the scale, for DO RE MI FA SOL LA SI.
std::vector<std::string> MusicalNote(std::string_view word);
// Articles, pronouns, prepositions and the other little words of the
// language: "Articolo maschile" for IL and LO.
std::vector<std::string> GrammarWord(std::string_view word);

// "del tetto", "della casa", "dell'albero", "dello zaino": the preposition
// di with the article a singular noun of that gender takes.
std::string OfTheNoun(std::string_view noun, char gender);

// The rules that need the inflection data: common nouns whose letters hold
// the pair, and infinitives. Built once from a WordForms, whose lemmas are
// tried from the most frequent.
class WordPlayIndex {
 public:
  explicit WordPlayIndex(const WordForms& forms);

  // "Gli estremi del tetto" for TO: first and last letter of a noun of 4
  // or more letters.
  std::vector<std::string> Ends(std::string_view pair) const;
  // "Il centro della casa" for AS: the two middle letters of a noun of
  // even length, 4 or more.
  std::vector<std::string> Middle(std::string_view pair) const;
  // "Le vocali del mare" for AE: the vowels of a noun in order, a noun
  // with at least two consonants.
  std::vector<std::string> Vowels(std::string_view pair) const;
  // "Le consonanti dell'arte" for RT: the consonants of a noun in order,
  // a noun with at least two vowels.
  std::vector<std::string> Consonants(std::string_view pair) const;
  // "Fare, in breve" for FAR: the word and a final E make an infinitive.
  std::vector<std::string> TruncatedInfinitive(std::string_view word) const;
  // "Fiore, in breve" for FIOR, "Uccello, in breve" for UCCEL: a noun or
  // adjective cut after its L, R, N or M, as verse and proverbs cut them.
  std::vector<std::string> TruncatedWord(std::string_view word) const;
  // "L'inizio dell'apertura" for APE, "La fine della stagione" for IONE:
  // three or four letters that open or close a frequent noun of six or
  // more; "Le dispari del tetto" for TTO, "Le pari dell'albero" for LEO:
  // the letters in odd or even places of a noun of six or more; "Si trova
  // nella cassaforte" for ASS: letters inside a noun, away from its ends.
  std::vector<std::string> StartOrEnd(std::string_view word) const;
  // "Comune in provincia di Novara" for ARONA; "Capoluogo di provincia"
  // where the comune gives the province its name.
  std::vector<std::string> Place(std::string_view word) const;
  // "Nome maschile" for DARIO, "Nome di persona" for the others (a final
  // A is no sure woman's name: Andrea, Luca).
  std::vector<std::string> FirstName(std::string_view word) const;

 private:
  using PairTable = std::unordered_map<std::string, std::vector<std::string>>;
  static std::vector<std::string> Phrases(const PairTable& table, std::string_view pair, const char* before);

  PairTable ends_;
  PairTable middle_;
  PairTable vowels_;
  PairTable consonants_;
  std::unordered_map<std::string, std::string> infinitives_;
  std::unordered_map<std::string, std::string> truncated_;
  std::unordered_map<std::string, std::string> starts_;
  std::unordered_map<std::string, std::string> finishes_;
  std::unordered_map<std::string, std::string> odd_;
  std::unordered_map<std::string, std::string> even_;
  std::unordered_map<std::string, std::string> inside_;
  const WordForms& forms_;
};

// The name of the province of a sigla with the preposition di and its
// article: "di Novara", "dell'Aquila", "della Spezia"; empty when unknown.
std::string OfTheProvince(std::string_view sigla);

}  // namespace crossword::definitions
