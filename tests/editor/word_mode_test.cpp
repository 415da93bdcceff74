// The word dialog reached through the editor's word mode.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "dialogs/travo_def.h"
#include "editor/form1.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "temp_dir.h"

namespace editor {
namespace {

using crossword::Across;
using crossword::Down;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;

using dialogs::TravoDef;

// Through the main window: word mode, a click on the start cell, the dialog.
class WordModeTest : public ::testing::Test {
 protected:
  WordModeTest() {
    crossword::VocabularyWords words;
    words[4] = {"MELA"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    program.ScratchFile = dir / "_travo_.tmp";
    // A 4 x 3 grid with MOLA filling the first row and two empty rows below it.
    crossword::testing::WriteBytes(file, crossword::testing::LayoutFile("04x03", {}) +
                                             crossword::testing::StoredRow("M.O.L.A.") + "\r\n" +
                                             crossword::testing::StoredRow("........") + "\r\n" +
                                             crossword::testing::StoredRow("........") + "\r\n");
    window = crossword::testing::StartWindow<Form1>(program, dir.path(), file);
    window->Activate();
    window->show();
    window->resize(1008, 700);
    // Lets the resize and repaint run now, because the cell size and grid origin used for clicking
    // come from them.
    QApplication::processEvents();
    // Turns on word mode, so that a click on a cell opens the dialog.
    QTest::mouseClick(window->Button(12), Qt::LeftButton);
  }
  // Clicks the upper right of cell (1,1), the across word, and lets `act`
  // work the dialog once it is shown.
  void EditAcrossWord(const std::function<void(TravoDef&)>& act) {
    // Three quarters across and one quarter down: in a 40-pixel cell that is 30 right and 10 down.
    const QPoint at(program.GridLeft + 3 * program.CellSize / 4, program.GridTop + program.CellSize / 4);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), window->Canvas()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The move must come before the click because it sets the pointer, which tells whether the
    // position stands for the across word. The assertion below stops a click that would not.
    QApplication::sendEvent(window->Canvas(), &move);
    ASSERT_EQ(program.MousePointer, 9);
    bool shown = false;
    // Set up before the click, which doesn't return until the modal dialog closes; the timer then
    // fires inside the dialog's own event loop. Capturing by reference works because this function
    // is still waiting in the click at that moment.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TravoDef*>(QApplication::activeModalWidget());
      shown = dialog != nullptr;
      if (dialog != nullptr) {
        act(*dialog);
      }
    });
    QTest::mouseClick(window->Canvas(), Qt::LeftButton, Qt::NoModifier, at);
    // If no TravoDef came up, act was never called and its changes never made, so this has to fail
    // the test by itself.
    EXPECT_TRUE(shown);
  }

  TempDir dir;
  std::filesystem::path file = dir / "prova.tvg";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::unique_ptr<Form1> window;
};

TEST_F(WordModeTest, ChangingOnlyTheDefinitionCommitsIt) {
  EditAcrossWord([](TravoDef& dialog) {
    // Text1 holds the definition and Text2 the word. Here only the first changes, so the word is
    // checked to be intact at the end.
    dialog.findChild<QLineEdit*>("Text1")->setText("Mola da arrotino");
    dialog.Accept();
  });
  EXPECT_TRUE(program.Modified);
  // Reads the file rather than the program, to show that the definition was written out and not
  // just kept in memory.
  EXPECT_NE(ReadBytes(program.ScratchFile).find("  1  11-Mola da arrotino\r\n"), std::string::npos);
  EXPECT_EQ(program.SlotWords(1, 1, Across), "MOLA");
}

TEST_F(WordModeTest, AChangedWordReachesTheGridLines) {
  EditAcrossWord([](TravoDef& dialog) {
    dialog.findChild<QLineEdit*>("Text2")->setText("ME.A");
    dialog.Accept();
  });
  // The dot typed as third letter empties that cell. Each character is stored with a dot after it,
  // so "ME.A" becomes "M.E...A.".
  EXPECT_EQ(program.LayoutLines[5], "M.E...A.");
  EXPECT_EQ(program.CellLetters(3, 1), '.');
  EXPECT_TRUE(program.Modified);
}

TEST_F(WordModeTest, ClosingTheDialogWithoutChangesNeitherCommitsNorSetsModified) {
  // The time of the last write is compared because rewriting the same text would leave the content
  // equal and go unnoticed.
  const auto before = std::filesystem::last_write_time(program.ScratchFile);
  EditAcrossWord([](TravoDef& dialog) { dialog.Accept(); });
  EXPECT_FALSE(program.Modified);
  EXPECT_EQ(std::filesystem::last_write_time(program.ScratchFile), before);
}

}  // namespace
}  // namespace editor
