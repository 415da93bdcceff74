// Checks over the LESSICO.DAT and LESSICO.LIV the build made from the real
// word lists: what a solver would never know stays out of the upper tiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "fake_message_port.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_block.h"
#include "model/vocabulary/word_scores.h"
#include "tools/reading_list.h"
#include "tools/source_readers.h"

namespace crossword {
namespace {

class BuiltVocabularyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.VocabFile = BUILT_VOCABULARY;
    if (!std::filesystem::exists(program.VocabFile)) {
      GTEST_SKIP() << "no built vocabulary at " << BUILT_VOCABULARY;
    }
    LoadVocabIndex(program);
  }

  // Tier and score of a word of the built vocabulary; -1 both when absent.
  struct Found {
    int tier = -1;
    int score = -1;
  };
  Found Find(const std::string& word) {
    const int n = static_cast<int>(word.size());
    const VocabBlock block(program, n);
    for (int i = 1; i <= block.Count(); ++i) {
      if (block.Word(i) == word) {
        int tier = 0;
        while (i > program.VocabTierEnds[n][tier]) {
          ++tier;
        }
        return Found{tier, WordScore(program.VocabScores, n, i - 1)};
      }
    }
    return Found{};
  }

  testing::FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
};

TEST_F(BuiltVocabularyTest, TheSideFileSplitsEveryLengthIntoFourTiers) {
  long long common = 0, inflections = 0, proper = 0;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const auto& ends = program.VocabTierEnds[n];
    common += ends[0];
    inflections += ends[1] - ends[0];
    proper += ends[2] - ends[1];
    EXPECT_EQ(ends[3], program.VocabCount[n]) << n;
  }
  EXPECT_GT(common, 50'000);
  EXPECT_GT(inflections, 100'000);
  EXPECT_GT(proper, 1'000);
}

TEST_F(BuiltVocabularyTest, NoRomanNumeralNoVowellessTokenNoTwoPronounFormAboveRare) {
  // Written apart from the builder's own rules, as plain patterns. Sigle
  // (DVD, CNR) sit in tier 2, so only tiers 1 and P are held to vowels; a
  // participle followed by SI or CI may be an adjective (ANATOMICI), and so
  // may an infinitive followed by CI (ANTARTICI, EPIDERMICI): those are held
  // only to the other pairs.
  const std::regex roman("M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})");
  const std::regex noVowel("[^AEIOU]+");
  const std::regex twoPronouns(
      "[A-Z]{2,}(AR|ER|IR|OR|ANDO|ENDO)"
      "((GLIE|ME|TE|CE|VE|SE)(LO|LA|LI|LE|NE)|(MI|TI|CI|VI|GLI)SI)|"
      "[A-Z]{2,}(AT[OAIE]|UT[OAIE]|IT[OAIE])(GLIE|ME|TE|CE|VE|SE)(LO|LA|LI|LE|NE)");
  int checked = 0;
  std::string offenders;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const VocabBlock block(program, n);
    const auto& ends = program.VocabTierEnds[n];
    const int upper = std::min(ends[static_cast<int>(VocabTier::Proper)], block.Count());
    for (int i = 1; i <= upper; ++i) {
      const std::string word(block.Word(i));
      const bool sigleTier = i > ends[static_cast<int>(VocabTier::Common)] &&
                             i <= ends[static_cast<int>(VocabTier::Inflection)];
      ++checked;
      if ((std::regex_match(word, roman) || std::regex_match(word, noVowel)) && !sigleTier) {
        offenders += " " + word;
      }
      if (std::regex_match(word, twoPronouns)) {
        offenders += " " + word;
      }
    }
  }
  EXPECT_GT(checked, 100'000);
  EXPECT_EQ(offenders, "");
}

TEST_F(BuiltVocabularyTest, KnownRareFormsStayRareAndCommonWordsAreCommon) {
  const auto tierOf = [&](const std::string& word) { return Find(word).tier; };

  for (const char* rare : {"ADAGIATAMICI", "MEDITATELECI", "PILOTATOGLIELE", "PILOTARGLI", "RAVVIANDOTI",
                           "CCCLIII", "CCLI", "MCCL", "CCCLVII"}) {
    EXPECT_EQ(tierOf(rare), 3) << rare;
  }
  for (const char* common : {"CASA", "MELA", "MOLA", "AMICO", "ACQUA"}) {
    EXPECT_EQ(tierOf(common), 0) << common;
  }
  for (const char* place : {"MILANO", "LASPEZIA", "LAQUILA", "TOTTI", "FRANCIA"}) {
    EXPECT_EQ(tierOf(place), 2) << place;
  }
  EXPECT_EQ(tierOf("VOTTIGNASCO"), 3);  // a small municipality
  EXPECT_EQ(tierOf("ROMA"), 0);         // placed by a grid model: seen at every level
}

TEST_F(BuiltVocabularyTest, EveryWordHasAScoreAndTheTiersScoreInTheirOrder) {
  std::array<long long, VocabTierCount> sums{};
  std::array<long long, VocabTierCount> counts{};
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    ASSERT_EQ(static_cast<int>(program.VocabScores[n].size()), program.VocabCount[n]) << n;
    int tier = 0;
    for (int i = 1; i <= program.VocabCount[n]; ++i) {
      while (i > program.VocabTierEnds[n][tier]) {
        ++tier;
      }
      sums[tier] += WordScore(program.VocabScores, n, i - 1);
      ++counts[tier];
    }
  }
  const auto average = [&](VocabTier tier) {
    const int t = static_cast<int>(tier);
    return static_cast<double>(sums[t]) / static_cast<double>(counts[t]);
  };
  EXPECT_GT(average(VocabTier::Common), average(VocabTier::Inflection));
  EXPECT_GT(average(VocabTier::Proper), average(VocabTier::Inflection));
  EXPECT_GT(average(VocabTier::Inflection), average(VocabTier::Rare));

  const auto scoreOf = [&](const std::string& word) {
    const int n = static_cast<int>(word.size());
    const VocabBlock block(program, n);
    for (int i = 1; i <= block.Count(); ++i) {
      if (block.Word(i) == word) {
        return WordScore(program.VocabScores, n, i - 1);
      }
    }
    return -1;
  };
  // Everyday words above their rare relatives, names by class.
  for (const char* everyday : {"CASA", "ACQUA", "AMICO", "PERSONA"}) {
    EXPECT_GE(scoreOf(everyday), 90) << everyday;
  }
  EXPECT_GT(scoreOf("MELA"), scoreOf("MELE"));
  EXPECT_GT(scoreOf("CANTARE"), scoreOf("CANTEREMMO"));
  EXPECT_GT(scoreOf("PIEMONTE"), scoreOf("VOTTIGNASCO"));
  for (const char* junk : {"PILOTATOGLIELE", "ADAGIATAMICI", "MCCL", "UDA", "ACUIR"}) {
    EXPECT_LE(scoreOf(junk), 10) << junk;
  }
}

// Words a setter judged in real fills: what they would not print under the
// floor the complete fill keeps to, real words known only to the spelling
// dictionary at or above it, forms with pronouns out of Comune.
TEST_F(BuiltVocabularyTest, WordsASetterJudgedFallOnTheRightSideOfTheFloor) {
  const auto find = [&](const std::string& word) { return Find(word); };
  constexpr int Floor = 30;
  for (const char* junk : {"SFIORONO", "ACCOVONERANNO", "COARTAI", "SPASTOI", "AGGREGAI", "NEFARIA", "SPAURA",
                           "PREINTERDI", "MANOMETTEI", "PARODIAI", "INACIDII", "INGHIAIAI", "GLIE"}) {
    const Found found = find(junk);
    EXPECT_GE(found.score, 1) << junk;
    EXPECT_LT(found.score, Floor) << junk;
  }
  for (const char* real : {"CLASSISTICHE", "SANARSI", "CASA", "FARLO", "ANDAI", "PARLAI"}) {
    EXPECT_GE(find(real).score, Floor) << real;
  }
  EXPECT_GT(find("CLASSISTICHE").score, find("SFIORONO").score);
  for (const char* withPronoun : {"OBBEDIRLO", "RICAVARCI", "INTERESSARTI"}) {
    EXPECT_EQ(find(withPronoun).tier, 1) << withPronoun;
  }
  for (const char* common : {"GLI", "FARLO", "CASE", "ROSSE"}) {
    EXPECT_EQ(find(common).tier, 0) << common;
  }
  EXPECT_EQ(find("GLIE").tier, 3);
}

// What readers of real fills found in them, by the rule that let it in.
TEST_F(BuiltVocabularyTest, WordsNoMagazinePrintsAreLeftToCompleto) {
  const char* const words[] = {
      "FOTTEI", "CASSO",                                     // vulgar
      "SVI", "IDEO", "ESPI", "ALLEI", "PEDO",                // junk and prefixes
      "TANT", "BRAV",                                        // elided stems
      "SESSARE", "TROTTASCE", "VESTALINI", "TORON", "TAIT",  // only the spelling dictionary's
      "OIDEO", "ISOIDE", "SIRIME", "BIVACCARSI",
      "FSF", "CIB", "BBS",                                   // sigle nobody knows
      "GERANIACEA", "URTICACEA", "ATRESIA", "TOSSIEMIA",     // rare terms and names
      "ADELMA", "ALOISIA", "SHIRT", "SOUTH",
  };
  for (const char* word : words) {
    const Found found = Find(word);
    EXPECT_TRUE(found.tier == -1 || found.tier == 3) << word << " is in tier " << found.tier + 1;
  }
  for (const char* word : {"RINCRESCESTE", "RATTRAPPISTE", "ASSIDERAVATE"}) {
    EXPECT_NE(Find(word).tier, 0) << word;
  }
}

// Every word of a published list of vulgar and offensive words that the
// vocabulary holds above tier 3 was read: a vulgar sense never reaches a
// fill unseen, and a clean one (SCOPARE, to sweep) keeps its place.
TEST_F(BuiltVocabularyTest, EveryWordOfAPublishedListOfVulgarWordsWasRead) {
  // A test-only package: a build from the source package has no copy.
  std::ifstream published(BADWORDS_LIST);
  if (!published) {
    GTEST_SKIP() << BADWORDS_LIST << " is missing: scripts/setup.sh fetches it";
  }
  const std::string text((std::istreambuf_iterator<char>(published)), std::istreambuf_iterator<char>());
  std::ifstream readingFile(READING_LIST);
  ASSERT_TRUE(readingFile) << READING_LIST;
  std::set<std::string> read;
  for (std::string line; std::getline(readingFile, line);) {
    ReadWord entry;
    if (ParseReadingLine(line, entry) == ReadLineKind::Entry) {
      read.insert(entry.word);
    }
  }
  const std::regex quoted("\"([a-z]+)\"");
  int held = 0;
  std::string unread;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
    std::string word = (*it)[1];
    std::transform(word.begin(), word.end(), word.begin(), [](char ch) { return static_cast<char>(ch - 'a' + 'A'); });
    const Found found = Find(word);
    if (found.tier >= 0 && found.tier < 3) {
      ++held;
      if (!read.contains(word)) {
        unread += " " + word;
      }
    }
  }
  EXPECT_GT(held, 20);  // the list was read: most of its words are Italian words we hold
  EXPECT_EQ(unread, "");
}

TEST_F(BuiltVocabularyTest, WithComuneAMaskedSearchListsOnlyCommonWords) {
  program.VocabularyLevel = VocabLevel::Common;
  const VocabSearchResult common = SearchVocabulary(program, 4, "M LA", nullptr);
  program.VocabularyLevel = VocabLevel::Complete;
  const VocabSearchResult all = SearchVocabulary(program, 4, "M LA", nullptr);
  ASSERT_GT(common.Count(), 0);
  EXPECT_LE(common.Count(), all.Count());
  for (int k = 1; k <= common.Count(); ++k) {
    EXPECT_EQ(all.Word(k), common.Word(k)) << k;  // tier 1 comes first in every listing
  }
}

TEST_F(BuiltVocabularyTest, EveryWordAGridModelPlacesIsSeenAtEveryLevel) {
  const TemplateFile models = ReadTemplateModels(GRID_MODELS);
  ASSERT_EQ(models.status, TemplateStatus::Ok);
  program.VocabularyLevel = VocabLevel::Common;
  int placed = 0;
  for (const TemplateModel& model : models.models) {
    for (const std::string& word : PlacedWords(model)) {
      ++placed;
      EXPECT_TRUE(MaskHasMatch(program, word)) << word;
    }
  }
  EXPECT_GE(placed, 2);  // MARE and ROMA at least
}

}  // namespace
}  // namespace crossword
