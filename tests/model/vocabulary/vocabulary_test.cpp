/*
 * Checks the vocabulary file from its index to the searches on it. Most tests write a vocabulary
 * into a temporary directory, load its index into the program, and then read words by number,
 * collect candidates for a mask or search for a pattern. The index has to be loaded after the file
 * is written, since reading relies on the start and count it gives for each length. The later
 * tests damage or shorten the file, or limit the words that can be seen by level. Word numbers
 * count from 1 within one length.
 */
#include "model/vocabulary/vocabulary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fake_message_port.h"
#include "model/vocabulary/vocabulary_tiers.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::ProgramEnded;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The n-letter word with the given ordinal, counting in base 26 from AAA…
std::string NthWord(int ordinal, int n) {
  // Digits are filled in from the right and the rest stays A: 27 in three letters is 27 = 1 * 26 +
  // 1, which gives ABB. Words of consecutive ordinals differ, as long as the ordinal is below 26
  // to the power n.
  std::string word(static_cast<std::size_t>(n), 'A');
  for (int j = n - 1; j >= 0 && ordinal > 0; --j, ordinal /= 26) {
    word[j] = static_cast<char>('A' + ordinal % 26);
  }
  return word;
}

std::vector<std::string> Search(const Program& program, int n, std::string_view pattern,
                                SearchObserver* observer = nullptr) {
  const VocabSearchResult result = SearchVocabulary(program, n, pattern, observer);
  std::vector<std::string> words;
  for (int k = 1; k <= result.Count(); ++k) {
    // Copied into strings, so the list does not depend on the search result after the return.
    words.emplace_back(result.Word(k));
  }
  return words;
}

// Keeps the calls in order, so a test can compare the progress reports exactly.
class RecordingObserver : public SearchObserver {
 public:
  std::vector<std::pair<int, int>> progress;
  int firstWordSignals = 0;
  void OnProgress(int done, int total) override { progress.emplace_back(done, total); }
  void OnFirstWordFound() override { ++firstWordSignals; }
};

class VocabularyTest : public ::testing::Test {
 protected:
  VocabularyTest() { program.VocabFile = dir / "LESSICO.DAT"; }

  void Write(const VocabularyWords& words) {
    ASSERT_TRUE(WriteVocabulary(program.VocabFile, "vocabolario di prova", words));
  }
  void WriteAndLoad(const VocabularyWords& words) {
    Write(words);
    LoadVocabIndex(program);
  }
  // CandidateList holds only word numbers, and the length they belong to is taken from the last
  // mask. Collect must therefore come first.
  std::vector<std::string> Candidates() const {
    std::vector<std::string> words;
    for (int i : program.CandidateList) {
      words.push_back(ReadVocabWord(program, i, static_cast<int>(lastMask.size())));
    }
    return words;
  }
  void Collect(const std::string& mask) {
    lastMask = mask;
    CollectCandidates(program, mask);
  }

  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  TempDir dir;
  std::string lastMask;
};

// The words are deliberately not in alphabetical order, which lets the tests tell file order from
// sorted order. A few contain H or Q.
VocabularyWords SmallVocabulary() {
  VocabularyWords words;
  words[3] = {"ORA", "RHO", "QUA", "TRE"};
  words[4] = {"MELA", "CASA", "MOLA", "MULO", "MALA", "MUSA", "MHZA"};
  words[5] = {"CHELA", "PESCA"};
  return words;
}

TEST_F(VocabularyTest, AMissingVocabularyEndsTheProgram) {
  // No file has been written yet. The message goes out before the program ends and names the file
  // without its directory.
  EXPECT_THROW(LoadVocabIndex(program), ProgramEnded);
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text, "Errore fatale! non trovato file di vocabolario: LESSICO.DAT");
  EXPECT_EQ(port.shown[0].title, "");
  EXPECT_EQ(port.shown[0].icon, MessageIcon::None);
}

TEST_F(VocabularyTest, TheIndexGivesTheStartAndCountOfEveryLength) {
  WriteAndLoad(SmallVocabulary());
  // Positions in the file count from 1. The header takes 200 bytes and the directory 13 entries of
  // 16, together 408, so the first word starts at 409. Four words of three letters put the next
  // length at 421.
  EXPECT_EQ(program.VocabStart[3], 409);
  EXPECT_EQ(program.VocabCount[3], 4);
  EXPECT_EQ(program.VocabStart[4], 409 + 12);
  EXPECT_EQ(program.VocabCount[4], 7);
  EXPECT_EQ(program.VocabCount[5], 2);
  EXPECT_EQ(program.VocabCount[6], 0);
  EXPECT_EQ(ReadVocabWord(program, 1, 4), "MELA");
  EXPECT_EQ(ReadVocabWord(program, 2, 5), "PESCA");
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(VocabularyTest, AMaskOfBlanksFitsEveryWordButCandidatesSkipHAndQ) {
  WriteAndLoad(SmallVocabulary());
  EXPECT_TRUE(MaskHasMatch(program, "   "));
  EXPECT_TRUE(MaskHasMatch(program, "..."));
  EXPECT_TRUE(MaskHasMatch(program, ". . "));
  EXPECT_FALSE(MaskHasMatch(program, "      "));
  Collect("   ");
  // RHO and QUA are left out because the mask is entirely blank. One letter in the mask is enough
  // to lift that rule, so QUA is found by the next one.
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"ORA", "TRE"}));
  Collect("  A");
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"ORA", "QUA"}));
  Collect(" H   ");
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"CHELA"}));
}

TEST_F(VocabularyTest, MFreeFreeAFindsTheWordsInFileOrder) {
  WriteAndLoad(SmallVocabulary());
  Collect("M  A");
  EXPECT_EQ(Candidates(), (std::vector<std::string>{"MELA", "MOLA", "MALA", "MUSA", "MHZA"}));
  // These are places in the block of four-letter words: CASA is 2 and MULO is 4, and neither fits.
  EXPECT_EQ(program.CandidateList, (std::vector<int>{1, 3, 5, 6, 7}));
  EXPECT_EQ(Search(program, 4, "M..A"), (std::vector<std::string>{"MELA", "MOLA", "MALA", "MUSA", "MHZA"}));
  EXPECT_EQ(Search(program, 4, "M  A").size(), 5u);
  EXPECT_TRUE(MaskHasMatch(program, "M..A"));
  EXPECT_FALSE(MaskHasMatch(program, "Z..A"));
  EXPECT_FALSE(MaskHasMatch(program, "M..Z"));
  // Only a blank is free for the candidates.
  Collect("M..A");
  EXPECT_EQ(program.CandidateCount(), 0);
}

TEST_F(VocabularyTest, ALengthWithoutWordsFindsNothingAndReportsNoProgress) {
  WriteAndLoad(SmallVocabulary());
  RecordingObserver observer;
  EXPECT_FALSE(MaskHasMatch(program, "      "));
  EXPECT_FALSE(MaskHasMatch(program, "A     "));
  Collect("      ");
  EXPECT_EQ(program.CandidateCount(), 0);
  EXPECT_TRUE(Search(program, 6, "......", &observer).empty());
  // With no words to go through, the observer must not be called even once.
  EXPECT_TRUE(observer.progress.empty());
  EXPECT_EQ(observer.firstWordSignals, 0);
}

TEST_F(VocabularyTest, LengthsOutsideThreeToFifteenAreRefusedCleanly) {
  WriteAndLoad(SmallVocabulary());
  EXPECT_FALSE(MaskHasMatch(program, ""));
  EXPECT_FALSE(MaskHasMatch(program, "AB"));
  EXPECT_FALSE(MaskHasMatch(program, "................"));
  Collect("AB");
  EXPECT_EQ(program.CandidateCount(), 0);
  EXPECT_EQ(ReadVocabWord(program, 1, 2), "");
  EXPECT_EQ(ReadVocabWord(program, 1, 16), "");
  EXPECT_EQ(ReadVocabWord(program, 0, 4), "");
  // The block holds seven words, so 0 and 8 lie just outside it on either side.
  EXPECT_EQ(ReadVocabWord(program, 8, 4), "");
  EXPECT_TRUE(Search(program, 16, std::string(16, '.')).empty());
}

TEST_F(VocabularyTest, WordsFarIntoTheirBlockAreReadFromTheRightPlace) {
  VocabularyWords words;
  words[3] = {"TRE"};
  for (int i = 0; i < 9000; ++i) {
    // The last words start more than 32,767 bytes into the block, beyond what a signed 16-bit
    // offset can hold.
    words[5].push_back(NthWord(i, 5));  // 45,000 bytes
  }
  WriteAndLoad(words);
  EXPECT_EQ(ReadVocabWord(program, 9000, 5), NthWord(8999, 5));
  EXPECT_EQ(ReadVocabWord(program, 7000, 5), NthWord(6999, 5));
  Collect(NthWord(8998, 5));
  // NthWord counts from 0 and the candidates from 1, hence 8999 for the word with ordinal 8998.
  EXPECT_EQ(program.CandidateList, std::vector<int>{8999});
  EXPECT_EQ(Search(program, 5, NthWord(8999, 5)), std::vector<std::string>{NthWord(8999, 5)});
}

TEST_F(VocabularyTest, SearchReportsProgressEveryHundredWordsAndAtTheLast) {
  VocabularyWords words;
  for (int i = 0; i < 250; ++i) {
    words[4].push_back(NthWord(i, 4));
  }
  WriteAndLoad(words);
  RecordingObserver observer;
  // 250 is less than 26 * 26, so every word begins with AA and fits. The signal for the first word
  // still comes only once.
  const auto found = Search(program, 4, "AA..", &observer);
  EXPECT_EQ(observer.progress, (std::vector<std::pair<int, int>>{{100, 250}, {200, 250}, {250, 250}}));
  EXPECT_EQ(found.size(), 250u);
  EXPECT_EQ(observer.firstWordSignals, 1);
}

// One damaged entry costs only its own length.
TEST_F(VocabularyTest, ADamagedDirectoryEntryLeavesOnlyThatLengthWithoutWords) {
  const std::size_t entry4 = 200 + 16;  // 0-based offset of the length-4 entry
  struct Case {
    const char* name;
    std::string entry;
  } cases[] = {
      {"start after end", "     500     450"},
      {"end past the file", "     421  999999"},
      {"no digits", "abcdefgh     449"},
      {"start inside the header", "      12      40"},
      {"digits run into the next field", "1234567812345678"},
  };
  for (const auto& c : cases) {
    auto bytes = *VocabularyBytes("prova", SmallVocabulary());
    bytes.replace(entry4, 16, c.entry);
    WriteBytes(program.VocabFile, bytes);
    LoadVocabIndex(program);
    EXPECT_EQ(program.VocabCount[4], 0) << c.name;
    Collect("M  A");
    EXPECT_EQ(program.CandidateCount(), 0) << c.name;
    EXPECT_EQ(ReadVocabWord(program, 1, 4), "") << c.name;
    // The next length has its own entry with its own start, so losing length 4 does not move it.
    EXPECT_EQ(program.VocabCount[5], 2) << c.name;
    EXPECT_EQ(ReadVocabWord(program, 2, 5), "PESCA") << c.name;
  }
}

TEST_F(VocabularyTest, ATruncatedFileKeepsTheLengthsItStillHolds) {
  const auto bytes = *VocabularyBytes("prova", SmallVocabulary());
  // The cuts leave nothing, part of the header, part of the directory, and five bytes of the
  // four-letter block. Only the last still has the three-letter words, which end at byte 420.
  const std::size_t cuts[] = {0, 150, 200 + 16 * 2 + 5, 409 + 12 + 4};
  for (std::size_t cut : cuts) {
    WriteBytes(program.VocabFile, bytes.substr(0, cut));
    LoadVocabIndex(program);
    EXPECT_EQ(program.VocabCount[4], 0) << cut;
    EXPECT_EQ(program.VocabCount[3], cut > 409 + 12 ? 4 : 0) << cut;
  }
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(VocabularyTest, AFileShortenedAfterStartUpIsNeverReadPastItsEnd) {
  WriteAndLoad(SmallVocabulary());
  const auto bytes = ReadBytes(program.VocabFile);
  // One byte more than the three words is kept, the M of MULO. The index still says seven words,
  // so reading has to stop by what is really there and must not take the lone letter for a word.
  WriteBytes(program.VocabFile, bytes.substr(0, 409 + 12 + 4 * 3));  // MELA, CASA, MOLA remain
  Collect("M  A");
  EXPECT_EQ(program.CandidateList, (std::vector<int>{1, 3}));
  EXPECT_EQ(ReadVocabWord(program, 5, 4), "");
  EXPECT_EQ(Search(program, 4, "....").size(), 3u);
}

TEST(DottedMaskTest, BlanksAreShownAsDots) {
  EXPECT_EQ(DottedMask("M  A"), "M..A");
  EXPECT_EQ(DottedMask("   "), "...");
  EXPECT_EQ(DottedMask("CASA"), "CASA");
}

TEST_F(VocabularyTest, AMaskOfBlanksListsEveryVisibleWordButThoseWithHOrQAtEveryLevel) {
  // Words with an H or a Q first, last, side by side and at tier borders.
  VocabularyWords words;
  for (int i = 0; i < 300; ++i) {
    std::string word = NthWord(i * 7, 4);
    // Numbers 0, 1 and 2 lie side by side, 99 and 100 lie on either side of the first tier's end,
    // and 299 is the last word. The place of the H or Q moves through all four letters with i % 4.
    if (i % 37 == 0 || i == 1 || i == 2 || i == 99 || i == 100 || i == 299) {
      word[static_cast<std::size_t>(i % 4)] = i % 2 == 0 ? 'H' : 'Q';
    }
    words[4].push_back(word);
  }
  Write(words);
  TierEndTable ends{};
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    ends[n].fill(static_cast<int>(words[n].size()));
  }
  // Each number is how many words, from the start of the block, belong to that tier and those
  // before it.
  ends[4] = {100, 200, 250, 300};
  // The size of the vocabulary file goes into the tier file, so the vocabulary must be written
  // before this, and the index loaded after both.
  ASSERT_TRUE(WriteTierFile(TierFilePath(program.VocabFile), ends,
                            static_cast<long long>(std::filesystem::file_size(program.VocabFile))));
  LoadVocabIndex(program);
  for (const auto& [level, visible] : {std::pair{VocabLevel::Common, 100}, std::pair{VocabLevel::Extended, 250},
                                       std::pair{VocabLevel::Complete, 300}}) {
    program.VocabularyLevel = level;
    std::vector<int> expected;
    std::vector<std::string> all;
    // The expected lists are worked out from the words themselves, because the counting in base 26
    // gives some of them an H or Q of its own.
    for (int i = 1; i <= visible; ++i) {
      const std::string& word = words[4][static_cast<std::size_t>(i - 1)];
      all.push_back(word);
      if (word.find_first_of("HQ") == std::string::npos) {
        expected.push_back(i);
      }
    }
    Collect("    ");
    EXPECT_EQ(program.CandidateList, expected) << visible;
    // The plain search keeps the words with H or Q; only the candidates for an all-blank mask
    // leave them out.
    EXPECT_EQ(Search(program, 4, "...."), all) << visible;
  }
}

}  // namespace
}  // namespace crossword
