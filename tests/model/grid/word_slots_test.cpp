/*
 * Checks how a grid is cut into word slots: which cells start a word across, down or both, how the
 * starts are numbered, and which letters each slot holds. Each test lays out a grid from text with
 * PutGrid and then reads the kinds, numbers and slot words kept in the program. A start needs a
 * black cell or the edge before it and at least one more white cell after it in that direction.
 * Numbers run in reading order, one for each start cell.
 */
#include "model/grid/word_slots.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;

class WordSlotsTest : public ::testing::Test {
 protected:
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};

  // Collects row by row, so the result reads like the grid on screen, although the accessor takes
  // the column first.
  std::vector<std::vector<int>> Numbers() const {
    std::vector<std::vector<int>> rows;
    for (int r = 1; r <= program.GridRows; ++r) {
      rows.emplace_back();
      for (int c = 1; c <= program.GridCols; ++c) {
        rows.back().push_back(program.CellNumbers(c, r));
      }
    }
    return rows;
  }
};

TEST_F(WordSlotsTest, AllWhiteThreeByThreeGridIsNumberedInReadingOrder) {
  PutGrid(program, {"...", "...", "..."});
  struct Case {
    int col, row;
    CellKind kind;
    int number;
  } cases[] = {
      {1, 1, KindBoth, 1},   {2, 1, KindDown, 2},  {3, 1, KindDown, 3},
      {1, 2, KindAcross, 4}, {2, 2, KindWhite, 0}, {3, 2, KindWhite, 0},
      {1, 3, KindAcross, 5}, {2, 3, KindWhite, 0}, {3, 3, KindWhite, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(program.CellKinds(c.col, c.row), c.kind) << c.col << "," << c.row;
    EXPECT_EQ(program.CellNumbers(c.col, c.row), c.number) << c.col << "," << c.row;
  }
  EXPECT_EQ(program.SlotWords(1, 1, Across), "...");
  EXPECT_EQ(program.SlotWords(1, 1, Down), "...");
}

TEST_F(WordSlotsTest, ABlackCellRenumbersTheStartCellsAfterIt) {
  PutGrid(program, {"....", "....", "...."});
  EXPECT_EQ(Numbers(), (std::vector<std::vector<int>>{{1, 2, 3, 4}, {5, 0, 0, 0}, {6, 0, 0, 0}}));
  PutGrid(program, {"....", ".*..", "...."});
  // Column 2 and row 2 are cut to single cells; row 2 starts again at column 3.
  EXPECT_EQ(Numbers(), (std::vector<std::vector<int>>{{1, 0, 2, 3}, {0, 0, 4, 0}, {5, 0, 0, 0}}));
  EXPECT_EQ(program.CellKinds(2, 1), KindWhite);
  EXPECT_EQ(program.CellKinds(3, 2), KindAcross);
  EXPECT_EQ(program.CellKinds(1, 2), KindWhite);
}

TEST_F(WordSlotsTest, SlotWordsHoldTheLettersUpToTheNextBlackCell) {
  PutGrid(program, {"CANE*", "A.*OR", "SOLE."});
  EXPECT_EQ(program.SlotWords(1, 1, Across), "CANE");
  EXPECT_EQ(program.SlotWords(1, 1, Down), "CAS");
  // The slot begins at column 4 because column 3 is black; the row's edge ends it after two
  // letters.
  EXPECT_EQ(program.SlotWords(4, 2, Across), "OR");
  EXPECT_EQ(program.SlotWords(1, 3, Across), "SOLE.");
  EXPECT_EQ(program.CellKinds(3, 1), KindWhite);  // "N" above a black cell is no slot
  EXPECT_EQ(program.SlotWords(5, 2, Down), "R.");
  EXPECT_EQ(program.CellKinds(5, 2), KindDown);
}

TEST_F(WordSlotsTest, CellsAtTheEdgesAndIsolatedCellsStartNothing) {
  PutGrid(program, {".*.", "*.*", "..."});
  EXPECT_EQ(program.CellKinds(1, 1), KindWhite);  // black right and below
  EXPECT_EQ(program.CellKinds(3, 1), KindWhite);  // last column, black below
  // Two white cells are enough for a slot: (2, 2) and (2, 3), with the black cell (2, 1) above
  // them.
  EXPECT_EQ(program.CellKinds(2, 2), KindDown);   // below it the last row is white
  EXPECT_EQ(program.CellKinds(1, 3), KindAcross);
  EXPECT_EQ(program.CellKinds(3, 3), KindWhite);  // last row, last column
  EXPECT_EQ(Numbers(), (std::vector<std::vector<int>>{{0, 0, 0}, {0, 1, 0}, {2, 0, 0}}));
}

TEST_F(WordSlotsTest, ARowOfTwentyFiveWhiteCellsIsOneSlot) {
  // The black rows below leave the first row without down words, so (1, 1) is across only.
  PutGrid(program, {"ABCDEFGHIJKLMNOPQRSTUVWXY", "*************************", "*************************"});
  EXPECT_EQ(program.CellKinds(1, 1), KindAcross);
  EXPECT_EQ(program.CellNumbers(1, 1), 1);
  EXPECT_EQ(program.SlotWords(1, 1, Across), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

TEST_F(WordSlotsTest, LettersDoNotChangeKindsOrNumbers) {
  PutGrid(program, {".....", "..*..", "....."});
  const auto numbers = Numbers();
  std::vector<CellKind> kinds;
  // Kinds are gathered column by column, 15 in all. The second pass must walk the cells in the
  // same order, since the running index i is what pairs each cell with its earlier kind.
  for (int c = 1; c <= 5; ++c) {
    for (int r = 1; r <= 3; ++r) {
      kinds.push_back(program.CellKinds(c, r));
    }
  }
  PutGrid(program, {"MARE.", "OR*AL", "TESTA"});
  EXPECT_EQ(Numbers(), numbers);
  for (int c = 1, i = 0; c <= 5; ++c) {
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(program.CellKinds(c, r), kinds[i++]);
    }
  }
}

TEST_F(WordSlotsTest, NumbersAreHandedOutTheMomentTheyAreAssigned) {
  PutGrid(program, {"...", ".*.", "..."});
  std::vector<std::tuple<int, int, int>> told;
  // The callback gets column, row and number. It is called once for (1, 1), which starts both
  // ways, and not at all for cells that start nothing, such as (2, 1) above the black cell.
  BuildSlots(program, [&](int col, int row, int number) { told.emplace_back(col, row, number); });
  EXPECT_EQ(told, (std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {3, 1, 2}, {1, 3, 3}}));
}

}  // namespace
}  // namespace crossword
