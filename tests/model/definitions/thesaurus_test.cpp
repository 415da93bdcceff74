/*
 * Checks that a thesaurus made of an index and a data text is read into headwords, senses, glosses
 * and synonyms, and that damaged input is either refused as a whole or loses just the bad entries.
 * Most tests feed FromText strings held in memory, with IndexFor computing the offsets; the last
 * one writes the same strings to disk and goes through Load.
 */
#include "model/definitions/thesaurus.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"

namespace crossword::definitions {
namespace {

using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

const std::string Data =
    "UTF-8\n"
    "abbaglio|2\n"
    "(s.m. Svista)|cantonata|errore|sbaglio\n"
    "(s.m.)|illusione|falsa speranza\n"
    "città|1\n"
    "(s.f.)|metropoli|centro\n";

// The index a thesaurus ships, offsets counted in bytes of Data.
std::string IndexFor(const std::string& data) {
  // The search counts bytes, as the index does, and includes the bar so that it lands on the
  // headword line. For Data the first offset is 6, the length of "UTF-8\n".
  return "UTF-8\n2\nabbaglio|" + std::to_string(data.find("abbaglio|")) + "\ncittà|" +
         std::to_string(data.find("città|")) + "\n";
}

// Lookup takes unaccented capitals, yet the entry keeps the headword as the file spells it: CITTA
// returns "città". A sense without a gloss has an empty string there, and an unknown word gives an
// empty list.
TEST(ThesaurusTest, FindsAHeadwordByItsGridSpellingWithSensesInOrder) {
  const auto thesaurus = Thesaurus::FromText(IndexFor(Data), Data);
  ASSERT_TRUE(thesaurus.has_value());
  const auto entries = thesaurus->Lookup("ABBAGLIO");
  ASSERT_EQ(entries.size(), 1u);
  ASSERT_EQ(entries[0].senses.size(), 2u);
  EXPECT_EQ(entries[0].senses[0].partOfSpeech, "s.m.");
  EXPECT_EQ(entries[0].senses[0].gloss, "Svista");
  EXPECT_EQ(entries[0].senses[0].synonyms, (std::vector<std::string>{"cantonata", "errore", "sbaglio"}));
  EXPECT_EQ(entries[0].senses[1].gloss, "");
  EXPECT_EQ(entries[0].senses[1].synonyms, (std::vector<std::string>{"illusione", "falsa speranza"}));

  const auto city = thesaurus->Lookup("CITTA");
  ASSERT_EQ(city.size(), 1u);
  EXPECT_EQ(city[0].headword, "città");
  EXPECT_EQ(city[0].senses[0].partOfSpeech, "s.f.");
  EXPECT_TRUE(thesaurus->Lookup("CANE").empty());
}

TEST(ThesaurusTest, DamagedFilesGiveNoThesaurusOrDropOnlyTheBadLines) {
  // Offset 6 is the right one for abbaglio, so the encoding line alone causes the refusal. In the
  // third check the sole entry lies past the end, which leaves nothing to look up.
  EXPECT_FALSE(Thesaurus::FromText("ISO8859-1\n1\nabbaglio|6\n", Data).has_value()) << "other encoding";
  EXPECT_FALSE(Thesaurus::FromText(IndexFor(Data), "ISO8859-1\n").has_value()) << "other encoding of data";
  EXPECT_FALSE(Thesaurus::FromText("UTF-8\n1\nabbaglio|999999\n", Data).has_value()) << "offset past the end";
  EXPECT_FALSE(Thesaurus::FromText("", "").has_value()) << "empty";
  // An index line pointing into the middle of a sense gives no entry, a
  // sense count beyond the file's end gives the senses there are.
  const std::string cut = "UTF-8\nmare|5\n(s.m.)|oceano\n";
  const auto thesaurus =
      Thesaurus::FromText("UTF-8\n2\nmare|6\noceano|" + std::to_string(cut.find("oceano")) + "\n", cut);
  // One usable entry is enough for a thesaurus: mare at byte 6 is good although it claims five
  // senses and has one, while oceano is just a synonym inside that sense line.
  ASSERT_TRUE(thesaurus.has_value());
  ASSERT_EQ(thesaurus->Lookup("MARE").size(), 1u);
  EXPECT_EQ(thesaurus->Lookup("MARE")[0].senses.size(), 1u);
  EXPECT_TRUE(thesaurus->Lookup("OCEANO").empty());
}

TEST(ThesaurusTest, LoadsTheTwoFilesFromDiskAndRefusesMissingOnes) {
  TempDir dir;
  WriteBytes(dir / "th.idx", IndexFor(Data));
  WriteBytes(dir / "th.dat", Data);
  const auto thesaurus = Thesaurus::Load(dir / "th.idx", dir / "th.dat");
  ASSERT_TRUE(thesaurus.has_value());
  EXPECT_EQ(thesaurus->HeadwordCount(), 2u);
  // Both files are needed; an index without its data gives no thesaurus.
  EXPECT_FALSE(Thesaurus::Load(dir / "th.idx", dir / "manca.dat").has_value());
}

}  // namespace
}  // namespace crossword::definitions
