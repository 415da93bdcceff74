/*
 * Checks the rules that propose Italian definitions for a word. Some are plain functions that need
 * only the word; the others are methods of WordPlayIndex, which searches the nouns, verbs, places
 * and names of a WordForms list, here read from a short text. Both kinds are tested from tables
 * that pair a word with the exact list expected, where an empty list means that the rule has
 * nothing to say.
 */
#include "model/definitions/conventions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace crossword::definitions {
namespace {

using Texts = std::vector<std::string>;

struct RuleCase {
  const char* name;
  // A plain function pointer, so rules of the same signature share one table and one loop.
  std::vector<std::string> (*rule)(std::string_view);
  const char* word;
  Texts expected;
};

TEST(ConventionsTest, EachRuleDefinesTheWordsItKnowsAndNoOther) {
  const RuleCase cases[] = {
      {"sigla", &ProvinceSigla, "TO", {"Sigla di Torino"}},
      {"sigla with elided article", &ProvinceSigla, "AQ", {"Sigla dell'Aquila"}},
      {"sigla with feminine article", &ProvinceSigla, "SP", {"Sigla della Spezia"}},
      {"sigla of a three-letter word", &ProvinceSigla, "TOR", {}},
      {"no such sigla", &ProvinceSigla, "XX", {}},
      {"symbol", &ChemicalSymbol, "NA", {"Simbolo del sodio"}},
      {"symbol before a vowel", &ChemicalSymbol, "AU", {"Simbolo dell'oro"}},
      {"symbol before z", &ChemicalSymbol, "ZN", {"Simbolo dello zinco"}},
      {"symbol before s and a consonant", &ChemicalSymbol, "SN", {"Simbolo dello stagno"}},
      {"no such symbol", &ChemicalSymbol, "QQ", {}},
      {"acronym", &Acronym, "CDA", {"Consiglio di amministrazione"}},
      {"acronym with an accent", &Acronym, "IRPEG", {"Vecchia imposta sulle società"}},
      {"no such acronym", &Acronym, "CDB", {}},
      {"first note", &MusicalNote, "DO", {"Nota musicale", "La prima nota"}},
      {"inner note", &MusicalNote, "MI", {"Nota musicale", "Nota tra il re e il fa"}},
      {"three-letter note", &MusicalNote, "SOL", {"Nota musicale", "Nota tra il fa e il la"}},
      {"last note", &MusicalNote, "SI", {"Nota musicale", "Nota che segue il la"}},
      {"no note", &MusicalNote, "MA", {}},
      {"article il", &GrammarWord, "IL", {"Articolo maschile", "Articolo determinativo"}},
      {"article lo", &GrammarWord, "LO", {"Articolo maschile", "Pronome maschile", "Articolo davanti a zaino"}},
      {"pronoun", &GrammarWord, "IO", {"Pronome di prima persona", "Il proprio sé"}},
      {"preposition", &GrammarWord, "DI", {"Preposizione semplice"}},
      {"no little word", &GrammarWord, "TETTO", {}},
  };
  for (const RuleCase& test : cases) {
    // Compares whole lists, so a definition too many or in another order fails as well as a
    // missing one.
    EXPECT_EQ(test.rule(test.word), test.expected) << test.name;
  }
}

// The cases cover the choice of article: l' before a vowel or h, lo before z, gn, ps or s with a
// consonant, otherwise il or la. Sale has s before a vowel and takes "del"; èra begins with an
// accented letter, which is two bytes in UTF-8.
TEST(ConventionsTest, OfTheNounPicksTheArticleByGenderAndFirstLetters) {
  struct Case {
    const char* noun;
    char gender;
    const char* expected;
  } cases[] = {
      {"tetto", 'M', "del tetto"},     {"casa", 'F', "della casa"},     {"albero", 'M', "dell'albero"},
      {"ala", 'F', "dell'ala"},        {"zaino", 'M', "dello zaino"},   {"scoglio", 'M', "dello scoglio"},
      {"sale", 'M', "del sale"},       {"gnomo", 'M', "dello gnomo"},   {"psicologo", 'M', "dello psicologo"},
      {"stella", 'F', "della stella"}, {"hotel", 'M', "dell'hotel"},    {"èra", 'F', "dell'èra"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(OfTheNoun(test.noun, test.gender), test.expected) << test.noun;
  }
}

// A small inflection file: ranks make tetto the first noun tried.
WordForms SmallForms() {
  // In a form such as 3:e the number tells how many letters of the word are kept before the
  // ending: casa gives cas + e, case. With 0 the whole form is written out, as in 0:tetti. The
  // number after a noun's gender is its rank; mare with 4 is expected before arte with 0, so 0 is
  // not the best rank.
  std::istringstream text(
      "# prova\n"
      "N tetto M 5 0:tetti\n"
      "N tonno M 9 0:tonni\n"
      "N casa F 3 3:e\n"
      "N mare M 4 3:i\n"
      "N arte F 0 3:i\n"
      "N albero M 0 5:i\n"
      "N ala F 7 2:i\n"
      "V fare 2 1:accio -\n"
      "V dire 0 1:ico -\n"
      "V ire 0 -\n"
      "A fedele 0 5:i 6: 5:i\n"
      "N uccello M 0 6:i\n"
      "C Arona NO\n"
      "C Novara NO\n"
      "C Vattelapesca XX\n"
      "P Alessandra\n"
      "P Dario\n"
      "P Noemi\n");
  return WordForms::Read(text);
}

struct PlayCase {
  const char* name;
  // A pointer to a const member function, which needs an index object to be called on.
  std::vector<std::string> (WordPlayIndex::*rule)(std::string_view) const;
  const char* word;
  Texts expected;
};

TEST(ConventionsTest, WordPlaysFindCommonNounsMostFrequentFirst) {
  const WordForms forms = SmallForms();
  // Built from `forms`, which is declared first and therefore outlives it.
  const WordPlayIndex play(forms);
  // Worked on the nouns above: TO is the first and last letter of tetto and tonno, AS the middle
  // of c-as-a, RT what is left of arte without its vowels. Albero gives ABR from letters 1, 3 and
  // 5, and LEO from 2, 4 and 6. The ala in the list has the vowels AA too, but a single consonant,
  // so only casa is expected. Arona carries the sigla NO and is placed in the province of Novara,
  // while Novara itself is the capital.
  const PlayCase cases[] = {
      {"ends, two nouns", &WordPlayIndex::Ends, "TO", {"Gli estremi del tetto", "Gli estremi del tonno"}},
      {"ends, feminine", &WordPlayIndex::Ends, "CA", {"Gli estremi della casa"}},
      {"ends, none", &WordPlayIndex::Ends, "QZ", {}},
      {"middle", &WordPlayIndex::Middle, "AS", {"Il centro della casa"}},
      {"middle of an odd noun is none", &WordPlayIndex::Middle, "LB", {}},
      {"middle of a six-letter noun", &WordPlayIndex::Middle, "BE", {"Il centro dell'albero"}},
      {"vowels", &WordPlayIndex::Vowels, "AE", {"Le vocali del mare", "Le vocali dell'arte"}},
      {"vowels need two consonants", &WordPlayIndex::Vowels, "AA", {"Le vocali della casa"}},
      {"consonants", &WordPlayIndex::Consonants, "RT", {"Le consonanti dell'arte"}},
      {"consonants of a noun with two vowels", &WordPlayIndex::Consonants, "MR", {"Le consonanti del mare"}},
      {"consonants of a noun with one vowel are none", &WordPlayIndex::Consonants, "L", {}},
      {"truncated infinitive", &WordPlayIndex::TruncatedInfinitive, "FAR", {"Fare, in breve"}},
      {"another", &WordPlayIndex::TruncatedInfinitive, "DIR", {"Dire, in breve"}},
      {"a three-letter verb is not cut", &WordPlayIndex::TruncatedInfinitive, "IR", {}},
      {"a noun is no infinitive", &WordPlayIndex::TruncatedInfinitive, "CAS", {}},
      {"truncated after L", &WordPlayIndex::TruncatedWord, "FEDEL", {"Fedele, in breve"}},
      {"truncated after a double L", &WordPlayIndex::TruncatedWord, "UCCEL", {"Uccello, in breve"}},
      {"no truncation after T", &WordPlayIndex::TruncatedWord, "TETT", {}},
      {"comune", &WordPlayIndex::Place, "ARONA", {"Comune in provincia di Novara"}},
      {"capital", &WordPlayIndex::Place, "NOVARA", {"Capoluogo di provincia"}},
      {"comune of an unknown sigla", &WordPlayIndex::Place, "VATTELAPESCA", {}},
      {"a final A tells no gender", &WordPlayIndex::FirstName, "ALESSANDRA", {"Nome di persona"}},
      {"man's name", &WordPlayIndex::FirstName, "DARIO", {"Nome maschile"}},
      {"other name", &WordPlayIndex::FirstName, "NOEMI", {"Nome di persona"}},
      {"start of a noun", &WordPlayIndex::StartOrEnd, "ALB", {"L'inizio dell'albero"}},
      {"end and odd letters", &WordPlayIndex::StartOrEnd, "CELLO", {}},
      {"odd letters", &WordPlayIndex::StartOrEnd, "ABR", {"Le dispari dell'albero"}},
      {"even letters", &WordPlayIndex::StartOrEnd, "LEO", {"Le pari dell'albero"}},
      {"end of a noun", &WordPlayIndex::StartOrEnd, "ERO", {"La fine dell'albero"}},
      {"inside a noun", &WordPlayIndex::StartOrEnd, "CCE", {"Si trova nell'uccello"}},
      {"inside a short noun", &WordPlayIndex::StartOrEnd, "ETT", {"Si trova nel tetto"}},
      {"inside, not at the end", &WordPlayIndex::StartOrEnd, "TTO", {}},
  };
  for (const PlayCase& test : cases) {
    // The parentheses around play.*test.rule are required, because a call binds more tightly than
    // the .* operator.
    EXPECT_EQ((play.*test.rule)(test.word), test.expected) << test.name;
  }
}

}  // namespace
}  // namespace crossword::definitions
