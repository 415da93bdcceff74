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
  EXPECT_EQ(collector.Take()[6], Block{"PERCHE"});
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
  EXPECT_EQ(collector.Take(), expected);
}

}  // namespace
}  // namespace crossword
