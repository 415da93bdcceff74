// Typing the answers into the solver's grid, checking the word or the
// letter, revealing a letter, and the clock.
#include "solver/grid_typing.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/files/layout_file.h"
#include "model/grid/word_slots.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "solver/form1.h"
#include "solver/solve_clock.h"
#include "temp_dir.h"

namespace solver {
namespace {

using crossword::Across;
using crossword::Down;
using crossword::MessageAnswer;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;
using namespace std::chrono_literals;

// CASA across on row 1, COSE down in column 1, ORA across on row 4 from
// column 2 ... as rows of content letters:
//   C A S A
//   O * * L
//   S * * I
//   E O R A
const std::string Crossword =
    LayoutFile("04x04",
               {StoredRow("C.A.S.A."), StoredRow("O.****L."), StoredRow("S.****I."), StoredRow("E.O.R.A.")}) +
    "  1  11-Abitazione\r\n  1  12-Oggetti\r\n  4  12-Ali senza ...\r\n  1  41-Sono tre\r\n";

// Unlike a fixture with a separate start step, this one has the crossword open and the window
// shown when a test begins, with empty answers and no cell selected. Tests act through clicks and
// keys on the canvas and read the outcome from the model or from the drawn pixels.
class GridTypingTest : public ::testing::Test {
 protected:
  GridTypingTest() {
    crossword::VocabularyWords words;
    words[4] = {"CASA", "COSE", "ALIA", "EORA"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    program.ScratchFile = scratch / "_travo_.tmp";
    WriteBytes(file, Crossword);
    // The members are initialised before this body runs, so `file`, `program` and `now` are ready
    // for the window. The file must be written first because the window opens it at once.
    window = crossword::testing::StartWindow<Form1>(program, dir.path(), file, [this] { return now; });
    window->Activate();
    crossword::testing::ShowAtExampleSize(*window);
  }
  // The default fractions aim at the middle of the cell; tests pass others to hit one half of a
  // start cell.
  QPoint InCell(int col, int row, double fx = 0.5, double fy = 0.5) const {
    return {program.GridLeft + (col - 1) * program.CellSize + static_cast<int>(fx * program.CellSize),
            program.GridTop + (row - 1) * program.CellSize + static_cast<int>(fy * program.CellSize)};
  }
  void Click(int col, int row) {
    QTest::mouseClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, InCell(col, row));
  }
  void Type(const QString& keys) { QTest::keyClicks(window->Canvas(), keys); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->Canvas(), key, modifiers);
  }
  // The player's letters of grid row r.
  std::string Answers(int row) const {
    // Grid row r is layout line r + 4, and the answers sit at the odd indexes. "CCAAS.A." gives
    // "CA..", and a black cell shows as a star.
    std::string letters;
    const std::string& line = program.LayoutLines[row + 4];
    for (std::size_t j = 1; j < line.size(); j += 2) {
      letters += line[j];
    }
    return letters;
  }
  std::string Where() const {
    // The cursor is asked for its cell only after HasCell. The text is column, then row: "4,3
    // down" is column 4, row 3.
    const auto& cursor = window->Typing().Cursor();
    if (!cursor.HasCell()) {
      return "nothing";
    }
    return std::to_string(cursor.Cell().col) + "," + std::to_string(cursor.Cell().row) +
           (cursor.Dir() == Across ? " across" : " down");
  }
  // Pixels of the cell's square on the window image that are strong red.
  int RedPixels(int col, int row) const {
    const QImage& image = window->Canvas()->Image();
    int red = 0;
    for (int y = 0; y < program.CellSize; ++y) {
      for (int x = 0; x < program.CellSize; ++x) {
        // InCell with zero fractions is the cell's top-left pixel, and the loops cover the square
        // from there. The limits on green and blue keep white out, and each match adds 1.
        const QColor c = image.pixelColor(InCell(col, row, 0, 0) + QPoint(x, y));
        red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
      }
    }
    return red;
  }
  // A blank corner of the cell, away from its number and letter.
  QColor Corner(int col, int row) const {
    return window->Canvas()->Image().pixelColor(InCell(col, row, 0.85, 0.85));
  }

  TempDir dir;
  TempDir scratch;
  std::filesystem::path file = dir / "gioco.tvg";
  FakeMessagePort port;
  Program program{ProgramKind::Solver, port};
  std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point(1h);
  // Declared last, so that it is destroyed before the Program and the port it works with.
  std::unique_ptr<Form1> window;
};

TEST_F(GridTypingTest, AClickSelectsTheAcrossWordAndASecondClickTheDownWord) {
  EXPECT_EQ(Where(), "nothing");
  Click(1, 1);
  EXPECT_EQ(Where(), "1,1 across");
  EXPECT_EQ(window->StatusText(), " 1 oriz. - Abitazione ");
  // A second click on the same cell turns to the other word, here COSE, because two words cross
  // there.
  Click(1, 1);
  EXPECT_EQ(Where(), "1,1 down");
  EXPECT_EQ(window->StatusText(), " 1 vert. - Oggetti ");
  // Column 4 of row 3 has a black cell to its left and the grid's edge to its right, so ALIA down
  // is its one word.
  Click(4, 3);
  EXPECT_EQ(Where(), "4,3 down") << "the cell is in no across word";
  Click(2, 2);
  EXPECT_EQ(Where(), "4,3 down") << "a black cell selects nothing";
  EXPECT_FALSE(program.Modified);
}

TEST_F(GridTypingTest, AClickOnAStartCellTakesTheWordThePointerNames) {
  const struct {
    double fx, fy;
    const char* where;
  } clicks[] = {
      {0.2, 0.8, "1,1 down"},    // the down arrow: lower-left half
      {0.2, 0.8, "1,1 across"},  // the same word again: the other one
      {0.8, 0.2, "1,1 down"},    // across is current: a second click turns
      {0.8, 0.2, "1,1 across"},
  };
  // The selection carries over from one row of the table to the next, so their order matters. A
  // click takes the word named by the half it hits, unless that word is already current; then it
  // turns to the other one.
  for (const auto& c : clicks) {
    QTest::mouseClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, InCell(1, 1, c.fx, c.fy));
    EXPECT_EQ(Where(), c.where) << c.fx << "," << c.fy;
  }
  QTest::mouseClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, InCell(2, 1, 0.2, 0.8));
  EXPECT_EQ(Where(), "2,1 across") << "inside a word the pointer names nothing";
}

TEST_F(GridTypingTest, TheCurrentWordIsDrawnHighlightedAndTheOthersStayWhite) {
  ASSERT_EQ(Corner(2, 1), QColor(Qt::white));
  // Selects CASA at its second cell: column 3 then shows the word's colour and column 2 the cell's
  // own.
  Click(2, 1);
  const QColor word = Corner(3, 1);
  const QColor cell = Corner(2, 1);
  EXPECT_NE(word, QColor(Qt::white));
  EXPECT_NE(cell, word) << "the cell itself stands out from its word";
  EXPECT_EQ(Corner(2, 4), QColor(Qt::white));
  EXPECT_EQ(Corner(1, 2), QColor(Qt::white));
  // Tab leaves CASA for the next across word, EORA in row 4, so the highlight has to move from one
  // row to the other.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Corner(3, 1), QColor(Qt::white)) << "the old word is white again";
  EXPECT_NE(Corner(2, 4), QColor(Qt::white));
}

TEST_F(GridTypingTest, LettersGoAlongTheWordAndEachIsCommitted) {
  Click(1, 1);
  Type("ca");
  EXPECT_EQ(Answers(1), "CA..");
  EXPECT_EQ(Where(), "3,1 across");
  EXPECT_TRUE(program.Modified);
  EXPECT_NE(ReadBytes(program.ScratchFile).find(StoredRow("CCAAS.A.")), std::string::npos) << "committed";
  // The s and a fill cells 3 and 4. The cursor cannot pass the end, so the x replaces the a in
  // cell 4.
  Type("sax");
  EXPECT_EQ(Answers(1), "CASX") << "the last cell takes every further letter";
  EXPECT_EQ(Where(), "4,1 across");
  // Built by hand so that the event carries the accented text; it replaces the X in the last cell.
  QKeyEvent accented(QEvent::KeyPress, Qt::Key_Agrave, Qt::NoModifier, QString::fromUtf8("à"));
  QApplication::sendEvent(window->Canvas(), &accented);
  EXPECT_EQ(Answers(1), "CASA") << "an accented vowel is its plain letter";
}

TEST_F(GridTypingTest, BackspaceClearsAndGoesBackAndDeleteOnlyClears) {
  Click(1, 1);
  Type("casa");
  // The cursor still stands on the last A, so Backspace clears that cell first and then steps back
  // to column 3.
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Answers(1), "CAS.");
  EXPECT_EQ(Where(), "3,1 across");
  Press(Qt::Key_Backspace);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Answers(1), "C...");
  EXPECT_EQ(Where(), "1,1 across");
  // On the first cell Backspace clears the C and has nowhere to go; the next press finds an empty
  // cell and changes nothing.
  Press(Qt::Key_Backspace);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Answers(1), "....");
  // After three letters the cursor is on cell 4. Left brings it to the S, and Delete empties that
  // cell without moving.
  Type("cas");
  Press(Qt::Key_Left);
  Press(Qt::Key_Delete);
  EXPECT_EQ(Answers(1), "CA..");
  EXPECT_EQ(Where(), "3,1 across");
}

TEST_F(GridTypingTest, ArrowsAndTabMoveTheCursor) {
  Click(1, 1);
  // An arrow across the current direction both turns to the other word and moves on by one cell.
  Press(Qt::Key_Down);
  EXPECT_EQ(Where(), "1,2 down");
  Press(Qt::Key_Right);
  EXPECT_EQ(Where(), "4,2 down") << "past the black cells; no across word there";
  // Tab runs through the across words from top to bottom and then the down words. ALIA is the
  // last, so the next is CASA.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Where(), "1,1 across") << "round again after the last word";
  Press(Qt::Key_Tab);
  EXPECT_EQ(Where(), "1,4 across");
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Where(), "1,1 across");
  EXPECT_FALSE(program.Modified) << "moving changes nothing";
}

TEST_F(GridTypingTest, EnterAndADoubleClickOpenTheAnswerDialogOfTheWord) {
  std::vector<std::string> opened;
  window->ShowAnswerDialog = [&] {
    // The word is recorded before it is overwritten, so the entry shows the letters as they stood
    // when the dialog was asked for.
    opened.push_back(std::to_string(program.EditCol) + "," + std::to_string(program.EditRow) + "," +
                     std::to_string(program.EditDir) + " " +
                     program.AnswerWords(program.EditCol, program.EditRow, program.EditDir));
    program.AnswerWords(program.EditCol, program.EditRow, program.EditDir) = "EORA";
  };
  Click(3, 4);
  Type("o");
  Press(Qt::Key_Return);
  EXPECT_EQ(opened, std::vector<std::string>{"1,4,1 ..O."}) << "the word's start cell, the letters typed";
  EXPECT_EQ(Answers(4), "EORA");
  // No word starts in this cell, so the edit fields point to the start of ALIA in row 1. Its last
  // letter is the A that EORA has just put in the shared corner.
  QTest::mouseDClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, InCell(4, 2));
  EXPECT_EQ(opened.back(), "4,1,2 ...A") << "a cell that starts nothing: the word typed into";
}

TEST_F(GridTypingTest, CheckWordMarksWrongLettersInRedUntilTheyChange) {
  Click(1, 1);
  Type("cosa");
  ASSERT_EQ(RedPixels(2, 1), 0);
  window->Action("MenuCP")->trigger();
  // Asks for more red than a few stray pixels: over half as many as the cell is wide.
  EXPECT_GT(RedPixels(2, 1), program.CellSize / 2) << "O is wrong";
  EXPECT_EQ(RedPixels(1, 1), 0);
  EXPECT_EQ(RedPixels(3, 1), 0);
  EXPECT_EQ(Answers(1), "COSA") << "nothing is revealed";
  EXPECT_EQ(window->StatusText(), "1 lettera sbagliata ");

  // After four letters the cursor rests on cell 4, so three steps lead back to cell 1.
  Press(Qt::Key_Left);
  Press(Qt::Key_Left);
  Press(Qt::Key_Left);
  ASSERT_EQ(Where(), "1,1 across");
  EXPECT_GT(RedPixels(2, 1), 0) << "moving keeps the mark";
  Press(Qt::Key_Right);
  Type("x");
  EXPECT_EQ(RedPixels(2, 1), 0) << "a changed letter loses its mark";
  Press(Qt::Key_Left);
  // The same wrong O is back in its cell, but the mark was dropped with the change and is not
  // worked out again while typing.
  Type("o");
  EXPECT_EQ(RedPixels(2, 1), 0) << "until the next check";
}

TEST_F(GridTypingTest, CheckLetterLooksAtTheCurrentCellOnly) {
  Click(1, 1);
  Type("cose");
  // COSE over CASA has two wrong letters, O in cell 2 and E in cell 4. The cursor now stands on
  // the correct S between them.
  Press(Qt::Key_Left);
  window->CheckLetter();
  EXPECT_EQ(RedPixels(2, 1), 0);
  EXPECT_EQ(RedPixels(3, 1), 0) << "S is right";
  EXPECT_EQ(window->StatusText(), "Nessuna lettera sbagliata ");
  Press(Qt::Key_Right);
  window->CheckLetter();
  EXPECT_GT(RedPixels(4, 1), 0);
}

TEST_F(GridTypingTest, RevealedLettersAreCountedInTheSuccessMessage) {
  Click(1, 1);
  Type("c");
  // The first revealed letter is the A in cell 2. Right has to be pressed afterwards, since the
  // cursor stays there.
  window->Action("MenuRL")->trigger();
  EXPECT_EQ(Answers(1), "CA..");
  EXPECT_EQ(Where(), "2,1 across") << "revealing does not move on";
  EXPECT_TRUE(program.Modified);
  Press(Qt::Key_Right);
  Type("sa");
  // The cell has no across word, so the click picks COSE down and the letters fill rows 3 and 4.
  Click(1, 3);
  Type("se");
  Click(1, 2);
  // The second revealed letter is the O of COSE.
  window->RevealLetter();
  window->RevealLetter();  // already right: not counted again
  Click(4, 2);
  Type("li");
  Click(2, 4);
  Type("o");
  // The third is the R of EORA, where typing the o has left the cursor. The A after it completes
  // the grid.
  window->RevealLetter();
  Press(Qt::Key_Right);
  Type("a");
  now += 125s;
  window->CheckSolution();
  EXPECT_EQ(port.Texts().back(),
            "Bravo! hai risolto il cruciverba in 2 minuti e 5 secondi, con 3 lettere rivelate");
}

TEST_F(GridTypingTest, ResetAsksWithCancelAsTheDefaultAndStartsANewGame) {
  Click(1, 1);
  // Puts a C in the grid, so that the emptied row below shows that revealed letters go too.
  window->RevealLetter();
  port.answers = {MessageAnswer::Ok};
  window->ResetAnswers();
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].title, "Azzeramento soluzioni");
  EXPECT_EQ(port.shown[0].defaultButton, MessageAnswer::Cancel);
  EXPECT_EQ(Answers(1), "....");
  EXPECT_EQ(Where(), "nothing");
  // The reset has dropped the selection, so the keys have no cell to go to.
  Type("casa");
  EXPECT_EQ(Answers(1), "....") << "nothing selected, nothing typed";
}

TEST_F(GridTypingTest, NothingIsTypedDuringThePreview) {
  Click(1, 1);
  window->ShowPreview();
  Type("ca");
  Press(Qt::Key_Tab);
  window->CheckWord();
  EXPECT_EQ(Answers(1), "....");
  EXPECT_FALSE(program.Modified);
  window->ClosePreview();
  // The C lands in cell 1, so the selection outlived the preview and the Tab pressed meanwhile did
  // not move it.
  Type("c");
  EXPECT_EQ(Answers(1), "C...");
}

TEST_F(GridTypingTest, KeysWithControlAreLeftToTheShortcuts) {
  Click(1, 1);
  // Without the modifier the same key would put an A in the selected cell.
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Answers(1), "....");
}

TEST(TypedLetterTest, LettersAndAccentedVowelsOnly) {
  const std::pair<QString, char> cases[] = {{"a", 'A'},
                                            {"Z", 'Z'},
                                            {QString::fromUtf8("è"), 'E'},
                                            {QString::fromUtf8("Ò"), 'O'},
                                            {"1", 0},
                                            {" ", 0},
                                            {".", 0},
                                            {"", 0},
                                            {"ab", 0},
                                            {QString::fromUtf8("ß"), 0}};
  // 0 means that the text is no letter for the grid. Two characters are refused even if both are
  // letters, and so is ß, which is not an accented vowel.
  for (const auto& [text, letter] : cases) {
    EXPECT_EQ(TypedLetter(text), letter) << text.toStdString();
  }
}

TEST_F(GridTypingTest, TheClockShowsTheTimeAndStopsWhileTheProgramIsNotActive) {
  SolveClock& clock = window->TimeShown();
  // Sets the clock running first, so the readings do not depend on how the test window was
  // activated.
  clock.Resume();
  clock.Tick();
  EXPECT_TRUE(clock.Label()->isVisibleTo(window.get()));
  EXPECT_EQ(clock.Label()->text(), "Tempo 00:00");
  now += 65s;
  clock.Tick();
  EXPECT_EQ(clock.Label()->text(), "Tempo 01:05");
  clock.Pause();
  // These 100 seconds fall in the pause: the label stays at 01:05, and the later total is 2 hours
  // and 65 seconds without them.
  now += 100s;
  clock.Tick();
  EXPECT_EQ(clock.Label()->text(), "Tempo 01:05 (in pausa)");
  clock.Resume();
  now += 2h;
  clock.Tick();
  EXPECT_EQ(clock.Label()->text(), "Tempo 2:01:05");
  EXPECT_EQ(clock.Elapsed(), 2h + 65s);
  // Takes the two hours back, leaving 65 seconds of play. The lines below then fill in the whole
  // solution by hand, as the success message needs every answer to match.
  now -= 2h;
  program.LayoutLines[5] = "CCAASSAA";
  program.LayoutLines[6] = "OO****LL";
  program.LayoutLines[7] = "SS****II";
  program.LayoutLines[8] = "EEOORRAA";
  window->CheckSolution();
  EXPECT_EQ(port.Texts().back(), "Bravo! hai risolto il cruciverba in 1 minuti e 5 secondi")
      << "the pause is not counted by the check either";
}

TEST_F(GridTypingTest, APauseAndACancelledDialogKeepTheGameItsMarksAndItsSelection) {
  Click(1, 1);
  window->RevealLetter();
  Press(Qt::Key_Right);
  Type("x");
  window->CheckWord();
  ASSERT_GT(RedPixels(2, 1), 0);
  SolveClock& clock = window->TimeShown();
  // A pause must not look like a new game to HandBack, which drops selection and marks when
  // StartTime shows that another crossword was opened.
  clock.Pause();
  now += 2s;
  clock.Resume();
  // The disabled window stands for one under an open dialog; HandBack has to bring the focus back
  // to the canvas.
  window->setEnabled(false);  // as while the open or import dialog is shown
  window->HandBack();         // as after Annulla in that dialog
  EXPECT_EQ(Where(), "3,1 across");
  EXPECT_EQ(window->focusWidget(), window->Canvas()) << "the letters typed next go into the grid";
  EXPECT_GT(RedPixels(2, 1), 0) << "the red strike stays";
  EXPECT_EQ(window->Typing().RevealedCount(), 1);
  now += 1s;
  // Now StartTime differs from that of the game in play, so the same call clears the selection and
  // the count of revealed letters.
  program.StartTime = now;  // a crossword the open dialog did open
  window->HandBack();
  EXPECT_EQ(Where(), "nothing");
  EXPECT_EQ(window->Typing().RevealedCount(), 0);
}

TEST_F(GridTypingTest, ACrosswordOpenedDuringAPauseCountsFromItsOpening) {
  SolveClock& clock = window->TimeShown();
  clock.Pause();
  now += 30s;
  program.StartTime = now;  // as the open dialog does
  now += 10s;
  // Only the 10 seconds since the opening may be taken off. Taking off the whole pause of 40 would
  // leave the new game at minus 30 seconds.
  clock.Resume();
  EXPECT_EQ(clock.Elapsed(), 0s);
  now += 5s;
  EXPECT_EQ(clock.Elapsed(), 5s);
}

// "Pausa" stops the clock until chosen again, however the program is
// activated meanwhile; the grid takes no letter while the time stands.
TEST_F(GridTypingTest, PausaHoldsTheClockAndTheGridUntilChosenAgain) {
  SolveClock& clock = window->TimeShown();
  clock.Resume();
  Click(1, 1);
  now += 10s;
  QAction* pause = window->Action("MenuPausa");
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->text(), "&Pausa");
  EXPECT_TRUE(window->Button(16)->isVisible());
  pause->trigger();
  EXPECT_TRUE(clock.Held());
  EXPECT_TRUE(pause->isChecked());
  EXPECT_TRUE(window->Button(16)->isChecked());
  now += 100s;
  // Resume ends a pause caused by leaving the program, but not one the player has chosen; the
  // clock stays held at 10 seconds.
  clock.Resume();  // the program activated again
  clock.Tick();
  EXPECT_EQ(clock.Label()->text(), "Tempo 00:10 (in pausa)");
  Type("c");
  EXPECT_EQ(Answers(1), "....");
  // The toolbar button and the menu entry switch the same state, so a pause begun from the menu
  // can end here, and both lose their check mark.
  window->Button(16)->click();
  EXPECT_FALSE(clock.Held());
  EXPECT_FALSE(pause->isChecked());
  now += 5s;
  // 10 seconds before the pause and 5 after it; the 100 in between are left out.
  EXPECT_EQ(clock.Elapsed(), 15s);
  Type("c");
  EXPECT_EQ(Answers(1), "C...");
}

TEST_F(GridTypingTest, TheTimePlayedAndTheRevealedLettersComeBackWithTheSavedFile) {
  window->TimeShown().Resume();
  Click(1, 1);
  window->RevealLetter();
  Click(4, 2);
  window->RevealLetter();
  Type("x");  // over the revealed L: still counted, no longer marked
  now += 95s;
  window->Save();
  const std::string saved = ReadBytes(file);
  // The record has the form of a definition: column 25, row 15, direction 1, then its text. The
  // time is in seconds, and the revealed cells are written column.row. A plus marks one that still
  // shows its revealed letter, so 4.2, typed over with an x, has none.
  EXPECT_NE(saved.find(" 25 151-#dipanero tempo=95 rivelate=1.1+,4.2\r\n"), std::string::npos) << saved;

  FakeMessagePort againPort;
  Program again{ProgramKind::Solver, againPort};
  TempDir againScratch;
  // The second program has a scratch file of its own, apart from the one of the window still open.
  again.ScratchFile = againScratch / "_travo_.tmp";
  // The hour between saving and reopening is not play: the clock goes on from 95 seconds.
  now += 1h;
  auto reopened = crossword::testing::StartWindow<Form1>(again, dir.path(), file, [this] { return now; });
  reopened->Activate();
  reopened->TimeShown().Resume();
  EXPECT_EQ(reopened->TimeShown().Elapsed(), 95s);
  now += 5s;
  EXPECT_EQ(reopened->TimeShown().Elapsed(), 100s);
  // Both revealed letters still count, while the marks list just the C in cell 1,1, the one not
  // typed over.
  EXPECT_EQ(reopened->Typing().RevealedCount(), 2);
  EXPECT_EQ(reopened->Typing().Marks().RevealedShown(again),
            (std::vector<crossword::CellPosition>{{1, 1}}));
  EXPECT_TRUE(againPort.shown.empty());
}

// The record is one more definition to every reader, shown nowhere; the
// editor leaves it out with the player's letters.
TEST_F(GridTypingTest, TheKeptGameLeavesTheFileReadableAndTheEditorDropsIt) {
  window->TimeShown().Resume();
  Click(1, 1);
  window->RevealLetter();
  window->Save();
  FakeMessagePort editorPort;
  Program editor{ProgramKind::Editor, editorPort};
  ASSERT_TRUE(crossword::LoadCrossword(editor, file));
  // The editor reads the added record without telling the user anything.
  EXPECT_TRUE(editorPort.shown.empty());
  crossword::RebuildDerivedArrays(editor);
  const std::filesystem::path edited = dir / "modificato.tvg";
  // Saved under another name, so the solver's own file keeps its record while the copy is checked
  // for the lost record and the kept definitions.
  ASSERT_TRUE(crossword::SaveCrossword(editor, edited));
  EXPECT_EQ(ReadBytes(edited).find("#dipanero"), std::string::npos);
  EXPECT_NE(ReadBytes(edited).find("  1  11-Abitazione"), std::string::npos);
}

}  // namespace
}  // namespace solver
