/*
 * Drives the editor's main window with grid files in a temporary folder and checks what it draws,
 * says and stores. The fixture writes a vocabulary, Start builds the window, and Activate then
 * opens the command-line file and copies it to the scratch file, from which later activations
 * read. Clicks and moves are sent straight to the widgets, with positions computed from the
 * program's grid geometry. Messages go to a fake port, and an exception stands for the end of the
 * program, so a test can go on after either.
 */
#include "editor/form1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/history/commit.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "temp_dir.h"

namespace editor {
namespace {

using crossword::MessageAnswer;
using crossword::Program;
using crossword::ProgramKind;
using crossword::SizeChange;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::ProgramEnded;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

std::string WhiteRows(int cols, int rows) {
  std::string text;
  // A cell takes two characters in a stored row, so a row of 5 cells is 10 dots. The lines end in
  // CR LF, as in the layout file.
  for (int r = 0; r < rows; ++r) {
    text += StoredRow(std::string(2 * cols, '.')) + "\r\n";
  }
  return text;
}

class Form1Test : public ::testing::Test {
 protected:
  // A vocabulary must exist before Start, because without it the program ends at start-up. EXPECT
  // is used because an ASSERT cannot return from a constructor.
  Form1Test() {
    crossword::VocabularyWords words;
    words[4] = {"MELA", "MOLA"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    program.ScratchFile = dir / "_travo_.tmp";
  }

  // Starts the editor as main() does, with `file` on the command line.
  void Start(const std::filesystem::path& file = {}) {
    // Building the window does not open the file yet; that happens at the first Activate. A
    // missing file therefore shows up there and not here.
    window = crossword::testing::StartWindow<Form1>(program, dir.path(), file);
  }
  void ShowAtExampleSize() { crossword::testing::ShowAtExampleSize(*window); }
  void OpenWhiteGrid(int cols, int rows) {
    // Two digits, an x and two digits make five characters, such as 15x10, and the closing zero
    // makes six, so sizes up to 99 fit.
    char size[8];
    std::snprintf(size, sizeof size, "%02dx%02d", cols, rows);
    WriteBytes(file, LayoutFile(size, {}) + WhiteRows(cols, rows));
    Start(file);
    window->Activate();
  }
  void MoveMouse(QWidget* widget, int x, int y) {
    // The event is delivered at once and without moving the real pointer, so the window's answer
    // can be checked on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  void ClickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    // Aims at the middle of a cell, with columns and rows counted from 1. With cells of 62 and the
    // grid at 39, 40, cell (3, 2) is clicked at 39 + 124 + 31 = 194 and 40 + 62 + 31 = 133.
    const QPoint at(program.GridLeft + (col - 1) * program.CellSize + program.CellSize / 2,
                    program.GridTop + (row - 1) * program.CellSize + program.CellSize / 2);
    QTest::mouseClick(window->Canvas(), button, Qt::NoModifier, at);
  }

  // The folder comes first because the file path is made from it. The window comes last, so that
  // it is destroyed before the program and the port it works with.
  TempDir dir;
  std::filesystem::path file = dir / "prova.tvg";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::unique_ptr<Form1> window;
};

TEST_F(Form1Test, WithoutAFileOnlyNewAndOpenAreOffered) {
  Start();
  // isVisibleTo tells whether a button would be seen if the window were shown, so the window need
  // not be on screen.
  for (const QWidget* button : window->Buttons()) {
    const QString name = button->objectName();
    EXPECT_EQ(button->isVisibleTo(window.get()), name == "Command3D9" || name == "Command3D10")
        << name.toStdString();
  }
  EXPECT_FALSE(window->Action("MenuSalva")->isEnabled());
  EXPECT_TRUE(window->Action("MenuApri")->isEnabled());
  EXPECT_EQ(window->windowTitle(), "Quadrivo");
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(Form1Test, AMissingVocabularyEndsTheProgramAtStartUp) {
  // Removes the vocabulary the fixture wrote, before the window is built.
  std::filesystem::remove(dir / "LESSICO.DAT");
  EXPECT_THROW(Start(), ProgramEnded);
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{"Errore fatale! non trovato file di vocabolario: LESSICO.DAT"});
}

TEST_F(Form1Test, TheCommandLineFileIsOpenedOnceAndCopiedToTheScratchFile) {
  OpenWhiteGrid(15, 10);
  EXPECT_EQ(program.CurrentFile, file.string());
  // Opening must copy the file byte for byte, since the scratch copy is what later activations
  // load.
  EXPECT_EQ(ReadBytes(program.ScratchFile), ReadBytes(file));
  for (const QWidget* button : window->Buttons()) {
    EXPECT_EQ(button->isVisibleTo(window.get()), button != window->Button(15)) << button->objectName().toStdString();
  }
  EXPECT_TRUE(window->Action("MenuSalva")->isEnabled());
  EXPECT_EQ(window->windowTitle(), QString("Quadrivo - Cruciverba 15x10  ") + file.c_str());

  // The file is replaced by a 3x3 grid while the 15x10 one is open. If the next activation read
  // the file again, the number of columns would drop to 3.
  WriteBytes(file, LayoutFile("03x03", {}) + WhiteRows(3, 3));
  window->Activate();
  EXPECT_EQ(program.GridCols, 15) << "a later activation reads the scratch copy, not the argument";
}

TEST_F(Form1Test, ADamagedCommandLineFileIsToldOnceAndWhatWasReadStays) {
  // The header promises four rows and the file has two. The rows that were read keep their
  // letters, and the missing ones stay white, as the dot at row 4 shows.
  WriteBytes(file, LayoutFile("05x04", {}) + StoredRow("A.........") + "\r\n" + StoredRow("B.........") + "\r\n");
  Start(file);
  // The file is activated three times, but the read error must be told once.
  window->Activate();
  window->Activate();
  window->Activate();
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore di lettura del file!\n" + file.string()});
  EXPECT_EQ(program.GridRows, 4);
  EXPECT_EQ(program.CellLetters(1, 2), 'B');
  EXPECT_EQ(program.CellLetters(1, 4), '.');
}

// Saving what was read of a damaged file would drop the rest of it unasked:
// its first Salva goes through Salva con nome.
TEST_F(Form1Test, TheFirstSaveOfADamagedFileAsksWhereInsteadOfWritingOverIt) {
  const std::string damaged = LayoutFile("05x04", {}) + StoredRow("A.........") + "\r\n";
  WriteBytes(file, damaged);
  Start(file);
  window->Activate();
  QString asked;
  // Queued before Save is called, because Save blocks in the dialog; the function runs as soon as
  // the dialog's event loop starts. It notes the title and then rejects the dialog.
  QTimer::singleShot(0, [&asked] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      asked = dialog->windowTitle();
      dialog->reject();
    }
  });
  EXPECT_EQ(window->Save(), frame::MainFrame::SaveOutcome::Cancelled);
  EXPECT_EQ(asked, "Quadrivo - Salvataggio");
  // The damaged file must still have its old bytes, since the save was cancelled before anything
  // was written.
  EXPECT_EQ(ReadBytes(file), damaged);
}

TEST_F(Form1Test, AMissingCommandLineFileEndsTheProgram) {
  // Start succeeds even though the file is missing; the program ends at the activation that tries
  // to open it.
  Start(dir / "manca.tvg");
  EXPECT_THROW(window->Activate(), ProgramEnded);
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore: Cruciverba  " + (dir / "manca.tvg").string() +
                                                   "  Non trovato! Esecuzione terminata."});
}

TEST_F(Form1Test, TheGridFitsTheClientAreaOfTheExampleWindow) {
  OpenWhiteGrid(15, 10);
  ShowAtExampleSize();
  // At this size the grid is 15 x 62 = 930 wide and 10 x 62 = 620 high. The other tests that click
  // or point at cells depend on the same geometry.
  EXPECT_EQ(program.CellSize, 62);
  EXPECT_EQ(program.GridLeft, 39);
  EXPECT_EQ(program.GridTop, 40);
  const QImage& image = window->Canvas()->Image();
  // Three pixels left of the grid lies the coloured frame; 31 pixels in from the corner, half of
  // 62, is the middle of the first cell.
  EXPECT_EQ(image.pixelColor(program.GridLeft - 3, 300), QColor(128, 0, 0));
  EXPECT_EQ(image.pixelColor(program.GridLeft + 31, program.GridTop + 31), QColor(Qt::white));
}

TEST_F(Form1Test, TheCellToolsChangeTheCellUnderTheMouseAndCommit) {
  OpenWhiteGrid(15, 10);
  ShowAtExampleSize();
  QTest::mouseClick(window->Button(7), Qt::LeftButton);
  EXPECT_EQ(program.MousePointer, 4);
  EXPECT_EQ(window->StatusText(), "Inserisci casella nera ");

  ClickCell(3, 2);
  EXPECT_EQ(program.LayoutLines[6].substr(4, 2), "**");
  EXPECT_EQ(program.CellKinds(3, 2), crossword::KindBlack);
  EXPECT_TRUE(program.Modified);
  EXPECT_NE(ReadBytes(program.ScratchFile).find(StoredRow("....**")), std::string::npos);
  EXPECT_EQ(window->Canvas()->Image().pixelColor(program.GridLeft + 2 * 62 + 31, program.GridTop + 62 + 31),
            QColor(Qt::black));
  EXPECT_EQ(program.MousePointer, 4) << "the tool stays armed";

  // A click that changes nothing does not commit.
  WriteBytes(program.ScratchFile, "sentinel");
  ClickCell(3, 2);
  EXPECT_EQ(ReadBytes(program.ScratchFile), "sentinel");

  QTest::mouseClick(window->Button(8), Qt::LeftButton);
  // Cell (4, 2) is already white, so the mark must survive this click; the next one turns the
  // black cell (3, 2) white again and must overwrite it.
  ClickCell(4, 2);
  EXPECT_EQ(ReadBytes(program.ScratchFile), "sentinel") << "white tool on a white cell";
  ClickCell(3, 2);
  EXPECT_EQ(program.LayoutLines[6].substr(4, 2), "..");
  EXPECT_NE(ReadBytes(program.ScratchFile), "sentinel");

  ClickCell(3, 2, Qt::RightButton);
  EXPECT_EQ(program.MousePointer, 0) << "the right button ends the tool";
}

TEST_F(Form1Test, SizeChangesStopAtTheirLimits) {
  // A starting size, the change asked for, the refusal expected or null when the change is
  // allowed, and the size afterwards. The cases stand in pairs, one step before a limit and at the
  // limit: 25 columns, 15 rows, and 3 of either at the least.
  struct Case {
    int cols, rows;
    SizeChange change;
    const char* refusal;
    int newCols, newRows;
  } cases[] = {
      {24, 5, SizeChange::AddColumn, nullptr, 25, 5},
      {25, 5, SizeChange::AddColumn, "Numero massimo consentito di colonne: 25", 25, 5},
      {4, 5, SizeChange::RemoveColumn, nullptr, 3, 5},
      {3, 5, SizeChange::RemoveColumn, "Non ha senso fare un cruciverba con 3 caselle!", 3, 5},
      {5, 14, SizeChange::AddRow, nullptr, 5, 15},
      {5, 15, SizeChange::AddRow, "Numero massimo consentito di righe: 15", 5, 15},
      {5, 4, SizeChange::RemoveRow, nullptr, 5, 3},
      {5, 3, SizeChange::RemoveRow, "Non ha senso un criciverba con meno di 3 righe", 5, 3},
  };
  OpenWhiteGrid(5, 5);
  for (const auto& c : cases) {
    // One row is enough to set the number of columns. The number of rows, the dimension line and
    // the row lines are then written by hand, and the reload makes the rest of the program agree
    // with them.
    PutGrid(program, {std::string(c.cols, '.')});
    program.GridRows = c.rows;
    program.LayoutLines[4] = crossword::DimensionLine(program.LayoutLines[4], c.cols, c.rows);
    for (int r = 1; r <= c.rows; ++r) {
      program.LayoutLines[r + 4] = std::string(2 * c.cols, '.');
    }
    crossword::ReloadThroughScratch(program);
    program.Modified = false;
    port.shown.clear();
    window->RunSizeChange(c.change);
    EXPECT_EQ(program.GridCols, c.newCols) << c.cols << "x" << c.rows;
    EXPECT_EQ(program.GridRows, c.newRows) << c.cols << "x" << c.rows;
    // An allowed change must set Modified, and a refused one must leave it as it was cleared
    // above.
    EXPECT_EQ(program.Modified, c.refusal == nullptr) << c.cols << "x" << c.rows;
    const std::vector<std::string> expected =
        c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{};
    EXPECT_EQ(port.Texts(), expected) << c.cols << "x" << c.rows;
  }
}

// In a 4 x 10 white grid the first column starts the across words 5 to 13,
// and the top left cell starts word 1 in both directions.
TEST_F(Form1Test, WordModeNamesTheWordUnderThePointer) {
  // In a definition line the column and the row come first, then 1 for across or 2 for down: '  1
  // 91' is the across word at column 1, row 9, and '  1  12' the down word at column 1, row 1.
  WriteBytes(file,
             LayoutFile("04x10", {}) + WhiteRows(4, 10) + "  1  91-Frutto rosso\r\n  1  12-In colonna\r\n");
  Start(file);
  window->Activate();
  ShowAtExampleSize();
  QTest::mouseClick(window->Button(12), Qt::LeftButton);
  ASSERT_EQ(program.ToolMode, crossword::ToolMode::Words);
  // The four columns take the numbers 1 to 4 in the first row, row 2 starts with 5, and so row 9
  // has 5 + 7 = 12.
  ASSERT_EQ(program.CellNumbers(1, 9), 12);

  const int size = program.CellSize;
  const int x1 = program.GridLeft;
  // Row 9 begins eight cells below the top of the grid.
  const int y9 = program.GridTop + 8 * size;
  MoveMouse(window->Canvas(), x1 + size / 2, y9 + size / 2);
  EXPECT_EQ(window->StatusText(), " 12 orizzontale ");
  EXPECT_EQ(window->HintLabel()->text(), "  12 oriz. -Frutto rosso ");
  EXPECT_EQ(program.MousePointer, 9);

  const int y1 = program.GridTop;
  // A cell that starts two words is divided: a point three quarters across and one quarter down
  // means the across word, the mirrored point means the down word. The pointer changes with it, 9
  // for across and 7 for down.
  MoveMouse(window->Canvas(), x1 + 3 * size / 4, y1 + size / 4);
  EXPECT_EQ(window->StatusText(), " 1 orizzontale ") << "upper right of a cell starting both";
  EXPECT_EQ(program.MousePointer, 9);
  MoveMouse(window->Canvas(), x1 + size / 4, y1 + 3 * size / 4);
  EXPECT_EQ(window->StatusText(), "  1 verticale ") << "lower left";
  EXPECT_EQ(window->HintLabel()->text(), "  1 vert. -In colonna ");
  EXPECT_EQ(program.MousePointer, 7);

  // The second cell of row 9 starts no word, so the general help text and the plain pointer must
  // come back.
  MoveMouse(window->Canvas(), x1 + size + size / 2, y9 + size / 2);
  EXPECT_EQ(window->StatusText(), "Immetti definizioni ");
  EXPECT_EQ(program.MousePointer, 0);
}

TEST_F(Form1Test, AWordLongerThanFifteenLettersCannotBeEdited) {
  OpenWhiteGrid(16, 3);
  ShowAtExampleSize();
  QTest::mouseClick(window->Button(12), Qt::LeftButton);
  // The first cell of row 3 starts just the across word of 16 letters; the down words begin in row
  // 1. The half of the cell pointed at therefore makes no difference.
  const int y = program.GridTop + program.CellSize * 2 + program.CellSize / 2;
  MoveMouse(window->Canvas(), program.GridLeft + program.CellSize / 2, y);
  QTest::mouseClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(program.GridLeft + program.CellSize / 2, y));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Lunghezza consentita per una parola da 2 a 15 caratteri! "
                                                   "Piazzare una casella nera a destra."});
}

TEST_F(Form1Test, ToolbarHoverHelpKeepsAnArmedCellTool) {
  OpenWhiteGrid(5, 5);
  ShowAtExampleSize();
  QTest::mouseClick(window->Button(7), Qt::LeftButton);
  MoveMouse(window->Button(9), 5, 5);
  EXPECT_EQ(window->StatusText(), "Nuovo cruciverba ");
  EXPECT_EQ(window->HintLabel()->text(), " Nuovo cruciverba ");
  // The hint is placed under the button it explains, so both must have the same left edge.
  EXPECT_EQ(window->HintLabel()->x(), window->Button(9)->x());
  EXPECT_EQ(program.MousePointer, 4);

  MoveMouse(window->Button(14), 5, 5);
  EXPECT_EQ(window->StatusText(), " Anteprima di Stampa ");
  QTest::mouseClick(window->Button(12), Qt::LeftButton);
  // Sets the pointer of an across word by hand. Unlike the cell tool's pointer 4 above, it must be
  // put back to 0 when the mouse goes over the toolbar.
  platform::SetScreenPointer(program, 9);
  MoveMouse(window->Button(3), 5, 5);
  EXPECT_EQ(program.MousePointer, 0);
}

TEST_F(Form1Test, ExitAsksAboutChangesAndCancelSavesNothing) {
  OpenWhiteGrid(5, 5);
  const std::string before = ReadBytes(file);
  program.LayoutLines[5] = "**........";
  program.Modified = true;
  // Cancel here declines the save. The file keeps its bytes, and the scratch file is removed all
  // the same.
  port.answers = {MessageAnswer::Cancel};
  window->close();
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text, "Il file " + file.string() + " è cambiato, si desidera salvare");
  EXPECT_EQ(port.shown[0].title, "Modifica del file corrente");
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_FALSE(std::filesystem::exists(program.ScratchFile));
}

TEST_F(Form1Test, ExitWithOkSavesTheCrossword) {
  OpenWhiteGrid(5, 5);
  program.LayoutLines[5] = "**........";
  program.Modified = true;
  port.answers = {MessageAnswer::Ok};
  window->close();
  EXPECT_NE(ReadBytes(file).find(StoredRow("**........")), std::string::npos);
}

TEST_F(Form1Test, AFailedSaveAtExitKeepsTheProgramAndTheCrossword) {
  OpenWhiteGrid(5, 5);
  program.LayoutLines[5] = "**........";
  program.Modified = true;
  // Commits the change to the scratch file, so that the crossword is both in memory and on disk
  // when the save fails.
  crossword::ReloadThroughScratch(program);
  WriteBytes(dir / "file", "");
  // A folder that is a plain file: no user, root included, can write there.
  program.CurrentFile = (dir / "file" / "prova.tvg").string();
  port.answers = {MessageAnswer::Ok};
  // A false result means that the window refused to close. The checks below show that the change,
  // the Modified flag and the scratch file are all kept for another try.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(port.Texts().back(),
            "Errore di scrittura del file!\n" + program.CurrentFile + "\nLa cartella non esiste.");
  EXPECT_TRUE(program.Modified);
  EXPECT_EQ(program.LayoutLines[5], "**........");
  EXPECT_TRUE(std::filesystem::exists(program.ScratchFile));

  // With a path that can be written, the same window closes and the change made before the failure
  // reaches the file.
  program.CurrentFile = file.string();
  port.answers = {MessageAnswer::Ok};
  EXPECT_TRUE(window->close()) << "saved elsewhere, the program may end";
  EXPECT_NE(ReadBytes(file).find(StoredRow("**........")), std::string::npos);
}

TEST_F(Form1Test, CancellingTheSaveDialogOfANewCrosswordAtExitEndsWithoutAMessage) {
  OpenWhiteGrid(5, 5);
  // With this name, Ok at the save question opens the save dialog instead of writing straight to a
  // file.
  program.CurrentFile = "NUOVOSCH.TVG";
  program.Modified = true;
  port.answers = {MessageAnswer::Ok};
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialog->reject();
    }
  });
  // Rejecting the dialog lets the window close, unlike the failed write above, which keeps it
  // open.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(port.Texts().size(), 1u) << "only the save question";
  EXPECT_FALSE(std::filesystem::exists(program.ScratchFile));
}

}  // namespace
}  // namespace editor
