/*
 * Moves a GridCursor over one 4 x 4 solver grid and compares the cell and direction it ends on
 * after clicks, typing steps, arrows and Tab. The program is passed in with each call that depends
 * on the grid, so a selection can be checked against a grid that changed after it was made.
 * WordThrough, which finds the run of cells around a given cell, is tested first and without a
 * cursor.
 */
#include "model/grid/grid_cursor.h"

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/solving/solving.h"

namespace crossword {

// Found by argument-dependent lookup when a check fails.
inline std::ostream& operator<<(std::ostream& out, const CellPosition& cell) {
  return out << "(" << cell.col << "," << cell.row << ")";
}

namespace {

using testing::FakeMessagePort;
using testing::PutGrid;

// Across words start at (1,1), (2,2), (3,3) and (1,4); down words at
// (2,1), (3,1), (4,1) and (1,3). (1,3) is in no across word.
//   C A S A
//   * O R E
//   . * S E
//   E R O E
class GridCursorTest : public ::testing::Test {
 protected:
  GridCursorTest() { PutGrid(program, {"CASA", "*ORE", ".*SE", "EROE"}); }
  // The cell and the direction, as "(col,row) across".
  std::string At() const { return Named(cursor.Cell(), cursor.Dir()); }
  static std::string Named(CellPosition cell, int dir) {
    return "(" + std::to_string(cell.col) + "," + std::to_string(cell.row) +
           (dir == Across ? ") across" : ") down");
  }
  FakeMessagePort port;
  Program program{ProgramKind::Solver, port};
  GridCursor cursor;
};

// The whole word comes back from its first cell, wherever in it the given cell lies: (3,3) down
// returns (3,1) to (3,4). A run of one cell gives an empty list, just as a black cell does.
TEST(WordThroughTest, RunsBetweenBlackCellsAndEdges) {
  FakeMessagePort port;
  Program program{ProgramKind::Solver, port};
  PutGrid(program, {"CASA", "*ORE", ".*SE", "EROE"});
  struct Case {
    CellPosition cell;
    int dir;
    std::vector<CellPosition> word;
  };
  const Case cases[] = {
      {{3, 1}, Across, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{4, 2}, Across, {{2, 2}, {3, 2}, {4, 2}}},
      {{1, 3}, Across, {}},  // one white cell between the edge and a black one
      {{1, 2}, Across, {}},  // black
      {{1, 4}, Down, {{1, 3}, {1, 4}}},
      {{3, 3}, Down, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
      {{2, 1}, Down, {{2, 1}, {2, 2}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordThrough(program, c.cell, c.dir), c.word) << c.cell << " dir " << c.dir;
  }
}

TEST_F(GridCursorTest, AClickTakesTheAcrossWordAndASecondClickTheDownWord) {
  ASSERT_TRUE(cursor.Click(program, {3, 2}));
  EXPECT_EQ(At(), Named(CellPosition{3, 2}, Across));
  EXPECT_EQ(cursor.Word(program), (std::vector<CellPosition>{{2, 2}, {3, 2}, {4, 2}}));
  cursor.Click(program, {3, 2});
  EXPECT_EQ(At(), Named(CellPosition{3, 2}, Down));
  cursor.Click(program, {3, 2});
  EXPECT_EQ(cursor.Dir(), Across);
}

TEST_F(GridCursorTest, ACellInOnlyOneWordKeepsThatWord) {
  cursor.Click(program, {1, 3});
  EXPECT_EQ(cursor.Dir(), Down) << "the cell is in no across word";
  cursor.Click(program, {1, 3});
  EXPECT_EQ(cursor.Dir(), Down);
  // A refused click leaves the earlier selection alone, as the next check shows.
  EXPECT_FALSE(cursor.Click(program, {1, 2})) << "black";
  EXPECT_EQ(cursor.Cell(), (CellPosition{1, 3}));
}

// The word runs from (2,2) to (4,2), so the third Advance has nowhere to go and the third Retreat
// returns false instead of leaving the word.
TEST_F(GridCursorTest, TypingAdvancesWithinTheWordAndStopsAtItsEnd) {
  cursor.Click(program, {2, 2});
  cursor.Advance(program);
  cursor.Advance(program);
  EXPECT_EQ(cursor.Cell(), (CellPosition{4, 2}));
  cursor.Advance(program);
  EXPECT_EQ(cursor.Cell(), (CellPosition{4, 2}));
  EXPECT_TRUE(cursor.Retreat(program));
  EXPECT_TRUE(cursor.Retreat(program));
  EXPECT_FALSE(cursor.Retreat(program));
  EXPECT_EQ(cursor.Cell(), (CellPosition{2, 2}));
}

TEST_F(GridCursorTest, ArrowsSkipBlackCellsAndTakeTheirAxis) {
  struct Case {
    CellPosition from;
    int dc, dr;
    CellPosition to;
    int dir;
  };
  const Case cases[] = {
      {{2, 1}, 0, 1, {2, 2}, Down},   {{1, 1}, 0, 1, {1, 3}, Down},    // past the black cell
      {{1, 3}, 1, 0, {3, 3}, Across}, {{4, 1}, 1, 0, {4, 1}, Across},  // edge: stays
      {{1, 3}, -1, 0, {1, 3}, Down},                                   // no across word: keeps down
      {{2, 4}, 0, -1, {2, 2}, Down},
  };
  for (const auto& c : cases) {
    // Across is asked for each time, so a Down result comes from a vertical arrow, except at
    // (1,3), which has no across word to select. From (2,4) the upward arrow passes the black
    // (2,3) and lands on (2,2).
    cursor.Select(program, c.from, Across);
    cursor.Move(program, c.dc, c.dr);
    EXPECT_EQ(At(), Named(c.to, c.dir)) << "from " << c.from << " by " << c.dc << "," << c.dr;
  }
}

TEST_F(GridCursorTest, TabGoesThroughAcrossWordsThenDownWordsAndRoundAgain) {
  std::vector<std::string> visited;
  cursor.Select(program, {1, 1}, Across);
  // Four across and four down words make a cycle of eight, so the ninth step reaches (2,2) for the
  // second time. The down word at (1,3) comes last because start cells are taken row by row.
  for (int i = 0; i < 9; ++i) {
    cursor.NextWord(program);
    visited.push_back(At());
  }
  const std::vector<std::string> expected = {"(2,2) across", "(3,3) across", "(1,4) across",
                                             "(2,1) down",   "(3,1) down",   "(4,1) down",
                                             "(1,3) down",   "(1,1) across", "(2,2) across"};
  EXPECT_EQ(visited, expected);
  cursor.NextWord(program, true);
  EXPECT_EQ(At(), Named(CellPosition{1, 1}, Across));
  cursor.NextWord(program, true);
  EXPECT_EQ(At(), Named(CellPosition{1, 3}, Down));
}

// Only answer letters count as filled: the grid itself already holds ORE, yet just the two cells
// given answers are skipped. Going back from (4,2) must reach the previous word and not the start
// of the same one, or the next Tab would end at (3,3).
TEST_F(GridCursorTest, TabLandsOnTheFirstEmptyCellOfTheNextWord) {
  SetAnswerLetter(program, {2, 2}, 'O');
  SetAnswerLetter(program, {3, 2}, 'R');
  cursor.Select(program, {1, 1}, Across);
  cursor.NextWord(program);
  EXPECT_EQ(cursor.Cell(), (CellPosition{4, 2}));
  cursor.NextWord(program, true);
  cursor.NextWord(program);
  EXPECT_EQ(cursor.Cell(), (CellPosition{4, 2})) << "backwards from the middle of a word";
}

TEST_F(GridCursorTest, ACellThatTurnedBlackIsDropped) {
  cursor.Click(program, {3, 3});
  // The grid is replaced under the cursor, and Validate is what makes it let go of (3,3), now
  // black.
  PutGrid(program, {"CASA", "*ORE", ".**E", "EROE"});
  cursor.Validate(program);
  EXPECT_FALSE(cursor.HasCell());
  EXPECT_TRUE(cursor.Word(program).empty());
}

TEST_F(GridCursorTest, NothingSelectedMovesNowhere) {
  cursor.Move(program, 1, 0);
  cursor.Advance(program);
  EXPECT_FALSE(cursor.HasCell());
  cursor.NextWord(program);
  EXPECT_EQ(At(), Named(CellPosition{1, 1}, Across)) << "Tab starts at the first word";
}

}  // namespace
}  // namespace crossword
