// Undo, redo and symmetry in the editor's main window, through its menus,
// its toolbar and the dialogs that bring in another crossword.
#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/file_lists.h"
#include "dialogs/open_dialog.h"
#include "editor/form1.h"
#include "editor/new_crossword_dialog.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "temp_dir.h"

namespace editor {
namespace {

using crossword::MessageAnswer;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

// A 5 x 4 grid with a black cell at (1, 1): CANE across at row 2.
const std::string Crossword = LayoutFile("05x04", {StoredRow("**........"), StoredRow("C.A.N.E..."),
                                                   StoredRow(".........."), StoredRow("..........")}) +
                              "  1  21-Fedele amico\r\n";

// Each test starts the editor on prova.tvg in a fresh directory, acts through the window and then
// mostly compares the scratch file byte for byte, since it holds the layout being edited. Cells
// are (col, row) counted from 1: row r is LayoutLines[4 + r] and column c starts at character 2 *
// (c - 1), so (3, 2) is LayoutLines[6].substr(4, 2).
class UndoCommandsTest : public ::testing::Test {
 protected:
  // The vocabulary, the model file and the crossword are on disk, and the scratch path is set,
  // before StartWindow runs with the directory and the file. The scratch file has a directory of
  // its own, apart from the crosswords that the open dialog lists.
  UndoCommandsTest() {
    crossword::VocabularyWords words;
    words[3] = {"ORA", "ERA", "ARE", "ORE"};
    words[4] = {"CANE", "RANE", "MELA", "MOLA"};
    words[5] = {"CANTO", "RONDA", "SALTO"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    WriteBytes(dir / "TRAVONEW.DAT", "*A..\r\n....\r\n....\r\n-\r\n");
    WriteBytes(file, Crossword);
    program.ScratchFile = scratch / "_travo_.tmp";
    window = crossword::testing::StartWindow<Form1>(program, dir.path(), file);
    window->Activate();
    crossword::testing::ShowAtExampleSize(*window);
  }
  // Clicks the middle of a cell, well away from its borders, where rounding could pick a
  // neighbour. Column 3 is hit at GridLeft + 2 * CellSize + CellSize / 2.
  void ClickCell(int col, int row) {
    const QPoint at(program.GridLeft + (col - 1) * program.CellSize + program.CellSize / 2,
                    program.GridTop + (row - 1) * program.CellSize + program.CellSize / 2);
    QTest::mouseClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, at);
  }
  QAction* UndoItem() const { return window->Action("MenuAnnulla"); }
  QAction* RedoItem() const { return window->Action("MenuRipeti"); }
  std::string Scratch() const { return ReadBytes(program.ScratchFile); }

  // The order matters: file is built from dir, program from port, and the window works on program.
  // Members are destroyed in reverse, so the window goes before the program and the directories go
  // last.
  TempDir dir;
  TempDir scratch;
  std::filesystem::path file = dir / "prova.tvg";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::unique_ptr<Form1> window;
};

TEST_F(UndoCommandsTest, TheEditMenuOffersUndoRedoAndSymmetryWithTheirShortcuts) {
  ASSERT_NE(UndoItem(), nullptr);
  ASSERT_NE(RedoItem(), nullptr);
  EXPECT_EQ(UndoItem()->text(), "Annulla");
  EXPECT_EQ(UndoItem()->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(RedoItem()->text(), "Ripeti");
  // The list is compared in order; its first entry is the primary shortcut, the one Qt shows
  // beside the menu item.
  EXPECT_EQ(RedoItem()->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
  QAction* symmetry = window->Action("MenuSimmetria");
  ASSERT_NE(symmetry, nullptr);
  EXPECT_EQ(symmetry->text(), "&Simmetria");
  EXPECT_TRUE(symmetry->isCheckable());
  EXPECT_FALSE(symmetry->isChecked()) << "off at start";
  EXPECT_FALSE(UndoItem()->isEnabled()) << "nothing to undo yet";
  EXPECT_FALSE(RedoItem()->isEnabled());
}

TEST_F(UndoCommandsTest, ABlackCellIsUndoneAndRedoneFromTheMenu) {
  const std::string opened = Scratch();
  window->SelectBlackTool();
  // The click lands on the N of CANE, so undo has a letter to bring back and not just an empty
  // cell.
  ClickCell(3, 2);
  const std::string changed = Scratch();
  ASSERT_EQ(program.LayoutLines[6].substr(4, 2), "**");
  EXPECT_TRUE(UndoItem()->isEnabled());

  UndoItem()->trigger();
  EXPECT_EQ(Scratch(), opened);
  EXPECT_EQ(program.LayoutLines[6].substr(4, 2), "N.");
  EXPECT_EQ(program.SlotWords(1, 2, crossword::Across), "CANE.") << "the derived arrays follow";
  EXPECT_FALSE(program.Modified) << "back to the file as it was opened";
  EXPECT_FALSE(UndoItem()->isEnabled());
  EXPECT_TRUE(RedoItem()->isEnabled());
  EXPECT_EQ(program.MousePointer, 4) << "the tool stays armed";

  // Redo must give the same bytes as the click did, and the crossword counts as changed again.
  RedoItem()->trigger();
  EXPECT_EQ(Scratch(), changed);
  EXPECT_TRUE(program.Modified);
}

TEST_F(UndoCommandsTest, CtrlZAndCtrlShiftZReachUndoAndRedo) {
  // Qt matches a window's shortcuts only while that window is the active one.
  window->activateWindow();
  window->RunSizeChange(crossword::SizeChange::AddColumn);
  ASSERT_EQ(program.GridCols, 6);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(program.GridCols, 5);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(program.GridCols, 6);
  // Back to 5 columns and forward to 6 again, this time with the other redo shortcut, Ctrl+Y.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(program.GridCols, 6);
}

TEST_F(UndoCommandsTest, WithSymmetryTheHalfTurnCellChangesTooAndOneUndoTakesBoth) {
  const std::string opened = Scratch();
  window->Action("MenuSimmetria")->trigger();
  ASSERT_TRUE(window->SymmetryOn());
  window->SelectBlackTool();
  // A half turn takes (c, r) to (6 - c, 5 - r) in this grid, so (2, 1) goes to (4, 4).
  ClickCell(2, 1);
  EXPECT_EQ(program.LayoutLines[5].substr(2, 2), "**");
  EXPECT_EQ(program.LayoutLines[8].substr(6, 2), "**") << "(4, 4) is the partner of (2, 1) in 5 x 4";
  window->SelectWhiteTool();
  // This time the partner is clicked, which shows that the pairing works from either end.
  ClickCell(4, 4);
  EXPECT_EQ(program.LayoutLines[5].substr(2, 2), "..");
  EXPECT_EQ(program.LayoutLines[8].substr(6, 2), "..");
  // Two clicks, two undos: if each cell of a pair were a step of its own, four would be needed.
  UndoItem()->trigger();
  UndoItem()->trigger();
  EXPECT_EQ(Scratch(), opened);

  window->Action("MenuSimmetria")->trigger();
  // The white tool was the last one chosen, so the black one has to be taken up again.
  window->SelectBlackTool();
  ClickCell(2, 1);
  EXPECT_EQ(program.LayoutLines[8].substr(6, 2), "..") << "symmetry off again";
}

TEST_F(UndoCommandsTest, TheWholeAutomaticExtractionIsOneStep) {
  const std::string opened = Scratch();
  // The extraction asks its questions through the port: Ok is queued for the first and Yes for up
  // to 39 more.
  port.answers.assign(40, MessageAnswer::Yes);
  port.answers.front() = MessageAnswer::Ok;
  QTest::mouseClick(window->Button(1), Qt::LeftButton);
  ASSERT_NE(Scratch(), opened);
  ASSERT_EQ(program.Definitions(1, 2, crossword::Across), "") << "the extraction cleared the definitions";

  // One undo has to bring back both the letters and the cleared definition and leave nothing
  // further to undo. A history with a step for each word placed would still have steps left.
  UndoItem()->trigger();
  EXPECT_EQ(Scratch(), opened);
  EXPECT_EQ(program.Definitions(1, 2, crossword::Across), "Fedele amico");
  EXPECT_FALSE(UndoItem()->isEnabled());
}

TEST_F(UndoCommandsTest, CapovolgiGrigliaAsksThenMirrorsThePatternAndOneUndoBringsTheWordsBack) {
  const std::string opened = Scratch();
  // The answers are set again before each request, while shown keeps growing: one question after
  // the cancel, two after the Ok, three after the menu item.
  port.answers = {MessageAnswer::Cancel};
  QTest::mouseClick(window->Button(16), Qt::LeftButton);
  ASSERT_EQ(port.shown.size(), 1u) << "a grid with letters is asked about";
  EXPECT_EQ(Scratch(), opened) << "Annulla keeps the grid";
  EXPECT_FALSE(UndoItem()->isEnabled());

  port.answers = {MessageAnswer::Ok};
  QTest::mouseClick(window->Button(16), Qt::LeftButton);
  // Mirroring left to right takes column c to 6 - c, so the black cell of row 1 moves from
  // characters 0 and 1 to 8 and 9.
  EXPECT_EQ(program.LayoutLines[5].substr(0, 2), "..");
  EXPECT_EQ(program.LayoutLines[5].substr(8, 2), "**") << "(1, 1) is now (5, 1)";
  // Row 2 has no black cell, so its slot is still five cells long, now all of them empty.
  EXPECT_EQ(program.SlotWords(1, 2, crossword::Across), ".....") << "no word written backwards";
  EXPECT_EQ(program.Definitions(1, 2, crossword::Across), "");
  EXPECT_TRUE(program.Modified);

  UndoItem()->trigger();
  EXPECT_EQ(Scratch(), opened);
  EXPECT_EQ(program.SlotWords(1, 2, crossword::Across), "CANE.");
  EXPECT_EQ(program.Definitions(1, 2, crossword::Across), "Fedele amico");
  EXPECT_FALSE(UndoItem()->isEnabled()) << "one step";

  port.answers = {MessageAnswer::Ok};
  window->Action("MenuCapovolgi")->trigger();
  EXPECT_EQ(program.LayoutLines[5].substr(8, 2), "**") << "the menu item does the same";
  EXPECT_EQ(port.shown.size(), 3u);
}

TEST_F(UndoCommandsTest, AfterASaveUndoingToTheOpenedStateKeepsModified) {
  window->SelectBlackTool();
  ClickCell(3, 3);
  ASSERT_EQ(window->Save(), frame::MainFrame::SaveOutcome::Written);
  // Undo restores the grid as it was opened, but the file on disk no longer matches it. Without
  // the save the same step would clear Modified.
  UndoItem()->trigger();
  EXPECT_TRUE(program.Modified) << "the file holds the black cell";
  // The answer is for the question at exit; a count of one also shows that neither the save nor
  // the undo asked anything.
  port.answers = {MessageAnswer::Cancel};
  window->close();
  ASSERT_EQ(port.shown.size(), 1u) << "so exit asks whether to save";
  EXPECT_EQ(port.shown[0].title, "Modifica del file corrente");
}

TEST_F(UndoCommandsTest, OpeningAnotherCrosswordEndsTheHistoryButACancelledOpenDoesNot) {
  window->SelectBlackTool();
  ClickCell(3, 3);
  port.answers = {MessageAnswer::Cancel};
  window->Open();
  auto* dialog = qobject_cast<dialogs::Form2*>(window->OpenDialog());
  ASSERT_NE(dialog, nullptr);
  dialog->Cancel();
  EXPECT_TRUE(UndoItem()->isEnabled()) << "a cancelled open keeps the history";

  const std::string other =
      LayoutFile("03x03", {StoredRow("A.B.C."), StoredRow("......"), StoredRow("**....")});
  WriteBytes(dir / "altro.tvg", other);
  // With prova.tvg deleted, altro.tvg is the only .tvg left in the directory for SelectFirstFile
  // to pick.
  std::filesystem::remove(file);
  port.answers = {MessageAnswer::Cancel};
  window->Open();
  dialog = qobject_cast<dialogs::Form2*>(window->OpenDialog());
  ASSERT_NE(dialog, nullptr);
  dialog->Lists().SetPath(QString::fromStdString(dir.path().string()));
  dialog->Lists().SelectFirstFile();
  dialog->Ok();
  ASSERT_EQ(Scratch(), other);
  EXPECT_FALSE(UndoItem()->isEnabled());
  // Triggering the item as well shows that no step of the old crossword can reach the new one.
  UndoItem()->trigger();
  EXPECT_EQ(Scratch(), other);
}

TEST_F(UndoCommandsTest, ANewCrosswordFromAModelIsWhereUndoStops) {
  port.answers = {MessageAnswer::Cancel};
  window->New();
  auto* dialog = qobject_cast<FormNew*>(window->OpenDialog());
  ASSERT_NE(dialog, nullptr);
  dialog->show();
  // Model 0 is the grid of the TRAVONEW.DAT written by the fixture, which has one character a
  // cell. The layout takes two, so "*A.." becomes "**A.....": the star is doubled and a letter is
  // followed by a dot.
  dialog->NewFromTemplate(0);
  ASSERT_EQ(program.CurrentFile, "NUOVOSCH.TVG");
  const std::string fromModel = Scratch();
  EXPECT_FALSE(UndoItem()->isEnabled());

  window->SelectWhiteTool();
  ClickCell(1, 1);
  ASSERT_EQ(program.LayoutLines[5].substr(0, 2), "..");
  // The history starts after the model is in place: its one step is the white cell, and taking
  // that back leaves the new crossword unmodified.
  UndoItem()->trigger();
  EXPECT_EQ(Scratch(), fromModel);
  EXPECT_EQ(program.LayoutLines[5], "**A.....");
  EXPECT_FALSE(program.Modified);
  EXPECT_FALSE(UndoItem()->isEnabled());
}

TEST_F(UndoCommandsTest, UndoDuringThePreviewClosesItFirst) {
  window->SelectBlackTool();
  ClickCell(3, 3);
  window->ShowPreview();
  ASSERT_TRUE(window->PreviewShown());
  // One call does both things: it leaves the preview and takes back the black cell at (3, 3).
  window->Undo();
  EXPECT_FALSE(window->PreviewShown());
  EXPECT_EQ(program.LayoutLines[7].substr(4, 2), "..");
}

}  // namespace
}  // namespace editor
