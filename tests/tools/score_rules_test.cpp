// One table per score rule, and the order the rules together must keep
// between kinds of words.
#include "tools/score_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/vocabulary/word_scores.h"

namespace crossword {
namespace {

using F = Fact;
using T = VocabTier;

WordEvidence With(const std::vector<Fact>& facts, int rank = 0, int encyclopediaRank = 0) {
  WordEvidence evidence;
  for (Fact fact : facts) {
    evidence.marks |= Mark(fact);
  }
  evidence.frequencyRank = rank;
  evidence.encyclopediaRank = encyclopediaRank;
  return evidence;
}

VerbBases Verbs() {
  VerbBases verbs;
  for (const char* infinitive : {"PORTARE", "ACUIRE", "CANTARE"}) {
    verbs.AddInfinitive(infinitive);
  }
  verbs.AddBase("PORTATO");
  verbs.AddImperative("PORTA");
  return verbs;
}

TEST(ScoreRulesTest, TheStrongestFactGivesTheBase) {
  const struct {
    std::vector<Fact> facts;
    int score;
  } cases[] = {
      {{}, 0},
      {{F::Expansion}, 30},
      {{F::Dictionary}, 55},
      {{F::Dictionary, F::Expansion}, 55},
      {{F::NounOrAdjective, F::NounOrAdjectiveLemma}, 66},
      {{F::RareFiniteForm}, 18},
      {{F::Municipality}, 12},
      {{F::Municipality, F::Province}, 78},
      {{F::Region}, 85},
      {{F::CapitalisedEntry, F::FirstName}, 42},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EvidenceScore(With(c.facts)), c.score) << c.facts.size();
  }
}

TEST(ScoreRulesTest, AHigherRankGivesMorePointsAndNoRankNone) {
  const struct {
    int rank;
    int frequency;
    int encyclopedia;
  } cases[] = {
      {0, 0, 0},       {1, 30, 20},     {1000, 30, 20},  {1001, 22, 14}, {3000, 22, 14},
      {7000, 15, 9},   {12000, 10, 9},  {15001, 6, 5},   {20000, 6, 5},  {20001, 0, 5},
      {50001, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrequencyBonus(c.rank), c.frequency) << c.rank;
    EXPECT_EQ(EncyclopediaBonus(c.rank), c.encyclopedia) << c.rank;
  }
}

TEST(ScoreRulesTest, AgreeingSourcesAddFiveEachBeyondTheFirst) {
  const struct {
    std::vector<Fact> facts;
    int bonus;
  } cases[] = {
      {{F::Dictionary}, 0},
      {{F::Dictionary, F::Expansion, F::Frequent}, 0},
      {{F::Dictionary, F::Thesaurus}, 5},
      {{F::Dictionary, F::Thesaurus, F::NounOrAdjectiveLemma}, 10},
      {{F::Dictionary, F::Thesaurus, F::NounOrAdjectiveLemma, F::Infinitive}, 15},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AgreementBonus(With(c.facts)), c.bonus) << c.facts.size();
  }
}

TEST(ScoreRulesTest, ShapesAndTiersCapTheScore) {
  const VerbBases verbs = Verbs();
  const struct {
    const char* word;
    WordEvidence evidence;
    VocabTier tier;
    int ceiling;
  } cases[] = {
      {"CASA", With({F::Dictionary}), T::Common, 100},
      {"MELE", With({F::Expansion, F::NounOrAdjective}), T::Inflection, 85},
      {"ROMA", With({F::Province}), T::Proper, 95},
      {"ZIO", With({F::Other}), T::Rare, 20},
      {"MCCL", With({F::Expansion}), T::Rare, 3},
      {"PNL", With({F::Dictionary}), T::Rare, 3},
      {"PORTATOGLIELO", With({F::Dictionary}), T::Rare, 3},
      {"SPI", With({F::Expansion}), T::Rare, 8},
      {"ACUIR", With({F::Expansion, F::Dictionary}), T::Rare, 10},
      {"PORTARLO", With({F::Dictionary}), T::Common, 15},
      {"PORTARLO", With({F::Dictionary, F::Frequent}, 500), T::Common, 45},
      {"CANTEREI", With({F::Dictionary, F::RareFiniteForm}), T::Inflection, 30},
      {"CANTEREI", With({F::Dictionary, F::RareFiniteForm}, 2000), T::Inflection, 52},
      {"CANTAVANO", With({F::Dictionary, F::PlainVerbForm}), T::Common, 55},
      {"CANTANTE", With({F::Dictionary, F::PlainVerbForm, F::NounOrAdjective}), T::Common, 100},
      {"ROMA", With({F::ModelWord, F::Province}), T::Common, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreCeiling(c.word, c.evidence, verbs, c.tier), c.ceiling) << c.word;
  }
}

TEST(ScoreRulesTest, TogetherTheRulesRankKindsOfWordsAsASetterWould) {
  const VerbBases verbs = Verbs();
  const auto score = [&](const char* word, const WordEvidence& evidence, VocabTier tier) {
    return ScoreOf(word, evidence, verbs, tier);
  };
  const int everyday =
      score("CASA", With({F::Dictionary, F::Thesaurus, F::NounOrAdjectiveLemma, F::Frequent}, 150), T::Common);
  const int lemma = score("ABACO", With({F::Dictionary, F::NounOrAdjectiveLemma, F::NounOrAdjective}), T::Common);
  const int form = score("ABACHI", With({F::Expansion, F::NounOrAdjective}), T::Inflection);
  const int verbForm = score("CANTAVANO", With({F::Dictionary, F::PlainVerbForm}), T::Common);
  const int rareForm = score("CANTEREMMO", With({F::Dictionary, F::RareFiniteForm}), T::Inflection);
  const int region = score("VENETO", With({F::Region}, 0, 3000), T::Proper);
  const int town = score("VOTTIGNASCO", With({F::Municipality}), T::Rare);
  const int junk = score("PORTATOGLIELO", With({F::Expansion}), T::Rare);
  EXPECT_EQ(everyday, MaxWordScore);
  EXPECT_GT(lemma, form);
  EXPECT_GT(lemma, verbForm);
  EXPECT_GT(verbForm, rareForm);
  EXPECT_GT(region, town);
  EXPECT_GT(rareForm, town);
  EXPECT_EQ(junk, 3);
  for (int value : {everyday, lemma, form, verbForm, rareForm, region, town, junk}) {
    EXPECT_GE(value, MinWordScore);
    EXPECT_LE(value, MaxWordScore);
  }
  EXPECT_EQ(score("ZZZ", With({}), T::Rare), MinWordScore);
}

}  // namespace
}  // namespace crossword
