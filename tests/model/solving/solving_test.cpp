#include "model/solving/solving.h"

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;

class SolvingTest : public ::testing::Test {
 protected:
  FakeMessagePort port;
  Program solver{ProgramKind::Solver, port};
};

TEST_F(SolvingTest, AnAnswerGoesIntoTheAnswerSlotsAndADotLeavesACellEmpty) {
  PutGrid(solver, {"CASA", "O..*", "SOLE"});
  WriteAnswer(solver, 1, 1, Across, "CA.A");
  // The pairs are CC, AA, S. and AA, so the third answer is still empty.
  EXPECT_EQ(solver.LayoutLines[5], "CCAAS.AA");
  EXPECT_EQ(PlayerLetters(solver, 1, 1, Across), "CA.A");
  WriteAnswer(solver, 1, 1, Down, "XOS");
  EXPECT_EQ(PlayerLetters(solver, 1, 1, Down), "XOS");
  // Both words share the cell (1, 1), so the X of the down word replaces the C of the across word.
  EXPECT_EQ(PlayerLetters(solver, 1, 1, Across), "XA.A");
  EXPECT_EQ(solver.LayoutLines[6], "OO....**") << "letters never change";
}

// Three wrong letters (row 3) and four letters not yet answered (three in
// row 1, one in row 3); black cells and cells the setter left empty count
// nothing.
TEST_F(SolvingTest, TheCheckCountsWrongAndEmptyCells) {
  PutGrid(solver, {"CASA*", "O...*", "SOLE."});
  solver.LayoutLines[5] = "C.A.S.AA**";
  solver.LayoutLines[6] = "OO......**";
  solver.LayoutLines[7] = "SXOXLXE...";
  EXPECT_EQ(CountWrongLetters(solver), 7);
  // An empty time is enough, because this message does not mention the time.
  EXPECT_EQ(SolutionReport(solver, {}), "Mi spiace ma ci sono ancora 7 lettere diverse o non risolte!");
}

TEST_F(SolvingTest, ASolvedCrosswordReportsMinutesAndSeconds) {
  PutGrid(solver, {"RE.", "...", "..A"});
  solver.LayoutLines[5] = "RREE..";
  solver.LayoutLines[7] = "....AA";
  solver.StartTime = std::chrono::steady_clock::time_point(std::chrono::hours(30));
  // 125.9 seconds are reported as 2 minutes and 5 seconds: the fraction is cut off, not rounded
  // up.
  const auto later = solver.StartTime + std::chrono::milliseconds(125'900);
  EXPECT_EQ(SolutionReport(solver, later), "Bravo! hai risolto il cruciverba in 2 minuti e 5 secondi");
}

TEST_F(SolvingTest, ClearingLeavesBlackCellsAndEmptiesEveryOtherAnswer) {
  PutGrid(solver, {"CA*", "A.*", "SOL"});
  solver.LayoutLines[5] = "CXAA**";
  solver.LayoutLines[7] = "SSOOLL";
  ClearAnswers(solver);
  // The wrong X and the right A both go, while the setter's letters stay. A black cell has a star
  // in both places and must keep the second one too.
  EXPECT_EQ(solver.LayoutLines[5], "C.A.**");
  EXPECT_EQ(solver.LayoutLines[6], "A...**");
  EXPECT_EQ(solver.LayoutLines[7], "S.O.L.");
}

}  // namespace
}  // namespace crossword
