// What each reader of a source tells of the words it finds.
#include "tools/source_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace crossword {
namespace {

using Told = std::vector<std::pair<std::string, Fact>>;

// Mood, tense and person can all decide. The imperfect subjunctive is rare where the present one
// is plain, and within the remote past S1 and P3 are rare while S3 and P2 are plain.
TEST(SourceReadersTest, VerbFormsAreToldApartByTheirPlaceInTheLexicon) {
  const struct {
    const char* path;
    Fact fact;
  } cases[] = {
      {"inf/pres", Fact::Infinitive},         {"cond/pres/S3", Fact::RareFiniteForm},
      {"sub/impf/P1", Fact::RareFiniteForm},  {"ind/past/S1", Fact::RareFiniteForm},
      {"ind/past/P3", Fact::RareFiniteForm},  {"ind/past/S3", Fact::PlainVerbForm},
      {"ind/past/P2", Fact::PlainVerbForm},   {"ind/impf/P2", Fact::PlainVerbForm},
      {"sub/pres/S1", Fact::PlainVerbForm},   {"ger/pres", Fact::PlainVerbForm},
      {"part/past/S", Fact::PlainVerbForm},   {"ind/fut/P1", Fact::PlainVerbForm},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VerbFormFact(c.path), c.fact) << c.path;
  }
}

TEST(SourceReadersTest, TheVerbLexiconTellsEachFormWithItsKind) {
  Told told;
  VerbBases bases;
  ASSERT_TRUE(ReadJsonVerbs(
      R"({"cantare":{"cond":{"pres":{"S1":"canterei"}},"ind":{"past":{"S3":"cantò","S1":"cantai"}},)"
      R"("inf":{"pres":"cantare"},"ger":{"pres":"cantando"}}})",
      [&](std::string_view word, Fact fact) { told.emplace_back(word, fact); }, bases));
  // The order is part of the check. The verb's key comes first, then the forms by sorted key
  // (cond, ger, ind, inf, and S1 before S3), not as the text lists them. So cantare is told twice,
  // and cantai twice as well, once for each of its two facts.
  EXPECT_EQ(told, (Told{{"cantare", Fact::Infinitive},
                        {"canterei", Fact::RareFiniteForm},
                        {"cantando", Fact::PlainVerbForm},
                        {"cantai", Fact::RareFiniteForm},
                        {"cantai", Fact::RemotePastFirstPerson},
                        {"cantò", Fact::PlainVerbForm},
                        {"cantare", Fact::Infinitive}}));
  // The facts carry the lexicon's lower case, but the bases are asked in capitals, so the reader
  // has to convert what it stores there. CANTANDOLO is recognised as the gerund CANTANDO + LO.
  EXPECT_TRUE(bases.IsTruncatedInfinitive("CANTAR"));
  EXPECT_TRUE(bases.HasPronounAttached("CANTANDOLO"));
}

TEST(SourceReadersTest, NounsGiveTheirLemmaAndForms) {
  Told told;
  ASSERT_TRUE(ReadJsonInflections(R"({"mela":{"G":"F","P":"mele"}})",
                                  [&](std::string_view word, Fact fact) { told.emplace_back(word, fact); }));
  // String values are told as forms whatever their key, so the gender letter F comes out as a word
  // too.
  EXPECT_EQ(told, (Told{{"mela", Fact::NounOrAdjectiveLemma},
                        {"mela", Fact::NounOrAdjective},
                        {"F", Fact::NounOrAdjective},
                        {"mele", Fact::NounOrAdjective}}));
  // Valid JSON whose top level is an array and not an object is refused.
  EXPECT_FALSE(ReadJsonInflections("[1]", [](std::string_view, Fact) {}));
}

// Municipalities are told first, then provinces, then regions, whatever their order in the text,
// and double-quoted municipalities come before single-quoted ones. Provinces lose their spaces
// (LaSpezia), while municipalities keep them and add their first word (Cividate). Names joined by
// a hyphen or by "e" also give both halves, as Pesaro and Urbino.
TEST(SourceReadersTest, PlaceNamesCarryTheirClassAndCompoundNamesBecomeOneWord) {
  Told told;
  ReadPlaceNames(
      "Region[\"VENETO\"] = \"Veneto\"; Region[\"ER\"] = \"Emilia-Romagna\";\n"
      "case Province.SP: return 'La Spezia'; case Province.PU: return 'Pesaro e Urbino';\n"
      "return 'Forlì-Cesena';\n"
      "{ name: 'Vottignasco' }, { name: \"Albiano d'Ivrea\" }, { name: 'Cividate al Piano' }",
      [&](std::string_view word, Fact fact) { told.emplace_back(word, fact); });
  // Names the vocabulary cannot hold (an apostrophe) are dropped later, by
  // the normaliser.
  EXPECT_EQ(told, (Told{{"Albiano d'Ivrea", Fact::Municipality},
                        {"Albiano", Fact::Municipality},
                        {"Vottignasco", Fact::Municipality},
                        {"Cividate al Piano", Fact::Municipality},
                        {"Cividate", Fact::Municipality},
                        {"LaSpezia", Fact::Province},
                        {"PesaroeUrbino", Fact::Province},
                        {"Pesaro", Fact::Province},
                        {"Urbino", Fact::Province},
                        {"Forlì-Cesena", Fact::Province},
                        {"Forlì", Fact::Province},
                        {"Cesena", Fact::Province},
                        {"Veneto", Fact::Region},
                        {"Emilia-Romagna", Fact::Region},
                        {"Emilia", Fact::Region},
                        {"Romagna", Fact::Region}}))
      << told.size();
}

// The word ends at the slash or the tab, and the letters after the slash decide on NounStem. udire
// shares T, q and r with ulna and is no stem, so none of these three is the deciding letter. The
// count on the first line is told like a headword.
TEST(SourceReadersTest, HeadwordsAreToldAndThoseWithANounsPluralAreNounStems) {
  Told told;
  ReadHeadwords("6\nulna/QTUqrs\nbiro\nudire/CTXqrI\nbello/oYW\ncane/S\tpo:n\n",
                [&](std::string_view word, Fact fact) { told.emplace_back(word, fact); });
  EXPECT_EQ(told, (Told{{"6", Fact::Headword},
                        {"ulna", Fact::Headword},
                        {"ulna", Fact::NounStem},
                        {"biro", Fact::Headword},
                        {"udire", Fact::Headword},
                        {"bello", Fact::Headword},
                        {"cane", Fact::Headword},
                        {"cane", Fact::NounStem}}));
}

TEST(SourceReadersTest, AModelPlacesTheSlotsWhoseCellsAllHoldLetters) {
  const TemplateModel model{{
      "MARE*..",
      "O...*AB",
      "RAMO*..",
      "A**....",
  }};
  // Rows come before columns; MORA is read down the first column. AB fills both its cells and is
  // still left out, being a run of only two.
  EXPECT_EQ(PlacedWords(model), (std::vector<std::string>{"MARE", "RAMO", "MORA"}));
}

}  // namespace
}  // namespace crossword
