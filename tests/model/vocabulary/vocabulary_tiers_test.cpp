/*
 * Checks that vocabulary lookups respect tiers, which are runs of words laid one after another
 * within each word length. A helper writes a vocabulary into a temporary folder, with or without a
 * side file of tier ends; LoadVocabIndex reads them into the program, and the lookups work on that
 * state at the chosen VocabularyLevel. New tier ends on disk take effect after another load, while
 * words already read can be served from memory. Without a usable side file each tier end equals
 * the word count, so even the lowest level sees the whole vocabulary.
 */
#include "model/vocabulary/vocabulary_tiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fake_message_port.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_block.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Length 4 in tiers: comune CASA MELA | flessione MALA MOLA | nomi propri
// MILA | raro MHLA MULA; length 5: comune PESCA | raro QUALE.
struct Tiered {
  // Indexed directly by word length; the words of one length stand in file order, tier after tier.
  VocabularyWords words;
  // Cumulative counts, not tier sizes: {2, 4, 5, 7} puts positions 0-1 in the first tier, 2-3 in
  // the second, 4 in the third and 5-6 in the fourth. An empty tier repeats the end before it, as
  // in {1, 1, 1, 2}.
  TierEndTable ends{};
};

Tiered SmallTieredVocabulary() {
  Tiered t;
  t.words[4] = {"CASA", "MELA", "MALA", "MOLA", "MILA", "MHLA", "MULA"};
  t.words[5] = {"PESCA", "QUALE"};
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    // Lengths without words get zeros, so their ends still agree with their word count; lengths 4
    // and 5 are overwritten below.
    t.ends[n].fill(static_cast<int>(t.words[n].size()));
  }
  t.ends[4] = {2, 4, 5, 7};
  t.ends[5] = {1, 1, 1, 2};
  return t;
}

class VocabularyTiersTest : public ::testing::Test {
 protected:
  VocabularyTiersTest() { program.VocabFile = dir / "LESSICO.DAT"; }

  // The side file records the vocabulary's byte count, so the vocabulary bytes must be made first.
  // A failing ASSERT in here leaves this helper, not the test that called it.
  void Write(const Tiered& t, bool withSideFile = true) {
    const auto bytes = VocabularyBytes("prova", t.words);
    ASSERT_TRUE(bytes);
    WriteBytes(program.VocabFile, *bytes);
    if (withSideFile) {
      ASSERT_TRUE(
          WriteTierFile(TierFilePath(program.VocabFile), t.ends, static_cast<long long>(bytes->size())));
    }
  }
  std::vector<std::string> Search(int n, std::string_view pattern) const {
    const VocabSearchResult result = SearchVocabulary(program, n, pattern, nullptr);
    std::vector<std::string> words;
    // Results are numbered from 1, so the loop includes Count().
    for (int k = 1; k <= result.Count(); ++k) {
      words.emplace_back(result.Word(k));
    }
    return words;
  }
  std::vector<std::string> Candidates(const std::string& mask) {
    // Leaves word numbers in program.CandidateList, which are turned back into words below; the
    // mask's size also gives the word length.
    CollectCandidates(program, mask);
    std::vector<std::string> words;
    for (int i : program.CandidateList) {
      words.push_back(ReadVocabWord(program, i, static_cast<int>(mask.size())));
    }
    return words;
  }

  // Declared before program, whose initializer uses it: members are built in the order of
  // declaration.
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  TempDir dir;
};

TEST_F(VocabularyTiersTest, TheSideFileSitsBesideTheVocabularyAndGivesEveryTierEnd) {
  const Tiered t = SmallTieredVocabulary();
  Write(t);
  EXPECT_EQ(TierFilePath(program.VocabFile), dir / "LESSICO.LIV");
  LoadVocabIndex(program);
  EXPECT_EQ(program.VocabTierEnds[4], t.ends[4]);
  EXPECT_EQ(program.VocabTierEnds[5], t.ends[5]);
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(VocabularyTiersTest, EveryLookupSeesOnlyTheWordsOfTheChosenLevel) {
  Write(SmallTieredVocabulary());
  LoadVocabIndex(program);
  const struct {
    VocabLevel level;
    std::vector<std::string> search;  // "M  A", tier order
    // MULA, the one word that fits, is in the last tier, so just Complete finds it.
    bool hasZeta;                     // MaskHasMatch("MU.A")
    std::vector<std::string> allBlank;
  } cases[] = {
      {VocabLevel::Common, {"MELA"}, false, {"CASA", "MELA"}},
      {VocabLevel::Extended,
       {"MELA", "MALA", "MOLA", "MILA"},
       false,
       {"CASA", "MELA", "MALA", "MOLA", "MILA"}},
      {VocabLevel::Complete,
       {"MELA", "MALA", "MOLA", "MILA", "MHLA", "MULA"},
       true,
       {"CASA", "MELA", "MALA", "MOLA", "MILA", "MULA"}},
  };
  for (const auto& c : cases) {
    program.VocabularyLevel = c.level;
    const int level = static_cast<int>(c.level);
    EXPECT_EQ(Search(4, "M  A"), c.search) << level;
    EXPECT_EQ(Candidates("M  A"), c.search) << level;
    EXPECT_EQ(MaskHasMatch(program, "MU.A"), c.hasZeta) << level;
    EXPECT_EQ(Candidates("    "), c.allBlank) << level;
    // The counts are the tier ends 2, 5 and 7. At Complete the blank mask lists six words, without
    // MHLA, although "M  A" does find it; the added one makes up the difference.
    EXPECT_EQ(LevelWordCount(program, 4), static_cast<int>(c.allBlank.size()) + (level == 2 ? 1 : 0))
        << level;
  }
  program.VocabularyLevel = VocabLevel::Common;
  // QUALE is the second word of length 5 and the first tier ends at 1, so Common misses it while
  // the blank mask still finds PESCA.
  EXPECT_FALSE(MaskHasMatch(program, "Q...."));
  EXPECT_TRUE(MaskHasMatch(program, "....."));
  program.VocabularyLevel = VocabLevel::Complete;
  EXPECT_TRUE(MaskHasMatch(program, "Q...."));
}

TEST_F(VocabularyTiersTest, AMissingOrDamagedSideFileMeansAllOneTierWithoutAMessage) {
  const Tiered t = SmallTieredVocabulary();
  Write(t);
  const std::filesystem::path side = TierFilePath(program.VocabFile);
  const std::string good = ReadBytes(side);
  // Returns a copy of the good text with one passage changed. If the passage is not found, the
  // EXPECT reports it, since the case would otherwise run on an undamaged file.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // Swapping 2 and 4, for example, makes the ends 4, 2, 5, 7, which no longer rise; a last end of
  // 6 or 8 disagrees with the seven words.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"other signature", replaced("LESSICO.LIV 1", "LESSICO.LIV 2")},
      {"other vocabulary size", replaced("dimensione ", "dimensione 1")},
      {"tier ends going down", replaced(" 4        2        4", " 4        4        2")},
      {"last end not the count", replaced("5        7", "5        6")},
      {"end past the count", replaced("5        7", "5        8")},
      {"letters in a number", replaced("        4        5", "        4        x")},
      {"a line too many", good + "16 0 0 0 0\r\n"},
  };
  for (const auto& c : cases) {
    WriteBytes(side, c.text);
    LoadVocabIndex(program);
    // One bad entry discards the whole side file: Common then ends at 7 instead of 2, and "M  A"
    // finds six words, all but CASA.
    for (int tier = 0; tier < VocabTierCount; ++tier) {
      EXPECT_EQ(program.VocabTierEnds[4][tier], 7) << c.name;
    }
    program.VocabularyLevel = VocabLevel::Common;
    EXPECT_EQ(Search(4, "M  A").size(), 6u) << c.name;
  }
  std::filesystem::remove(side);
  LoadVocabIndex(program);
  // With the side file this end would be 1; 2 is the full count.
  EXPECT_EQ(program.VocabTierEnds[5][0], 2);
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(VocabularyTiersTest, AReaderThatKnowsNothingOfTiersFindsEveryWordInTheSameFile) {
  const Tiered t = SmallTieredVocabulary();
  Write(t);
  const std::string bytes = ReadBytes(program.VocabFile);
  // Plain arithmetic on the directory, as any reader of the format does.
  const int start = std::stoi(bytes.substr(200 + (4 - 3) * 16, 8));
  // Directory entries take 16 characters each, beginning at byte 200 with length 3, and hold two
  // 8-character numbers. Length 4 therefore has its pair at 216 and 224.
  const int end = std::stoi(bytes.substr(200 + (4 - 3) * 16 + 8, 8));
  std::vector<std::string> found;
  for (int at = start; at < end; at += 4) {
    // Positions in the directory count from 1, hence the minus one.
    found.push_back(bytes.substr(at - 1, 4));
  }
  EXPECT_EQ(found, t.words[4]);
}

TEST_F(VocabularyTiersTest, AFileShortenedAfterStartUpIsReadAsFarAsItGoes) {
  Tiered t = SmallTieredVocabulary();
  Write(t);
  LoadVocabIndex(program);
  program.VocabularyLevel = VocabLevel::Complete;
  ASSERT_EQ(Search(4, "M  A").size(), 6u);  // length 4 now held in memory
  // The last block is length 5's: cut inside its second word, QUALE.
  const std::string bytes = ReadBytes(program.VocabFile);
  // Length 5 has not been searched yet, so its lookups meet the shortened file. An incomplete word
  // counts as absent: searches skip it and ReadVocabWord returns an empty string.
  std::filesystem::resize_file(program.VocabFile, bytes.size() - 3);
  EXPECT_EQ(Search(4, "M  A").size(), 6u);
  EXPECT_EQ(Search(5, "     "), std::vector<std::string>{"PESCA"});
  EXPECT_FALSE(MaskHasMatch(program, "QUALE"));
  EXPECT_EQ(ReadVocabWord(program, 2, 5), "");

  std::filesystem::resize_file(program.VocabFile, 0);
  EXPECT_EQ(ReadVocabWord(program, 1, 4), "CASA");
}

TEST_F(VocabularyTiersTest, LookupsInAFileWhoseTiersAreNotSortedStillFindEveryWord) {
  Tiered t;
  t.words[4] = {"MULA", "CASA", "MELA", "MALA"};
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    t.ends[n].fill(static_cast<int>(t.words[n].size()));
  }
  Write(t, false);
  LoadVocabIndex(program);
  // MULA stands before CASA, so the tier is out of order, and halving for the prefix M could pass
  // over MULA. The result must contain it, in file order.
  EXPECT_FALSE(VocabBlock(program, 4).TiersSorted());
  EXPECT_EQ(Search(4, "M  A"), (std::vector<std::string>{"MULA", "MELA", "MALA"}));
  EXPECT_TRUE(MaskHasMatch(program, "MULA"));
  EXPECT_TRUE(MaskHasMatch(program, "MALA"));
}

TEST_F(VocabularyTiersTest, AFixedPrefixFindsTheSameWordsAsAFullScan) {
  // Many words per tier, each tier sorted: halving must not lose one.
  Tiered t;
  std::vector<std::string> tiers[VocabTierCount];
  for (int i = 0; i < 26 * 26; ++i) {
    const std::string word = {static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26), 'R', 'E'};
    // Words are made in alphabetical order and dealt to the tiers in turn, so each tier is sorted
    // while the whole list is not: AARE goes to tier 0, ABRE to tier 1, AERE to tier 0 again.
    tiers[i % VocabTierCount].push_back(word);
  }
  int end = 0;
  for (int tier = 0; tier < VocabTierCount; ++tier) {
    t.words[4].insert(t.words[4].end(), tiers[tier].begin(), tiers[tier].end());
    end += static_cast<int>(tiers[tier].size());
    // 676 words over four tiers make 169 each, so the ends are 169, 338, 507 and 676.
    t.ends[4][tier] = end;
  }
  Write(t);
  LoadVocabIndex(program);
  program.VocabularyLevel = VocabLevel::Complete;
  ASSERT_TRUE(VocabBlock(program, 4).TiersSorted());
  // ZZRE is fixed throughout and is the last word of the last tier; "K R " has a letter after its
  // first blank, which a prefix search alone does not test.
  for (const std::string mask : {"A   ", "MA  ", "Z  E", "ZZRE", "QX  ", "K R "}) {
    std::vector<std::string> expected;
    for (const std::string& word : t.words[4]) {
      bool fits = true;
      for (int j = 0; j < 4; ++j) {
        fits &= mask[j] == ' ' || mask[j] == word[j];
      }
      if (fits) {
        expected.push_back(word);
      }
    }
    EXPECT_EQ(Search(4, mask), expected) << mask;
    EXPECT_EQ(Candidates(mask), expected) << mask;
    EXPECT_EQ(MaskHasMatch(program, mask), !expected.empty()) << mask;
  }
}

TEST(VocabularyLevelNamesTest, EachLevelHasOneCaptionOneOptionAndSeesUpToItsLastTier) {
  const struct {
    VocabLevel level;
    const char* caption;
    const char* option;
    // Extended reaches the third tier, so none of these levels stops at the second.
    VocabTier lastTier;
  } cases[] = {
      {VocabLevel::Common, "Comune", "comune", VocabTier::Common},
      {VocabLevel::Extended, "Esteso", "esteso", VocabTier::Proper},
      {VocabLevel::Complete, "Completo", "completo", VocabTier::Rare},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameOf(c.level).caption, c.caption);
    EXPECT_EQ(NameOf(c.level).lastTier, c.lastTier) << c.caption;
    EXPECT_EQ(LevelFromOption(c.option), c.level) << c.option;
  }
  // Options must match exactly: a capital, another ending or a trailing space gives no level.
  for (const char* unknown : {"", "Comune", "estesa", "completo "}) {
    EXPECT_FALSE(LevelFromOption(unknown).has_value()) << unknown;
  }
  // Joining the table into one string checks its order along with its texts; the third tier is
  // labelled P, so the fourth carries 3.
  std::string labels;
  for (const VocabTierName& tier : VocabTierNames) {
    labels += std::string(tier.label) + ":" + std::string(tier.name) + " ";
  }
  EXPECT_EQ(labels, "1:comune 2:flessione P:nomi propri 3:raro ");
}

}  // namespace
}  // namespace crossword
