// The free fill over the vocabulary the build made, at "Esteso": from empty
// grids of the models' sizes every result obeys the layout rules and the
// budget and holds words of the level only, none twice.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "fake_message_port.h"
#include "model/fill/fill_index.h"
#include "model/fill/free_fill.h"
#include "model/vocabulary/vocabulary.h"

namespace crossword {
namespace {

using namespace std::chrono_literals;

// Eight grid shapes with two seeds each make 16 fills, each with its own limit of 60 seconds, so a
// slow run can take many minutes. The seeds are fixed so that a failing name points to a fill that
// can be tried again.
TEST(BuiltVocabularyFreeFillTest, EmptyGridsOfTheModelSizesFillWithinTheBudgetAndTheRules) {
  testing::FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  program.VocabFile = BUILT_VOCABULARY;
  // The vocabulary is a product of the build, so a tree without it skips the test instead of
  // failing it.
  if (!std::filesystem::exists(program.VocabFile)) {
    GTEST_SKIP() << "no built vocabulary at " << BUILT_VOCABULARY;
  }
  LoadVocabIndex(program);
  // The level must be set before the index is built from the program, and the words allowed below
  // are read back from that index.
  program.VocabularyLevel = VocabLevel::Extended;
  const FillIndex index = BuildFillIndex(program);
  // One set for each word length, with the length itself as subscript; the lowest entries stay
  // empty.
  std::array<std::set<std::string>, MaxWordLength + 1> level;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    for (int i = 0; i < index.Count(n); ++i) {
      level[n].emplace(index.Word(n, i));
    }
  }
  struct Case {
    int cols;
    int rows;
    bool symmetric;
  };
  const std::vector<Case> cases = {{7, 7, false},   {13, 10, false}, {15, 12, false}, {18, 13, false},
                                   {22, 15, false}, {25, 15, false}, {13, 13, true},  {25, 15, true}};
  for (const Case& c : cases) {
    for (std::uint64_t seed : {11, 12}) {
      const std::string name = std::to_string(c.cols) + "x" + std::to_string(c.rows) +
                               (c.symmetric ? " symmetric" : "") + " seed " + std::to_string(seed);
      FreeFillOptions options;
      options.fill.seed = seed;
      options.fill.timeLimit = 60s;
      options.symmetric = c.symmetric;
      const FreeFillResult result = FreeFill(index, FillRows(c.rows, std::string(c.cols, '.')), options);
      ASSERT_EQ(result.outcome, FillOutcome::Filled) << name;
      EXPECT_EQ(FindGridRuleBreaks(result.rows, c.symmetric), std::vector<GridRuleBreak>{}) << name;
      // The budget is a share of all cells rounded down: a 15x12 grid takes the share of 180.
      EXPECT_LE(result.blackCells, static_cast<int>(std::floor(DefaultBlackShare * c.cols * c.rows))) << name;
      // Starts anew for each grid, so a word may return in another fill but not within the same
      // one.
      std::set<std::string> seen;
      for (const FillSlot& slot : FillSlots(result.rows)) {
        const std::string word = SlotLetters(result.rows, slot);
        EXPECT_TRUE(level[slot.length].contains(word)) << name << ": " << word;
        EXPECT_TRUE(seen.insert(word).second) << name << ": " << word << " twice";
      }
      for (const auto& row : result.rows) {
        for (char ch : row) {
          // A cell still holding '.' would fail here, so this also proves that no cell was left
          // open.
          EXPECT_TRUE(ch == '*' || (ch >= 'A' && ch <= 'Z')) << name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace crossword
