// What the filler seeks beyond a complete fill: the best words by score, no
// word under the floor where it can do without, definable letter pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/base/capacity.h"
#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"
#include "model/fill/letter_pairs.h"

namespace crossword {
namespace {

// Words of several lengths with their scores, all in tier 1.
using ScoredWords = std::map<std::string, int>;

// Builds one block per word length. The letters and the scores grow in the same step, so the k-th
// score belongs to the k-th word of that length. Passing `pairs` as false leaves out the
// two-letter block.
FillIndex IndexOf(const ScoredWords& words, bool pairs = true) {
  std::map<int, std::pair<std::string, std::vector<std::uint8_t>>> blocks;
  for (const auto& [word, score] : words) {
    auto& block = blocks[static_cast<int>(word.size())];
    block.first += word;
    block.second.push_back(static_cast<std::uint8_t>(score));
  }
  FillIndex index;
  for (const auto& [n, block] : blocks) {
    const int count = static_cast<int>(block.second.size());
    // The four numbers are running counts, the end of each tier in turn. Setting them all to
    // `count` leaves tiers 2 to 4 empty.
    index.SetBlock(n, block.first, {count, count, count, count}, block.second);
  }
  if (pairs) {
    index.SetLetterPairs();
  }
  return index;
}

// Follows the order in which FillSlots gives the slots. Two-letter runs are not among them, so the
// results can be looked up in a vocabulary of longer words.
std::vector<std::string> Words(const FillRows& rows) {
  std::vector<std::string> words;
  for (const FillSlot& slot : FillSlots(rows)) {
    words.push_back(SlotLetters(rows, slot));
  }
  return words;
}

// at() throws for a word missing from the vocabulary, so a foreign or unfinished word stops the
// test instead of counting as zero.
int Total(const ScoredWords& scores, const FillRows& rows) {
  int total = 0;
  for (const std::string& word : Words(rows)) {
    total += scores.at(word);
  }
  return total;
}

FillResult Fill(const FillIndex& index, const FillRows& pattern, std::uint64_t seed,
                FillQuality quality = FillQuality::Good) {
  FillOptions options;
  options.seed = seed;
  options.quality = quality;
  return CompleteFill(index, pattern, options);
}

TEST(FillIndexTest, WordsStandBestFirstWithTheirTiersAndTheWordsOfAFloorAreTheFirst) {
  FillIndex index;
  // The scores follow the words as given, not as stored: ORA 20, ERA 90, ARE 55, IRA 90, ORE 3.
  const std::vector<std::uint8_t> scores = {20, 90, 55, 90, 3};
  // ORA ERA ARE IRA ORE; tiers: ORA ERA tier 1, ARE IRA tier 2, ORE tier 4.
  index.SetBlock(3, "ORAERAAREIRAORE", {2, 4, 4, 5}, scores);
  ASSERT_EQ(index.Count(3), 5);
  const std::vector<std::string> expected = {"ERA", "IRA", "ARE", "ORA", "ORE"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(index.Word(3, i), expected[i]) << i;
  }
  EXPECT_EQ(index.ScoreOf(3, 0), 90);
  EXPECT_EQ(index.TierOf(3, 0), 0) << "ERA before IRA: same score, better tier";
  EXPECT_EQ(index.TierOf(3, 1), 1);
  EXPECT_EQ(index.TierOf(3, 4), 3);
  // Bit i stands for the word at place i of the sorted order, not of the input. Only ERA, at place
  // 0, starts with E, giving 00001; ARE and ORE, at places 2 and 4, end with E, giving 10100.
  EXPECT_EQ(index.Bits(3, 0, 'E' - 'A')[0], 0b00001u);
  EXPECT_EQ(index.Bits(3, 2, 'E' - 'A')[0], 0b10100u);
  // Scores fall along the list as 90, 90, 55, 20, 3, so the words of a floor form a prefix: floor
  // 21 keeps the first three.
  for (auto [floor, count] : {std::pair{1, 5}, {4, 4}, {21, 3}, {56, 2}, {91, 0}}) {
    EXPECT_EQ(index.CountAtLeast(3, floor), count) << "floor " << floor;
  }
  // Bands: a run of words of one tier, covering every word once.
  ASSERT_EQ(index.BandCount(3), 4);
  // In stored order the tiers run 1, 2, 2, 1, 4, and a band ends at each change. Tier 1 comes
  // twice because score is sorted before tier. The start of band 4, one past the last band, is the
  // word count.
  EXPECT_EQ(index.BandStart(3, 0), 0);
  EXPECT_EQ(index.BandStart(3, 1), 1) << "IRA and ARE, both tier 2";
  EXPECT_EQ(index.BandStart(3, 2), 3);
  EXPECT_EQ(index.BandStart(3, 3), 4);
  EXPECT_EQ(index.BandStart(3, 4), 5);
  // Pairs: the definable first, by ten points of score.
  FillIndex pairs;
  pairs.SetLetterPairs();
  for (int b = 0; b < pairs.BandCount(2); ++b) {
    // Scores fall within the block, so if the first and last pair of a band share the same ten,
    // those between do too. The last pair is found through the start of the next band.
    const int first = pairs.ScoreOf(2, pairs.BandStart(2, b));
    const int last = pairs.ScoreOf(2, pairs.BandStart(2, b + 1) - 1);
    EXPECT_EQ(first / 10, last / 10) << "band " << b;
  }
  EXPECT_GT(pairs.BandCount(2), 2);
}

TEST(FillIndexTest, ScoresMissingOrOutOfRangeAreReadAsTheUnknownScoreOrClamped) {
  FillIndex index;
  const std::vector<std::uint8_t> scores = {0, 200};
  // Three words get only two scores: ORA's 0 is raised to 1, ERA's 200 is lowered to 100, and ARE,
  // with none, gets 50. Hence the order ERA, ARE, ORA.
  index.SetBlock(3, "ORAERAARE", {3, 3, 3, 3}, scores);
  EXPECT_EQ(index.Word(3, 0), "ERA");
  EXPECT_EQ(index.ScoreOf(3, 0), 100);
  EXPECT_EQ(index.Word(3, 1), "ARE") << "no score given: 50";
  EXPECT_EQ(index.ScoreOf(3, 1), 50);
  EXPECT_EQ(index.ScoreOf(3, 2), 1);
}

TEST(LetterPairsTest, TheListHoldsDefinablePairsOfEveryKindAndNoneOfTheIndefinable) {
  for (const LetterPair& pair : LetterPairList()) {
    ASSERT_EQ(pair.letters.size(), 2u);
    EXPECT_TRUE(pair.letters[0] >= 'A' && pair.letters[0] <= 'Z' && pair.letters[1] >= 'A' && pair.letters[1] <= 'Z')
        << pair.letters;
  }
  // A pair's place is its first letter times 26 plus its second, counted from A: IL is 8 * 26 + 11
  // = 219.
  const auto score = [](const char* pair) { return PairScores()[(pair[0] - 'A') * 26 + (pair[1] - 'A')]; };
  for (const char* listed : {"IL", "LO", "UN", "GL", "DO", "SI", "TO", "RM", "AQ", "FE", "AU", "NA", "TV", "UE"}) {
    EXPECT_GT(score(listed), UnlistedPairScore) << listed;
  }
  for (const char* unlisted : {"AZ", "TT", "EB", "IU", "QQ", "XW"}) {
    EXPECT_EQ(score(unlisted), UnlistedPairScore) << unlisted;
  }
  EXPECT_GT(score("IL"), score("FE")) << "an article above a chemical symbol";
  FillIndex index;
  index.SetLetterPairs();
  // The block holds all 676 pairs, listed or not, so crossings that give an unlisted pair still
  // find it in the index, at the bottom of the order.
  ASSERT_EQ(index.Count(2), 26 * 26);
  EXPECT_GT(index.ScoreOf(2, 0), UnlistedPairScore);
  EXPECT_EQ(index.ScoreOf(2, 26 * 26 - 1), UnlistedPairScore);
}

// Every fill of `pattern` by the words of `words`, each slot a different
// word, found by trying every word in every slot in turn.
std::vector<FillRows> EveryFill(const ScoredWords& words, const FillRows& pattern) {
  const std::vector<FillSlot> slots = FillSlots(pattern);
  std::vector<FillRows> fills;
  std::set<std::string> used;
  FillRows rows = pattern;
  // The lambda receives itself as an argument because it has no name to call itself by. At depth k
  // the slots before k are already filled.
  const auto place = [&](auto& self, std::size_t k) -> void {
    if (k == slots.size()) {
      fills.push_back(rows);
      return;
    }
    const FillSlot& slot = slots[k];
    // These are the letters left by crossing words placed earlier. Even a slot they fill
    // completely still needs a matching, unused word of the vocabulary.
    const std::string letters = SlotLetters(rows, slot);
    for (const auto& [word, score] : words) {
      if (static_cast<int>(word.size()) != slot.length || used.contains(word)) {
        continue;
      }
      bool fits = true;
      for (int p = 0; p < slot.length; ++p) {
        fits = fits && (letters[p] == '.' || letters[p] == word[p]);
      }
      if (!fits) {
        continue;
      }
      // The word also runs over cells of crossing words. Resetting its cells to dots on the way
      // back would wipe their letters, so the whole grid is kept and restored.
      const FillRows before = rows;
      for (int p = 0; p < slot.length; ++p) {
        // Slots count columns and rows from 1, the strings from 0. A down slot at column 3, row 1
        // writes its third letter, p = 2, to rows[2][2].
        const int c = slot.col - 1 + (slot.dir == Across ? p : 0);
        const int r = slot.row - 1 + (slot.dir == Across ? 0 : p);
        rows[r][c] = word[p];
      }
      used.insert(word);
      self(self, k + 1);
      used.erase(word);
      rows = before;
    }
  };
  place(place, 0);
  return fills;
}

int BelowFloor(const ScoredWords& scores, const FillRows& rows) {
  int count = 0;
  for (const std::string& word : Words(rows)) {
    count += scores.at(word) < FillFloorScore ? 1 : 0;
  }
  return count;
}

// Random words over a few letters with random scores, so that many fills
// exist and the first one found is seldom the best.
ScoredWords RandomScoredWords(int n, int count, const std::string& letters, std::uint64_t seed,
                              int highest = 100) {
  std::mt19937_64 random(seed);
  ScoredWords words;
  // Repeats don't count, so the loop ends only if `letters` can form `count` different words:
  // three letters give 27 words of length 3, enough for 14. A repeated word keeps its first score.
  while (static_cast<int>(words.size()) < count) {
    std::string word;
    for (int k = 0; k < n; ++k) {
      word += letters[random() % letters.size()];
    }
    words.emplace(word, 1 + static_cast<int>(random() % highest));
  }
  return words;
}

// Four slots in a ring: rows 1 and 3, columns 1 and 3.
const FillRows Ring = {"...", ".*.", "..."};

TEST(FillQualityTest, NoWordUnderTheFloorWhereAFillWithoutOneExistsThenTheHighestTotal) {
  int withFloorFill = 0;
  int withoutFloorFill = 0;
  for (std::uint64_t vocabulary = 1; vocabulary <= 12; ++vocabulary) {
    // Every other vocabulary mostly under the floor.
    const ScoredWords words = RandomScoredWords(3, 14, "ABC", vocabulary, vocabulary % 2 == 0 ? 40 : 100);
    const std::vector<FillRows> fills = EveryFill(words, Ring);
    if (fills.empty()) {
      continue;
    }
    // The best fill: fewest words under the floor, none where possible, then the highest total.
    const bool floorFillExists = std::any_of(fills.begin(), fills.end(), [&](const FillRows& fill) {
      return BelowFloor(words, fill) == 0;
    });
    int best = 0;
    for (const FillRows& fill : fills) {
      // Where some fill stays clear of the floor, only such fills compete, even if another has a
      // higher total. Otherwise all compete on total alone.
      if (!floorFillExists || BelowFloor(words, fill) == 0) {
        best = std::max(best, Total(words, fill));
      }
    }
    (floorFillExists ? withFloorFill : withoutFloorFill) += 1;
    const FillIndex index = IndexOf(words);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const FillResult result = Fill(index, Ring, seed, FillQuality::Best);
      ASSERT_EQ(result.outcome, FillOutcome::Filled) << "vocabulary " << vocabulary;
      // Beyond reaching the best total, the search must report that nothing better is possible.
      // Totals are compared rather than rows because fills can tie: swapping rows and columns of
      // the ring gives another fill with the same words.
      EXPECT_TRUE(result.bestPossible) << "vocabulary " << vocabulary << " seed " << seed;
      EXPECT_EQ(Total(words, result.rows), best) << "vocabulary " << vocabulary << " seed " << seed;
      if (floorFillExists) {
        EXPECT_EQ(result.belowFloor, 0) << "vocabulary " << vocabulary << " seed " << seed;
      }
      EXPECT_EQ(result.belowFloor, BelowFloor(words, result.rows));
      EXPECT_NEAR(result.averageScore, Total(words, result.rows) / 4.0, 1e-9);
    }
  }
  EXPECT_GT(withFloorFill, 0) << "the cases cover vocabularies with a fill above the floor";
  EXPECT_GT(withoutFloorFill, 0) << "and vocabularies without one";
}

TEST(FillQualityTest, EachQualityFillsAndBetterQualitiesNeverScoreLessOnAverage) {
  const ScoredWords words = RandomScoredWords(3, 40, "ABCD", 99);
  const FillIndex index = IndexOf(words);
  std::array<double, 3> sums{};
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    for (int quality = 0; quality < 3; ++quality) {
      // The cast relies on the enum's values 0, 1 and 2 running from the least to the most
      // thorough quality.
      const FillResult result = Fill(index, Ring, seed, static_cast<FillQuality>(quality));
      ASSERT_EQ(result.outcome, FillOutcome::Filled);
      sums[quality] += result.averageScore;
    }
  }
  EXPECT_LE(sums[0], sums[1] + 1e-9);
  EXPECT_LE(sums[1], sums[2] + 1e-9);
  EXPECT_LT(sums[0], sums[2]) << "seeking a better fill finds one";
}

TEST(FillQualityTest, TheWeakestWordsAreTheThreeLowestScoresOfTheFillWithTheirSlots) {
  const ScoredWords words = RandomScoredWords(3, 30, "ABCD", 5);
  const FillIndex index = IndexOf(words);
  const FillResult result = Fill(index, Ring, 3);
  ASSERT_EQ(result.outcome, FillOutcome::Filled);
  ASSERT_EQ(result.weakest.size(), 3u);
  std::vector<int> scores;
  for (const std::string& word : Words(result.rows)) {
    scores.push_back(words.at(word));
  }
  std::sort(scores.begin(), scores.end());
  // The scores must come in rising order. Words are checked only against their own score and slot,
  // since equal scores leave open which of two words is listed.
  for (int k = 0; k < 3; ++k) {
    const FillWord& weak = result.weakest[k];
    EXPECT_EQ(weak.score, scores[k]);
    EXPECT_EQ(words.at(weak.word), weak.score);
    EXPECT_EQ(SlotLetters(result.rows, weak.slot), weak.word);
  }
}

TEST(FillQualityTest, BuonaFillsWheneverVeloceFillsWithinTheSameDecisions) {
  // Hundreds of random words above the floor that never fit together, and
  // one fill hidden among them whose words are all under it: a search
  // that keeps the floor for long finds nothing before every word is let in.
  const FillRows pattern(5, ".....");
  ScoredWords words = RandomScoredWords(5, 700, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 22);
  for (auto& [word, score] : words) {
    score = 60;
  }
  std::mt19937_64 random(21);
  FillRows solution = pattern;
  for (std::string& row : solution) {
    for (char& ch : row) {
      ch = static_cast<char>('A' + random() % 26);
    }
  }
  // Assignment, unlike emplace, also lowers a solution word that happens to be among the random
  // ones already.
  for (const std::string& word : Words(solution)) {
    words[word] = 20;
  }
  const FillIndex index = IndexOf(words);
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    FillOptions options;
    options.seed = seed;
    options.timeLimit = std::chrono::seconds(60);
    // With a generous time limit, the decision count is what should stop the search, so the
    // outcome doesn't hang on the speed of the machine.
    options.decisionLimit = 40000;
    options.quality = FillQuality::Fast;
    const FillResult fast = CompleteFill(index, pattern, options);
    ASSERT_EQ(fast.outcome, FillOutcome::Filled) << "seed " << seed;
    options.quality = FillQuality::Good;
    // Good gets just the decisions Fast needed, so whatever it spends on keeping to the floor must
    // leave enough to reach the fill.
    options.decisionLimit = fast.decisions;
    const FillResult good = CompleteFill(index, pattern, options);
    ASSERT_EQ(good.outcome, FillOutcome::Filled) << "seed " << seed << ": veloce took " << fast.decisions;
    EXPECT_EQ(good.rows, fast.rows) << "the one fill there is";
  }
}

TEST(FillQualityTest, CancellingWhileSeekingABetterFillKeepsTheBestFillFound) {
  const ScoredWords words = RandomScoredWords(5, 700, "ABCD", 7);
  const FillIndex index = IndexOf(words);
  const FillRows pattern(5, ".....");
  std::atomic<bool> cancel = false;
  FillOptions options;
  options.quality = FillQuality::Best;
  options.timeLimit = std::chrono::seconds(60);
  // The options hold only a pointer to the flag, which the callback sets during the search, so the
  // flag must outlive the CompleteFill call.
  options.cancel = &cancel;
  options.progressEvery = std::chrono::milliseconds(0);
  options.progress = [&](const FillProgress& progress) {
    // Every slot filled means a first complete fill is in hand; cancelling at this point strikes
    // while Best is looking for a better one.
    if (progress.bestFilled == progress.slotCount) {
      cancel = true;
    }
  };
  const auto start = std::chrono::steady_clock::now();
  const FillResult result = CompleteFill(index, pattern, options);
  // Fifteen seconds is well short of the 60-second limit, so the clock cannot be what ended the
  // search.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  ASSERT_EQ(result.outcome, FillOutcome::Cancelled) << "the search for a better fill was still on";
  ASSERT_TRUE(result.complete);
  const std::vector<std::string> placed = Words(result.rows);
  ASSERT_EQ(placed.size(), 10u);
  for (const std::string& word : placed) {
    EXPECT_TRUE(words.contains(word)) << word;
  }
  EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()).size(), placed.size()) << "no word twice";
  EXPECT_NEAR(result.averageScore, Total(words, result.rows) / 10.0, 1e-9);
  EXPECT_EQ(result.weakest.size(), 3u);
}

// Rows 1 and 2 and columns 2 and 3 are words; column 1 and row 3 are runs
// of two letters.
const FillRows WithPairs = {"...", "...", "*.."};

std::vector<std::string> Pairs(const FillRows& rows) {
  // Takes column 1 of rows 1 and 2, then columns 2 and 3 of row 3. The braces matter: in
  // parentheses the two characters would be read as a count and a fill character.
  return {std::string{rows[0][0], rows[1][0]}, rows[2].substr(1, 2)};
}

int Unlisted(const FillRows& rows) {
  int count = 0;
  for (const std::string& pair : Pairs(rows)) {
    count += PairScores()[(pair[0] - 'A') * 26 + (pair[1] - 'A')] == UnlistedPairScore ? 1 : 0;
  }
  return count;
}

TEST(FillQualityTest, TwoLetterRunsHoldListedPairsWhereAFillAllowsThemAndAnyPairOtherwise) {
  int allListed = 0;
  int someUnlisted = 0;
  for (std::uint64_t vocabulary = 1; vocabulary <= 16; ++vocabulary) {
    ScoredWords words = RandomScoredWords(3, 14, "AEQZ", vocabulary);
    for (auto& [word, score] : words) {
      score = 60;  // only the pairs tell fills apart
    }
    const std::vector<FillRows> fills = EveryFill(words, WithPairs);
    if (fills.empty()) {
      continue;
    }
    int fewest = 2;
    for (const FillRows& fill : fills) {
      fewest = std::min(fewest, Unlisted(fill));
    }
    (fewest == 0 ? allListed : someUnlisted) += 1;
    const FillIndex index = IndexOf(words);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const FillResult result = Fill(index, WithPairs, seed);
      ASSERT_EQ(result.outcome, FillOutcome::Filled) << "a pair is never required";
      // These fills run at the default Good quality, so it too must reach the fewest unlisted
      // pairs that the exhaustive search found, whatever the seed.
      EXPECT_EQ(Unlisted(result.rows), fewest) << "vocabulary " << vocabulary << " seed " << seed;
      EXPECT_EQ(result.unlistedPairs, Unlisted(result.rows));
    }
  }
  EXPECT_GT(allListed, 0);
  EXPECT_GT(someUnlisted, 0);
}

TEST(FillQualityTest, WithoutAPairBlockTwoLetterRunsTakeWhatTheCrossingsGive) {
  const ScoredWords words = RandomScoredWords(3, 40, "AILOZ", 3);
  const FillIndex index = IndexOf(words, false);
  const FillResult result = Fill(index, WithPairs, 1);
  ASSERT_EQ(result.outcome, FillOutcome::Filled);
  // With no pair block in the index the count stays 0, even if the crossings happen to spell an
  // unlisted pair.
  EXPECT_EQ(result.unlistedPairs, 0) << "no pair was placed as a pair";
  for (const std::string& word : Words(result.rows)) {
    EXPECT_TRUE(words.contains(word)) << word;
  }
}

}  // namespace
}  // namespace crossword
