/*
 * Checks the marks a solver gets on the answers: letters found wrong by a check, letters revealed,
 * and the closing message that mentions the revealed ones. AnswerMarks is kept beside the program,
 * and the tests change the answers through SetAnswerLetter without telling it. What it shows
 * therefore has to be judged against the letter now in the cell. The fixture's 4x3 grid has black
 * cells in the middle of row 2 and one white cell, (4, 2), for which there is no letter.
 */
#include "model/solving/answer_marks.h"

#include <gtest/gtest.h>

#include <chrono>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/solving/solving.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::PutGrid;

class AnswerMarksTest : public ::testing::Test {
 protected:
  AnswerMarksTest() { PutGrid(program, {"CASA", "O**.", "SALE"}); }
  // Fills a row from column 1, one character a cell; a dot stands for an empty answer.
  void Type(int row, const std::string& letters) {
    for (int col = 1; col <= static_cast<int>(letters.size()); ++col) {
      SetAnswerLetter(program, {col, row}, letters[col - 1]);
    }
  }
  FakeMessagePort port;
  Program program{ProgramKind::Solver, port};
  AnswerMarks marks;
};

TEST_F(AnswerMarksTest, OnlyLettersThatDifferAreWrongNotEmptyCells) {
  Type(1, "CORA");
  Type(3, "S..E");
  const std::vector<CellPosition> firstRow{{1, 1}, {2, 1}, {3, 1}, {4, 1}};
  // CORA against CASA differs in columns 2 and 3.
  EXPECT_EQ(marks.CheckLetters(program, firstRow), 2);
  EXPECT_EQ(marks.WrongShown(program), (std::vector<CellPosition>{{2, 1}, {3, 1}}));
  // Two dots and a right E: an empty answer is not a wrong one here.
  EXPECT_EQ(marks.CheckLetters(program, {{2, 3}, {3, 3}, {4, 3}}), 0);
  // Two wrong, two empty in row 3, one empty in row 2 (its "." cell is right).
  EXPECT_EQ(CountWrongLetters(program), 5) << "the whole check still counts the empty cells";
}

TEST_F(AnswerMarksTest, ALetterOnACellTheEditorLeftEmptyIsWrong) {
  SetAnswerLetter(program, {4, 2}, 'X');
  EXPECT_EQ(marks.CheckLetters(program, {{4, 2}}), 1);
}

TEST_F(AnswerMarksTest, AMarkGoesForGoodWhenItsLetterChanges) {
  Type(1, "CORA");
  marks.CheckLetters(program, {{2, 1}});
  // E is wrong as well, but it has not been checked, so it carries no mark.
  SetAnswerLetter(program, {2, 1}, 'E');
  EXPECT_TRUE(marks.WrongShown(program).empty());
  // Called while the cell holds another letter, which drops the mark made for O. Typing O again
  // then finds nothing to show.
  marks.Forget(program);
  SetAnswerLetter(program, {2, 1}, 'O');
  EXPECT_TRUE(marks.WrongShown(program).empty()) << "the same wrong letter typed again is not checked yet";
}

TEST_F(AnswerMarksTest, RevealPutsTheRightLetterAndCountsEachCellOnce) {
  Type(1, "CORA");
  EXPECT_TRUE(marks.Reveal(program, {2, 1}));
  EXPECT_EQ(AnswerLetter(program, {2, 1}), 'A');
  EXPECT_FALSE(marks.Reveal(program, {1, 1})) << "already right";
  EXPECT_FALSE(marks.Reveal(program, {4, 2})) << "nothing to show";
  EXPECT_FALSE(marks.Reveal(program, {2, 2})) << "black";
  // Emptying the answer makes the cell revealable again, but the count stays at 1 because it
  // counts cells and not calls.
  SetAnswerLetter(program, {2, 1}, '.');
  EXPECT_TRUE(marks.Reveal(program, {2, 1}));
  EXPECT_EQ(marks.RevealedCount(), 1);
  EXPECT_TRUE(marks.Reveal(program, {3, 1}));
  EXPECT_EQ(marks.RevealedCount(), 2);
  EXPECT_EQ(marks.RevealedShown(program), (std::vector<CellPosition>{{2, 1}, {3, 1}}));
  marks.Clear();
  EXPECT_EQ(marks.RevealedCount(), 0);
  EXPECT_TRUE(marks.RevealedShown(program).empty());
}

TEST_F(AnswerMarksTest, TheSuccessMessageSaysHowManyLettersWereRevealed) {
  Type(1, "CASA");
  Type(2, "O**.");
  Type(3, "SALE");
  // Start and end are fixed times 125 seconds apart, so the message is known exactly and no real
  // time has to pass.
  program.StartTime = std::chrono::steady_clock::time_point(std::chrono::seconds(10));
  const auto now = program.StartTime + std::chrono::seconds(125);
  EXPECT_EQ(SolutionReport(program, now, 0), "Bravo! hai risolto il cruciverba in 2 minuti e 5 secondi");
  EXPECT_EQ(SolutionReport(program, now, 1),
            "Bravo! hai risolto il cruciverba in 2 minuti e 5 secondi, con 1 lettera rivelata");
  EXPECT_EQ(SolutionReport(program, now, 3),
            "Bravo! hai risolto il cruciverba in 2 minuti e 5 secondi, con 3 lettere rivelate");
  // With one cell empty the crossword is not solved, and the number of revealed letters passed in
  // has no part in the message.
  SetAnswerLetter(program, {1, 1}, '.');
  EXPECT_EQ(SolutionReport(program, now, 3), "Mi spiace ma ci sono ancora 1 lettere diverse o non risolte!");
}

}  // namespace
}  // namespace crossword
