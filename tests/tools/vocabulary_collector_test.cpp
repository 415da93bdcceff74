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
  using S = WordSource;
  const struct {
    const char* line;
    std::vector<S> sources;
    VocabTier tier;
  } cases[] = {
      {"casa", {S::Dictionary}, VocabTier::Common},
      {"abbacchiarsi", {S::Thesaurus}, VocabTier::Common},
      {"cosa", {S::Frequent, S::Expansion}, VocabTier::Common},
      {"boh", {S::Frequent}, VocabTier::Rare},  // frequent but in no dictionary
      {"mele", {S::Inflection, S::Expansion}, VocabTier::Inflection},
      {"pilotavano", {S::VerbForm, S::Expansion}, VocabTier::Inflection},
      {"pilotavano", {S::VerbForm}, VocabTier::Rare},  // lexicon only, unconfirmed
      {"pilotarono", {S::Expansion}, VocabTier::Inflection},
      {"lavarsi", {S::Expansion}, VocabTier::Inflection},
      {"porsi", {S::Expansion}, VocabTier::Inflection},
      {"pilotargli", {S::Expansion, S::VerbForm}, VocabTier::Rare},
      {"ravviandoti", {S::Expansion}, VocabTier::Rare},
      {"Roma", {S::Expansion}, VocabTier::Proper},
      {"Vottignasco", {S::Place}, VocabTier::Proper},
      {"daniele", {S::FirstName, S::Expansion}, VocabTier::Proper},
      {"aamedeo", {S::FirstName}, VocabTier::Rare},
      {"KMQ", {S::Expansion}, VocabTier::Rare},
      {"USA", {S::Expansion}, VocabTier::Rare},  // capitals only: an abbreviation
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
  collector.Add("zucca", WordSource::Dictionary);
  collector.Add("zuppa", WordSource::Other);
  collector.Add("Bardi", WordSource::Place);
  collector.Add("amare", WordSource::Dictionary);
  collector.Add("lavai", WordSource::Expansion);
  collector.Add("Assisi", WordSource::Place);
  collector.Add("abaco", WordSource::Other);
  const TieredVocabulary vocabulary = collector.Take();
  EXPECT_EQ(vocabulary.words[5], (Block{"AMARE", "ZUCCA", "LAVAI", "BARDI", "ABACO", "ZUPPA"}));
  EXPECT_EQ(vocabulary.ends[5], (std::array<int, VocabTierCount>{2, 3, 4, 6}));
  EXPECT_EQ(vocabulary.ends[6], (std::array<int, VocabTierCount>{0, 0, 1, 1}));
  EXPECT_EQ(vocabulary.ends[7], (std::array<int, VocabTierCount>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace crossword
