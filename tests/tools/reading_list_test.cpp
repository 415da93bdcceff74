// Our reading list: each line a word and its code, and what a reading makes
// of a word's score.
#include "tools/reading_list.h"

#include <gtest/gtest.h>

#include "model/vocabulary/word_scores.h"
#include "tools/score_rules.h"

namespace crossword {
namespace {

TEST(ReadingListTest, ALineIsAWordAndOneCodeOrNothing) {
  using K = ReadLineKind;
  const struct {
    const char* line;
    ReadLineKind kind;
    const char* word;
    Reading reading;
  } cases[] = {
      {"CASA\tG", K::Entry, "CASA", Reading::Good},
      {"ABSIDE A\r", K::Entry, "ABSIDE", Reading::Known},
      {"TORON\tN  # not an Italian word", K::Entry, "TORON", Reading::NoWord},
      {"  GERANIACEA   O", K::Entry, "GERANIACEA", Reading::Obscure},
      {"CASSO\tV", K::Entry, "CASSO", Reading::Vulgar},
      {"", K::Nothing, "", Reading::Unread},
      {"   \r", K::Nothing, "", Reading::Unread},
      {"# G  every solver knows it", K::Nothing, "", Reading::Unread},
      {"CASA", K::Malformed, "", Reading::Unread},         // no code
      {"CASA\tX", K::Malformed, "", Reading::Unread},      // no such code
      {"CASA\tGA", K::Malformed, "", Reading::Unread},     // two codes in one
      {"casa\tG", K::Malformed, "", Reading::Unread},      // not as the vocabulary writes it
      {"CITTÀ\tG", K::Malformed, "", Reading::Unread},
      {"CASA G extra", K::Malformed, "", Reading::Unread},  // a reason needs its #
  };
  for (const auto& c : cases) {
    ReadWord entry;
    EXPECT_EQ(ParseReadingLine(c.line, entry), c.kind) << c.line;
    if (c.kind == K::Entry) {
      EXPECT_EQ(entry.word, c.word) << c.line;
      EXPECT_EQ(entry.reading, c.reading) << c.line;
    }
  }
}

TEST(ReadingListTest, AReadingLiftsFitWordsAboveTheUnreadAndSinksVulgarOnes) {
  const struct {
    int score;
    Reading reading;
    int expected;
  } cases[] = {
      {35, Reading::Good, ReadGoodScore},   {90, Reading::Good, 90},
      {35, Reading::Known, ReadKnownScore}, {66, Reading::Known, 66},
      {55, Reading::Vulgar, MinWordScore},  {20, Reading::Obscure, 20},
      {44, Reading::NoWord, 44},            {44, Reading::Unread, 44},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreAfterReading(c.score, c.reading), c.expected) << c.score << " " << static_cast<int>(c.reading);
  }
  EXPECT_GT(ReadKnownScore, 59);  // above every unread word of the bands most unfit words are in
  EXPECT_GT(ReadGoodScore, ReadKnownScore);
}

}  // namespace
}  // namespace crossword
