/*
 * Tests the fill that sets black cells as well as words. EveryWordIndex supplies every string over
 * a few letters, so what decides a test is the layout and not the vocabulary. The rule finder is
 * tested first, because ExpectValidFreeFill relies on it when it judges a result against the
 * input, the index and the budget. The other tests cover given cells, layouts beyond mending, and
 * searches ended by time, by cancelling or by a decision limit, where the input rows must come
 * back unchanged.
 */
#include "model/fill/free_fill.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/fill/complete_fill.h"
#include "model/fill/fill_index.h"

namespace crossword {
namespace {

using Kind = GridRuleBreak::Kind;
using namespace std::chrono_literals;

// Every word of `letters` of each length from 3 to `longest`, all tier 1:
// any layout whose slots are short enough has a fill, so what the free fill
// decides is where the black cells go.
FillIndex EveryWordIndex(const std::string& letters, int longest) {
  FillIndex index;
  for (int n = MinWordLength; n <= longest; ++n) {
    std::string words;
    // One digit for each position, counted up like a number in base letters.size(). AB at length 3
    // runs from AAA, AAB, ABA to BBB, 8 words. The number grows as a power of the length: ABC at
    // length 7 is already 2187 words.
    std::vector<int> digits(n, 0);
    while (true) {
      for (int d : digits) {
        words += letters[d];
      }
      int k = n - 1;
      // Adds one to the last digit. A digit that reaches the end goes back to 0 and carries to its
      // left; when the carry leaves the first digit, k is -1 and the last word has been written.
      while (k >= 0 && ++digits[k] == static_cast<int>(letters.size())) {
        digits[k--] = 0;
      }
      if (k < 0) {
        break;
      }
    }
    const int count = static_cast<int>(words.size()) / n;
    index.SetBlock(n, words, {count, count, count, count});
  }
  return index;
}

// Takes columns first, though FillRows is built from the number of rows and then the row text.
FillRows Empty(int cols, int rows) { return FillRows(rows, std::string(cols, '.')); }

int Blacks(const FillRows& rows) {
  int count = 0;
  for (const auto& row : rows) {
    count += static_cast<int>(std::count(row.begin(), row.end(), '*'));
  }
  return count;
}

// The result obeys every rule, keeps the input's letters and black cells,
// fills every white cell, uses each word of the index once at most and
// stays within the budget; its counts are those of its rows.
void ExpectValidFreeFill(const FillIndex& index, const FillRows& input, const FreeFillResult& result,
                         const FreeFillOptions& options, const std::string& name) {
  // An ASSERT leaves only this helper, so the calling test goes on after a failure here. The size
  // checks must stay ahead of the loops, which index both grids alike.
  ASSERT_EQ(result.outcome, FillOutcome::Filled) << name;
  ASSERT_EQ(result.rows.size(), input.size()) << name;
  EXPECT_EQ(FindGridRuleBreaks(result.rows, options.symmetric), std::vector<GridRuleBreak>{}) << name;
  int added = 0;
  for (std::size_t r = 0; r < input.size(); ++r) {
    ASSERT_EQ(result.rows[r].size(), input[r].size()) << name;
    for (std::size_t c = 0; c < input[r].size(); ++c) {
      const char in = input[r][c];
      const char out = result.rows[r][c];
      // An open cell may become a letter or a black cell, and one still open fails. Anything given
      // must come back the same.
      if (in == '.') {
        EXPECT_TRUE(out == '*' || (out >= 'A' && out <= 'Z')) << name << " cell " << c + 1 << "," << r + 1;
        added += out == '*' ? 1 : 0;
      } else {
        EXPECT_EQ(out, in) << name << " cell " << c + 1 << "," << r + 1;
      }
    }
  }
  std::set<std::string> seen;
  for (const FillSlot& slot : FillSlots(result.rows)) {
    const std::string word = SlotLetters(result.rows, slot);
    bool known = false;
    // Compares with the index word by word, since the index is asked by position and not by
    // spelling.
    for (int i = 0; i < index.Count(slot.length) && !known; ++i) {
      known = index.Word(slot.length, i) == word;
    }
    EXPECT_TRUE(known) << name << ": " << word << " is no word of the index";
    EXPECT_TRUE(seen.insert(word).second) << name << ": " << word << " twice";
  }
  const int cells = static_cast<int>(input.size() * input.front().size());
  EXPECT_EQ(result.cellCount, cells) << name;
  EXPECT_EQ(result.blackCells, Blacks(result.rows)) << name;
  EXPECT_EQ(result.addedBlackCells, added) << name;
  // The budget is a share of all cells, rounded down: 0.30 of 180 cells allows 54. The small
  // addition keeps a product that should be whole from being rounded down to one less.
  EXPECT_LE(result.blackCells, static_cast<int>(std::floor(options.blackShare * cells + 1e-9))) << name;
  EXPECT_DOUBLE_EQ(result.BlackShare(), static_cast<double>(result.blackCells) / cells) << name;
}

TEST(GridRulesTest, EachRuleIsFoundWhereItBreaksAndAGoodGridBreaksNone) {
  struct Case {
    const char* name;
    FillRows rows;
    bool symmetric;
    std::vector<GridRuleBreak> expected;
  };
  // Breaks are given as column, then row, counted from 1. A long run is reported at its first
  // cell. Of separate parts, the cells of the smaller are listed; in "two parts" both have six
  // cells and the left one counts as the main part.
  const std::vector<Case> cases = {
      {"a good grid", {"...*", "....", "*..."}, false, {}},
      {"the same in symmetry", {"...*", "....", "*..."}, true, {}},
      {"asymmetric", {"...*", "....", "...."}, true, {{Kind::Asymmetric, 4, 1}}},
      {"fifteen cells are allowed", {std::string(15, '.'), std::string(15, '.')}, false, {}},
      {"sixteen are not",
       {std::string(16, '.'), std::string(16, '.')},
       false,
       {{Kind::LongRun, 1, 1}, {Kind::LongRun, 1, 2}}},
      {"sixteen down", FillRows(16, ".."), false, {{Kind::LongRun, 1, 1}, {Kind::LongRun, 2, 1}}},
      {"a pair apart",
       {"..*.", "***.", "...."},
       false,
       {{Kind::Disconnected, 1, 1}, {Kind::Disconnected, 2, 1}}},
      {"a lone white cell", {".*..", "*...", "...."}, false,
       {{Kind::LoneCell, 1, 1}, {Kind::Disconnected, 1, 1}}},
      {"two parts", {"..*..", "..*..", "..*.."}, false,
       {{Kind::Disconnected, 4, 1}, {Kind::Disconnected, 5, 1}, {Kind::Disconnected, 4, 2},
        {Kind::Disconnected, 5, 2}, {Kind::Disconnected, 4, 3}, {Kind::Disconnected, 5, 3}}},
      {"a black square", {"....", ".**.", ".**.", "...."}, false, {{Kind::BlackBlock, 2, 2}}},
      {"letters count as white", {"AB*", "CDE"}, false, {}},
  };
  for (const Case& c : cases) {
    // The lists are compared in order, so the finder must report the kinds in a fixed sequence and
    // the cells row by row.
    EXPECT_EQ(FindGridRuleBreaks(c.rows, c.symmetric), c.expected) << c.name;
  }
}

TEST(FreeFillTest, FromEmptyGridsOfManySizesEveryResultObeysTheRulesAndTheBudget) {
  // Words of 3 to 6 letters only: every run of 7 or more must be cut.
  const FillIndex index = EveryWordIndex("ABC", 6);
  struct Case {
    int cols;
    int rows;
    bool symmetric;
  };
  // The 4x3 grid is the one case whose runs all fit words of the index, so it may come back
  // without a black cell.
  const std::vector<Case> cases = {{7, 7, false},   {9, 9, false},   {13, 10, false}, {15, 12, false},
                                   {25, 15, false}, {9, 9, true},    {13, 10, true},  {15, 12, true},
                                   {25, 15, true},  {16, 13, false}, {4, 3, false}};
  for (const Case& c : cases) {
    for (std::uint64_t seed : {1, 2, 3}) {
      FreeFillOptions options;
      options.fill.seed = seed;
      options.fill.timeLimit = 30s;
      options.symmetric = c.symmetric;
      const FillRows input = Empty(c.cols, c.rows);
      const FreeFillResult result = FreeFill(index, input, options);
      const std::string name = std::to_string(c.cols) + "x" + std::to_string(c.rows) +
                               (c.symmetric ? " symmetric" : "") + " seed " + std::to_string(seed);
      ExpectValidFreeFill(index, input, result, options, name);
      for (const FillSlot& slot : FillSlots(result.rows)) {
        EXPECT_LE(slot.length, 6) << name;
      }
      // A side of 7 or more has no word to span it, so at least one black cell must have been
      // added.
      if (c.cols >= 7 || c.rows >= 7) {
        EXPECT_GT(result.addedBlackCells, 0) << name;
      }
    }
  }
}

TEST(FreeFillTest, NoBlackCellIsAddedWhereTheWordsNeedNone) {
  const FillIndex index = EveryWordIndex("ABC", 7);
  FreeFillOptions options;
  options.fill.timeLimit = 30s;
  // Seven across and six down are both lengths in the index, so the grid fills with no black cell,
  // and adding one would be waste.
  const FreeFillResult result = FreeFill(index, Empty(7, 6), options);
  ExpectValidFreeFill(index, Empty(7, 6), result, options, "7x6");
  EXPECT_EQ(result.blackCells, 0);
}

TEST(FreeFillTest, GivenLettersAndBlackCellsStayAndSymmetryCompletesTheGivenBlackCells) {
  const FillIndex index = EveryWordIndex("ABC", 5);
  FillRows input = Empty(13, 10);
  // The given letters of the first and last row lie opposite each other under a half turn, so
  // symmetry asks for no black cell on either.
  input[0].replace(0, 4, "ABCA");
  input[4][6] = '*';
  input[9].replace(9, 4, "CCBA");
  input[7][2] = 'B';
  for (bool symmetric : {false, true}) {
    for (std::uint64_t seed : {4, 5}) {
      FreeFillOptions options;
      options.fill.seed = seed;
      options.fill.timeLimit = 30s;
      options.symmetric = symmetric;
      const FreeFillResult result = FreeFill(index, input, options);
      const std::string name = std::string(symmetric ? "symmetric" : "free") + " seed " + std::to_string(seed);
      ExpectValidFreeFill(index, input, result, options, name);
      if (symmetric) {
        // On 13 columns and 10 rows the half turn takes row 4, column 6 to row 9 - 4 = 5, column
        // 12 - 6 = 6, counted from 0. The input leaves that cell open, so the fill must blacken
        // it.
        EXPECT_EQ(result.rows[5][6], '*') << name;
      }
    }
  }
}

TEST(FreeFillTest, ALayoutThatBlackCellsCannotMendIsImpossibleAndSaysWhy) {
  const FillIndex index = EveryWordIndex("AB", 5);
  struct Case {
    const char* name;
    FillRows rows;
    bool symmetric;
    std::vector<GridRuleBreak> breaks;
    bool overBudget = false;
  };
  // In each case the fault lies in given cells, which the fill may not change. Of the two runs of
  // sixteen only the first is reported: the second is open and a black cell can cut it. In the
  // last case 8 of 21 cells are black, about 38 percent, and no rule is broken, so `overBudget`
  // alone gives the reason.
  const std::vector<Case> cases = {
      {"a black square", {".......", ".**....", ".**....", "......."}, false, {{Kind::BlackBlock, 2, 2}}},
      {"a mirror holding a letter", {"*......", ".......", "......A"}, true, {{Kind::Asymmetric, 1, 1}}},
      {"a lone letter", {"A*.....", "*......", "......."}, false,
       {{Kind::LoneCell, 1, 1}, {Kind::Disconnected, 1, 1}}},
      {"sixteen letters", {"ABABABABABABABAB", "................"}, false, {{Kind::LongRun, 1, 1}}},
      {"black cells over the budget", {"*.*.*.*", ".......", "*.*.*.*"}, false, {}, true},
  };
  for (const Case& c : cases) {
    FreeFillOptions options;
    options.symmetric = c.symmetric;
    options.fill.timeLimit = 10s;
    const FreeFillResult result = FreeFill(index, c.rows, options);
    EXPECT_EQ(result.outcome, FillOutcome::Impossible) << c.name;
    EXPECT_EQ(result.breaks, c.breaks) << c.name;
    EXPECT_EQ(result.overBudget, c.overBudget) << c.name;
    EXPECT_EQ(result.rows, c.rows) << c.name;
    // Far below the limit of 10 seconds: such a layout must be recognised without using up the
    // search time.
    EXPECT_LT(result.elapsed, 1s) << c.name;
  }
}

TEST(FreeFillTest, ABudgetTooSmallIsNeverOverrunTheFillRunsOutOfTimeInstead) {
  // Runs of at most 4 letters on a 15x12 need far more than 5% black cells.
  const FillIndex index = EveryWordIndex("ABC", 4);
  FreeFillOptions options;
  // A row of 15 with runs of at most 4 needs three black cells, as two leave 13 white cells for
  // three runs that hold 12. Twelve rows need 36, while 5 percent of 180 cells is 9.
  options.blackShare = 0.05;
  options.fill.timeLimit = 300ms;
  const FillRows input = Empty(15, 12);
  const FreeFillResult result = FreeFill(index, input, options);
  // Not Impossible: the input itself breaks no rule and has no black cell, so the search goes on
  // until the time is up.
  EXPECT_EQ(result.outcome, FillOutcome::TimedOut);
  EXPECT_EQ(result.rows, input);
  EXPECT_GE(result.elapsed, 300ms);
  EXPECT_LT(result.elapsed, 2s);
  // The same grid with room enough fills.
  options.blackShare = 0.30;
  options.fill.timeLimit = 30s;
  const FreeFillResult roomy = FreeFill(index, input, options);
  ExpectValidFreeFill(index, input, roomy, options, "30%");
}

TEST(FreeFillTest, CancellingFromAnotherThreadStopsWithinMilliseconds) {
  const FillIndex index = EveryWordIndex("ABC", 4);
  std::atomic<bool> cancel = false;
  FreeFillOptions options;
  // The same budget without a solution as in the test before keeps the search busy, so only the
  // cancelling can end it well before 60 seconds.
  options.blackShare = 0.05;
  options.fill.timeLimit = 60s;
  // The options hold a pointer to the flag, which must therefore outlive the fill. It is atomic
  // because the other thread sets it while the search reads it.
  options.fill.cancel = &cancel;
  std::thread canceller([&] {
    std::this_thread::sleep_for(200ms);
    cancel = true;
  });
  const FreeFillResult result = FreeFill(index, Empty(15, 12), options);
  // Joined before any check, since destroying a thread that was not joined ends the program. The
  // thread also refers to the local flag.
  canceller.join();
  EXPECT_EQ(result.outcome, FillOutcome::Cancelled);
  EXPECT_LT(result.elapsed, 1s);
  EXPECT_EQ(result.rows, Empty(15, 12));
}

TEST(FreeFillTest, TheSameSeedGivesTheSameFill) {
  const FillIndex index = EveryWordIndex("ABC", 5);
  FreeFillOptions options;
  options.fill.timeLimit = 30s;
  options.fill.seed = 9;
  const FreeFillResult first = FreeFill(index, Empty(13, 10), options);
  const FreeFillResult again = FreeFill(index, Empty(13, 10), options);
  // Two fills that ran out of time would both return the input and compare equal, so the first
  // must really be filled.
  ASSERT_EQ(first.outcome, FillOutcome::Filled);
  EXPECT_EQ(first.rows, again.rows);
  options.fill.seed = 10;
  EXPECT_NE(FreeFill(index, Empty(13, 10), options).rows, first.rows);
}

TEST(FreeFillTest, ACompleteFillWithADecisionLimitStopsAsTimedOutAfterThatManyDecisions) {
  const FillIndex index = EveryWordIndex("ABC", 7);
  FillOptions options;
  options.timeLimit = 30s;
  const FillResult unlimited = CompleteFill(index, Empty(7, 7), options);
  ASSERT_EQ(unlimited.outcome, FillOutcome::Filled);
  // Shows that this grid takes more than two decisions, so the limit below truly cuts the search
  // short.
  ASSERT_GT(unlimited.decisions, 2);
  options.decisionLimit = 2;
  const FillResult limited = CompleteFill(index, Empty(7, 7), options);
  // Reported like a passed time limit although the clock has hardly run, so callers tell the two
  // apart only by the decision count.
  EXPECT_EQ(limited.outcome, FillOutcome::TimedOut);
  EXPECT_EQ(limited.decisions, 2);
  EXPECT_EQ(limited.rows, Empty(7, 7));
}

}  // namespace
}  // namespace crossword
