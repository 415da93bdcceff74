#include "tools/vocabulary_collector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crossword {
namespace {

using Block = std::vector<std::string>;

TEST(VocabularyCollectorTest, SpellingsThatNormaliseAlikeAreOneWord) {
  VocabularyCollector collector;
  for (const char* line : {"perché", "perche", "PERCHÉ", "Perche\r", "perchè"}) {
    EXPECT_TRUE(collector.Add(line)) << line;
  }
  EXPECT_EQ(collector.Take().words[6], Block{"PERCHE"});
}

TEST(VocabularyCollectorTest, EachLengthIsOneBlockInByteOrderAndDroppedLinesGoNowhere) {
  VocabularyCollector collector;
  for (const char* line : {"zio", "casa", "Àncora", "ape", "l'ape", "abaco", "ABACA", "zio", "re"}) {
    collector.Add(line);
  }
  VocabularyWords expected;
  expected[3] = {"APE", "ZIO"};
  expected[4] = {"CASA"};
  expected[5] = {"ABACA", "ABACO"};
  expected[6] = {"ANCORA"};
  EXPECT_EQ(collector.Take().words, expected);
}

VocabularyCollector WithVerbs() {
  VocabularyCollector collector;
  VerbBases& verbs = collector.Verbs();
  for (const char* infinitive : {"PILOTARE", "LAVARE", "PORRE", "MEDITARE"}) {
    verbs.AddInfinitive(infinitive);
  }
  for (const char* base : {"PILOTATO", "RAVVIANDO", "MEDITATE", "ADAGIATA"}) {
    verbs.AddBase(base);
  }
  return collector;
}

TEST(VocabularyCollectorTest, EachWordGetsTheTierItsSourcesAndShapeDecide) {
  using S = Fact;
  const struct {
    const char* line;
    std::vector<S> sources;
    VocabTier tier;
  } cases[] = {
      {"casa", {S::Dictionary}, VocabTier::Common},
      {"abbacchiarsi", {S::Thesaurus}, VocabTier::Common},
      {"cosa", {S::Frequent, S::Expansion}, VocabTier::Common},
      {"boh", {S::Frequent}, VocabTier::Rare},  // frequent but in no dictionary
      {"mele", {S::NounOrAdjective, S::Expansion}, VocabTier::Inflection},
      {"pilotavano", {S::PlainVerbForm, S::Expansion}, VocabTier::Inflection},
      {"pilotavano", {S::PlainVerbForm}, VocabTier::Rare},  // lexicon only, unconfirmed
      {"pilotarono", {S::Expansion}, VocabTier::Inflection},
      {"lavarsi", {S::Expansion}, VocabTier::Inflection},
      {"porsi", {S::Expansion}, VocabTier::Inflection},
      {"pilotargli", {S::Expansion, S::PlainVerbForm}, VocabTier::Rare},
      {"ravviandoti", {S::Expansion}, VocabTier::Rare},
      {"Roma", {S::Expansion}, VocabTier::Proper},
      {"Vottignasco", {S::Municipality}, VocabTier::Rare},  // a small municipality
      {"Vottignasco", {S::Municipality, S::CapitalisedEntry}, VocabTier::Rare},
      {"Parma", {S::Municipality, S::Province}, VocabTier::Proper},
      {"daniele", {S::FirstName, S::Expansion}, VocabTier::Proper},
      {"aamedeo", {S::FirstName}, VocabTier::Rare},
      {"kmq", {S::Expansion}, VocabTier::Rare},
      {"KMQ", {S::Expansion}, VocabTier::Inflection},  // capitals only: an abbreviation
      {"ONU", {S::Expansion}, VocabTier::Inflection},
      {"cccliii", {S::Expansion, S::Dictionary}, VocabTier::Rare},
      {"pnl", {S::Dictionary}, VocabTier::Rare},
      {"buttarglielo", {S::Dictionary}, VocabTier::Rare},
      {"adagiatamici", {S::Expansion, S::Thesaurus}, VocabTier::Rare},
      {"meditateleci", {S::Expansion}, VocabTier::Rare},
      {"pilotatogliele", {S::Expansion, S::Frequent}, VocabTier::Rare},
      {"zio", {S::Other}, VocabTier::Rare},
  };
  for (const auto& c : cases) {
    VocabularyCollector collector = WithVerbs();
    for (S source : c.sources) {
      collector.Add(c.line, source);
    }
    const TieredVocabulary vocabulary = collector.Take();
    std::string word(c.line);
    for (char& ch : word) {
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    const int n = static_cast<int>(word.size());
    const int tier = static_cast<int>(c.tier);
    const int before = tier == 0 ? 0 : vocabulary.ends[n][tier - 1];
    EXPECT_EQ(vocabulary.ends[n][tier] - before, 1) << c.line;
    EXPECT_EQ(vocabulary.words[n], Block{word}) << c.line;
  }
}

TEST(VocabularyCollectorTest, BlocksHoldTheTiersInOrderEachSortedWithItsEnds) {
  VocabularyCollector collector = WithVerbs();
  collector.Add("zucca", Fact::Dictionary);
  collector.Add("zuppa", Fact::Other);
  collector.Add("Parma", Fact::Province);
  collector.Add("amare", Fact::Dictionary);
  collector.Add("lavai", Fact::Expansion);
  collector.Add("lavai", Fact::RareFiniteForm);
  collector.Add("Veneto", Fact::Region);
  collector.Add("abaco", Fact::Other);
  const TieredVocabulary vocabulary = collector.Take();
  EXPECT_EQ(vocabulary.words[5], (Block{"AMARE", "ZUCCA", "LAVAI", "PARMA", "ABACO", "ZUPPA"}));
  EXPECT_EQ(vocabulary.ends[5], (std::array<int, VocabTierCount>{2, 3, 4, 6}));
  EXPECT_EQ(vocabulary.ends[6], (std::array<int, VocabTierCount>{0, 0, 1, 1}));
  EXPECT_EQ(vocabulary.ends[7], (std::array<int, VocabTierCount>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace crossword
