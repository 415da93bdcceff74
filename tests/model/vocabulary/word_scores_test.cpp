/*
 * Checks the optional file of word scores, which holds one byte per word behind a header that
 * names the vocabulary's size. The fixture writes a small vocabulary, and LoadVocabIndex takes in
 * the score file beside it when the two agree. On a mismatch the score tables stay empty and
 * lookups return UnknownWordScore, with no message shown.
 */
#include "model/vocabulary/word_scores.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_message_port.h"
#include "model/grid/program.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::TempDir;
using testing::WriteBytes;

class WordScoresTest : public ::testing::Test {
 protected:
  WordScoresTest() {
    program.VocabFile = dir / "LESSICO.DAT";
    words[3] = {"ORO", "ZEB"};
    words[5] = {"PESCA", "QUALE", "UDITE"};
    // The words must be set before this; there are five, so a matching score file has exactly five
    // score bytes.
    bytes = *VocabularyBytes("prova", words);
    WriteBytes(program.VocabFile, bytes);
  }
  long long Size() const { return static_cast<long long>(bytes.size()); }
  // Built by hand, not by the writer, so a change in the written format makes the comparison fail.
  std::string Header() const { return "LESSICO.PUN 1\r\ndimensione " + std::to_string(Size()) + "\r\n"; }

  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  TempDir dir;
  VocabularyWords words;
  std::string bytes;
};

TEST_F(WordScoresTest, OneByteAWordInFileOrderAfterTwoHeaderLines) {
  WordScoreTable scores;
  scores[3] = {90, 2};
  scores[5] = {100, 70, 1};
  ASSERT_TRUE(WriteScoreFile(ScoreFilePath(program.VocabFile), scores, Size()));
  EXPECT_EQ(ScoreFilePath(program.VocabFile), dir / "LESSICO.PUN");
  // The bytes are 90 and 2 for length 3, then 100, 70 and 1 for length 5, with nothing between the
  // lengths.
  EXPECT_EQ(testing::ReadBytes(dir / "LESSICO.PUN"), Header() + std::string("\x5a\x02\x64\x46\x01"));
  LoadVocabIndex(program);
  EXPECT_EQ(WordScore(program.VocabScores, 3, 0), 90);
  EXPECT_EQ(WordScore(program.VocabScores, 5, 2), 1);
  // Words are numbered from 0 here, so 3 is one past the last.
  EXPECT_EQ(WordScore(program.VocabScores, 5, 3), UnknownWordScore);
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(WordScoresTest, AFileThatDoesNotMatchTheVocabularyIsIgnoredSilently) {
  const std::string good = std::string("\x5a\x02\x64\x46\x01");
  // The zero case passes its length of 5, because the string would otherwise end at the zero byte.
  // 0x65 is 101.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"another vocabulary's size", "LESSICO.PUN 1\r\ndimensione 7\r\n" + good},
      {"another signature", "LESSICO.PUN 2\r\ndimensione " + std::to_string(Size()) + "\r\n" + good},
      {"one score short", Header() + good.substr(1)},
      {"one score too many", Header() + good + "\x05"},
      {"a zero score", Header() + std::string("\x5a\x02\x64\x46\x00", 5)},
      {"a score above 100", Header() + std::string("\x5a\x02\x65\x46\x01")},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "LESSICO.PUN", c.text);
    LoadVocabIndex(program);
    // One bad byte drops the scores of every length, not just its own.
    for (int n = MinWordLength; n <= MaxWordLength; ++n) {
      EXPECT_TRUE(program.VocabScores[n].empty()) << c.name << " " << n;
    }
    EXPECT_EQ(WordScore(program.VocabScores, 5, 0), UnknownWordScore) << c.name;
  }
  std::filesystem::remove(dir / "LESSICO.PUN");
  LoadVocabIndex(program);
  EXPECT_TRUE(program.VocabScores[3].empty());
  EXPECT_TRUE(port.shown.empty());
}

}  // namespace
}  // namespace crossword
