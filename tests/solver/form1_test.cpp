/*
 * Drives the solver's main window from outside: opens a small crossword file, sends mouse events
 * to the canvas or calls window methods, then checks the shared Program, the files on disk and the
 * messages caught by a fake port. The fixture writes the files, and a test calls Start before it
 * touches the window. Tests that aim at cells call ShowAtExampleSize next, as cell positions are
 * computed from the grid measures in Program. Time comes from a field that tests move by hand, and
 * a callback that writes into Program stands in for the answer dialog.
 */
#include "solver/form1.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/file_lists.h"
#include "dialogs/open_dialog.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/files/damaged_answers.h"
#include "model/files/layout_file.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "temp_dir.h"

namespace solver {
namespace {

using crossword::MessageAnswer;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::ProgramEnded;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

// CASA across at the top, COSE down from its first cell.
const std::string Crossword = LayoutFile("04x04", {StoredRow("CCA.S.A."), StoredRow("O.**...."),
                                                   StoredRow("S.**...."), StoredRow("E.......")}) +
                              "  1  11-Abitazione\r\n  1  12-Oggetti\r\n";

class SolverWindowTest : public ::testing::Test {
 protected:
  // Prepares the files but opens no window, so a test can still change the crossword file before
  // Start, as the one with the damaged answer does.
  SolverWindowTest() {
    crossword::VocabularyWords words;
    // The index is the word length; both words have 4 letters.
    words[4] = {"CASA", "COSE"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    program.ScratchFile = scratch / "_travo_.tmp";
    WriteBytes(file, Crossword);
  }

  void Start(const std::filesystem::path& commandLine) {
    // The lambda reads `now` at each call, so a test that moves the field moves the window's time.
    window = crossword::testing::StartWindow<Form1>(program, dir.path(), commandLine, [this] { return now; });
    window->Activate();
  }
  void ShowAtExampleSize() { crossword::testing::ShowAtExampleSize(*window); }
  // Columns and rows count from 1; fx and fy are fractions of a cell. With a cell size of 20,
  // InCell(2, 1, 0.8, 0.2) is 20 + 16 pixels right of GridLeft and 4 below GridTop.
  QPoint InCell(int col, int row, double fx, double fy) const {
    return {program.GridLeft + (col - 1) * program.CellSize + static_cast<int>(fx * program.CellSize),
            program.GridTop + (row - 1) * program.CellSize + static_cast<int>(fy * program.CellSize)};
  }
  void MoveTo(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), window->Canvas()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the move has been handled when MoveTo ends and the
    // event can live on the stack.
    QApplication::sendEvent(window->Canvas(), &move);
  }
  // Points at `at`, double-clicks there, and answers `typed` in the dialog.
  void Answer(QPoint at, const std::string& typed) {
    // `typed` is captured by value because the callback stays installed after Answer returns.
    window->ShowAnswerDialog = [this, typed] {
      program.AnswerWords(program.EditCol, program.EditRow, program.EditDir) = typed;
    };
    // The move comes first because the half of the cell under the pointer settles whether the
    // across or the down word is answered.
    MoveTo(at);
    QTest::mouseDClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, at);
  }

  TempDir dir;
  TempDir scratch;
  std::filesystem::path file = dir / "gioco.tvg";
  FakeMessagePort port;
  Program program{ProgramKind::Solver, port};
  // One hour past the clock's epoch, so a default time_point cannot pass for it.
  std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
  // Declared last and so destroyed first, while the Program, port and time it was given still
  // exist.
  std::unique_ptr<Form1> window;
};

TEST_F(SolverWindowTest, ACommandLineFileOpensWithTheClockRunningAndNoLettersShown) {
  Start(file);
  EXPECT_EQ(program.ToolMode, crossword::ToolMode::Words);
  EXPECT_EQ(program.StartTime, now);
  // The scratch file starts as a byte for byte copy of the opened one, including the C already
  // stored as the first answer.
  EXPECT_EQ(ReadBytes(program.ScratchFile), Crossword);
  for (int number : {1, 2, 3, 10, 11, 14}) {
    EXPECT_TRUE(window->Button(number)->isVisibleTo(window.get())) << number;
  }
  EXPECT_FALSE(window->Button(15)->isVisibleTo(window.get()));
  EXPECT_TRUE(window->windowTitle().startsWith("Dipanero - Cruciverba 4x4  "));
}

TEST_F(SolverWindowTest, TheDirectionFollowsThePointerAndTheAnswerGoesIntoTheGrid) {
  Start(file);
  ShowAtExampleSize();
  // In a cell where two words start, the upper-right half names the across word and the lower-left
  // half the down word.
  MoveTo(InCell(1, 1, 0.8, 0.2));
  EXPECT_EQ(window->StatusText(), " 1 orizzontale ");
  EXPECT_EQ(window->HintLabel()->text(), "  1 oriz. -Abitazione ");
  MoveTo(InCell(1, 1, 0.2, 0.8));
  EXPECT_EQ(window->StatusText(), "  1 verticale ");

  Answer(InCell(1, 1, 0.2, 0.8), "COSE");
  EXPECT_EQ(program.EditDir, crossword::Down);
  // A dot leaves its slot empty. Each cell is a content and answer pair, so CA.A over CASA reads
  // CC, AA, S., AA.
  Answer(InCell(1, 1, 0.8, 0.2), "CA.A");
  EXPECT_EQ(program.LayoutLines[5], "CCAAS.AA");
  EXPECT_EQ(program.LayoutLines[8].substr(0, 2), "EE");
  EXPECT_TRUE(program.Modified);
  EXPECT_NE(ReadBytes(program.ScratchFile).find(StoredRow("CCAAS.AA")), std::string::npos) << "committed";

  now += std::chrono::seconds(125);
  // The S is the one letter missing. Cells with a dot as content hold a dot as answer too, so they
  // add nothing to the count.
  window->CheckSolution();
  EXPECT_EQ(port.Texts().back(), "Mi spiace ma ci sono ancora 1 lettere diverse o non risolte!");
  Answer(InCell(1, 1, 0.8, 0.2), "CASA");
  window->CheckSolution();
  EXPECT_EQ(port.Texts().back(), "Bravo! hai risolto il cruciverba in 2 minuti e 5 secondi");
}

TEST_F(SolverWindowTest, ACancelledAnswerKeepsTheLettersButCountsAsAChange) {
  Start(file);
  ShowAtExampleSize();
  Answer(InCell(1, 1, 0.8, 0.2), "CASA");
  // Cleared by hand, so that the flag found set below can come only from the cancelled dialog.
  program.Modified = false;
  window->ShowAnswerDialog = [] {};
  MoveTo(InCell(1, 1, 0.8, 0.2));
  QTest::mouseDClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, InCell(1, 1, 0.8, 0.2));
  EXPECT_EQ(program.LayoutLines[5], "CCAASSAA");
  EXPECT_TRUE(program.Modified);
}

TEST_F(SolverWindowTest, ResetEmptiesEveryAnswerAndRestartsTheClock) {
  Start(file);
  ShowAtExampleSize();
  Answer(InCell(1, 1, 0.8, 0.2), "CASA");
  now += std::chrono::seconds(30);
  // The port hands these out in order: the first reset is refused, the second confirmed.
  port.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
  window->ResetAnswers();
  EXPECT_EQ(program.LayoutLines[5], "CCAASSAA") << "Cancel keeps the answers";
  window->ResetAnswers();
  EXPECT_EQ(port.shown.back().title, "Azzeramento soluzioni");
  // The C that came with the file is emptied as well, not just the letters typed here.
  EXPECT_EQ(program.LayoutLines[5], "C.A.S.A.");
  EXPECT_EQ(program.LayoutLines[6], "O.**....");
  EXPECT_EQ(program.StartTime, now);
}

// A black cell's mark in a white cell's answer is damage the player did not
// make: it is told, the cell left empty, and the game goes on.
TEST_F(SolverWindowTest, AStarInTheAnswerOfAWhiteCellIsEmptiedAndTheSolverGoesOn) {
  std::string damaged = Crossword;
  // The replaced text keeps its 8 characters. The star goes into the second one, the answer slot
  // of the O, which is stored unshifted.
  damaged.replace(damaged.find(StoredRow("O.**....")), 8, StoredRow("O***...."));
  WriteBytes(file, damaged);
  ASSERT_NO_THROW(Start(file));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{crossword::DamagedAnswersText(file.string(), 1)});
  EXPECT_EQ(program.LayoutLines[6], "O.**....");
  ShowAtExampleSize();
  window->RedrawGrid();
  EXPECT_EQ(port.Texts().size(), 1u) << "drawn without a word";
}

TEST_F(SolverWindowTest, SavedAnswersComeBackWhenTheFileIsOpenedAgain) {
  Start(file);
  ShowAtExampleSize();
  Answer(InCell(1, 1, 0.8, 0.2), "CASA");
  window->Save();
  EXPECT_NE(ReadBytes(file).find(StoredRow("CCAASSAA")), std::string::npos);

  port.answers = {MessageAnswer::Cancel};
  window->Open();
  auto* dialog = qobject_cast<dialogs::Form2*>(window->OpenDialog());
  ASSERT_NE(dialog, nullptr);
  // The folder is set before the name, since the name box receives a bare file name.
  dialog->Lists().SetPath(QString::fromStdString(dir.path().string()));
  dialog->NameBox()->setText("gioco.tvg");
  dialog->Ok();
  EXPECT_EQ(program.LayoutLines[5], "CCAASSAA");
  EXPECT_FALSE(program.Modified);
}

TEST_F(SolverWindowTest, TheEditorLosesThePlayersLetters) {
  Start(file);
  ShowAtExampleSize();
  Answer(InCell(1, 1, 0.8, 0.2), "CASA");
  window->Save();
  FakeMessagePort editorPort;
  Program editor{ProgramKind::Editor, editorPort};
  ASSERT_TRUE(crossword::LoadCrossword(editor, file));
  crossword::HeadlessGridView view(editor);
  // The editor works on the same file through load, redraw and save; afterwards each answer slot
  // of row 1 is a dot again.
  view.RedrawGrid();
  ASSERT_TRUE(crossword::SaveCrossword(editor, file));
  EXPECT_NE(ReadBytes(file).find(StoredRow("C.A.S.A.")), std::string::npos);
}

TEST_F(SolverWindowTest, HelpShowsTheSolversText) {
  Start({});
  window->Help();
  ASSERT_EQ(port.shown.size(), 1u);
  // 82 characters are the 80 of the title sentence and the two carriage returns after it.
  EXPECT_EQ(port.shown[0].text.substr(0, 82),
            "DIPANERO - Programma per risolvere i cruciverba creati con l'ausilio di QUADRIVO\r\r");
  EXPECT_EQ(port.shown[0].title, "");
}

}  // namespace
}  // namespace solver

namespace solver {
namespace {

TEST_F(SolverWindowTest, ThePreviewStopsAnswersUntilItIsClosed) {
  Start(file);
  ShowAtExampleSize();
  window->ShowPreview();
  EXPECT_EQ(program.ToolMode, crossword::ToolMode::Preview);
  EXPECT_TRUE(window->Button(15)->isVisibleTo(window.get()));
  EXPECT_TRUE(window->Button(1)->isVisibleTo(window.get())) << "the toolbar stays";
  EXPECT_FALSE(window->findChild<QMenu*>("MenuUtil")->menuAction()->isEnabled());
  const QImage page = window->Canvas()->Image().copy();
  EXPECT_EQ(page.pixelColor(page.width() / 2, page.height() - 20), QColor(Qt::white)) << "the page";

  // Answer installs a callback that would write CASA, so the unchanged line shows that the
  // double-click did not run it.
  Answer(InCell(1, 1, 0.8, 0.2), "CASA");
  EXPECT_EQ(program.LayoutLines[5], "CCA.S.A.") << "no answer during the preview";

  QTest::mouseClick(window->Button(15), Qt::LeftButton);
  EXPECT_EQ(program.ToolMode, crossword::ToolMode::Words);
  EXPECT_FALSE(window->Button(15)->isVisibleTo(window.get()));
  EXPECT_TRUE(window->findChild<QMenu*>("MenuUtil")->menuAction()->isEnabled());
}

}  // namespace
}  // namespace solver
