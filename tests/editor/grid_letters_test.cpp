#include "editor/grid_letters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/form1.h"
#include "editor/undo_commands.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "main_window.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "temp_dir.h"
#include "when_shown.h"

namespace editor {
namespace {

using crossword::Across;
using crossword::Down;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::ContentRows;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WhenShown;
using crossword::testing::WriteBytes;

class GridLettersTest : public ::testing::Test {
 protected:
  GridLettersTest() {
    crossword::VocabularyWords words;
    words[4] = {"CANE"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    program.ScratchFile = dir / "_travo_.tmp";
    // Empty cells; (2, 2) black.
    WriteBytes(file, LayoutFile("04x03", {StoredRow("........"), StoredRow("..**...."), StoredRow("........")}));
    window = crossword::testing::StartWindow<Form1>(program, dir.path(), file);
    window->Activate();
    crossword::testing::ShowAtExampleSize(*window);
  }
  QPoint Centre(int col, int row) const {
    return {program.GridLeft + (col - 1) * program.CellSize + program.CellSize / 2,
            program.GridTop + (row - 1) * program.CellSize + program.CellSize / 2};
  }
  void ClickCell(int col, int row) {
    QTest::mouseClick(window->Canvas(), Qt::LeftButton, {}, Centre(col, row));
  }
  void Type(const QString& keys) { QTest::keyClicks(window->Canvas(), keys); }
  void Key(Qt::Key key) { QTest::keyClick(window->Canvas(), key); }
  void Undo() { window->Action("MenuAnnulla")->trigger(); }
  QColor Pixel(int col, int row) const {
    // A corner of the cell, clear of its letter and number.
    return window->Canvas()->Image().pixelColor(program.GridLeft + col * program.CellSize - 4,
                                                program.GridTop + row * program.CellSize - 4);
  }

  TempDir dir;
  std::filesystem::path file = dir / "prova.tvg";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::unique_ptr<Form1> window;
};

TEST_F(GridLettersTest, LettersFollowTheWordAndEachTypedWordIsOneChangeToUndo) {
  ClickCell(1, 1);
  ASSERT_TRUE(window->Letters().Cursor().HasCell());
  EXPECT_EQ(window->Letters().Cursor().Dir(), Across);
  Type("cAn");
  // An accented letter goes in without its accent.
  QKeyEvent accented(QEvent::KeyPress, Qt::Key_Egrave, Qt::NoModifier, QString::fromUtf8("è"));
  QApplication::sendEvent(window->Canvas(), &accented);
  EXPECT_EQ(ContentRows(program), "CANE/.*../..../");
  EXPECT_TRUE(program.Modified);
  EXPECT_NE(ReadBytes(program.ScratchFile).find(StoredRow("C.A.N.E.")), std::string::npos)
      << "committed through the scratch copy";

  // The cursor stayed on the word's last cell; a click on the first puts it
  // there, a second click turns to the down word.
  ClickCell(1, 1);
  EXPECT_EQ(window->Letters().Cursor().Dir(), Across);
  ClickCell(1, 1);
  EXPECT_EQ(window->Letters().Cursor().Dir(), Down);
  Type("OSA");
  EXPECT_EQ(ContentRows(program), "OANE/S*../A.../");
  // Backspace clears the cell and goes back along the word.
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  EXPECT_EQ(ContentRows(program), "OANE/.*../..../");
  Type("R");
  EXPECT_EQ(ContentRows(program), "RANE/.*../..../");

  Undo();
  EXPECT_EQ(ContentRows(program), "CANE/.*../..../") << "the down word, typed and mended, is one change";
  Undo();
  EXPECT_EQ(ContentRows(program), "..../.*../..../");
  EXPECT_FALSE(program.Modified);
  window->Action("MenuRipeti")->trigger();
  EXPECT_EQ(ContentRows(program), "CANE/.*../..../");
}

TEST_F(GridLettersTest, ArrowsAndTabMoveEnterOpensTheWordDialogAndToolsStopTyping) {
  ClickCell(3, 2);
  Key(Qt::Key_Left);  // past the black cell
  Type("X");
  EXPECT_EQ(ContentRows(program), "..../X*../..../");
  Key(Qt::Key_Tab);
  Type("Z");
  // (1, 2) is in no across word: Tab goes from its down word to the next, at its first empty cell.
  EXPECT_EQ(ContentRows(program), "..Z./X*../..../");

  // The cursor's word is tinted; the cells of other words stay white.
  EXPECT_NE(Pixel(3, 3), QColor(Qt::white));
  EXPECT_EQ(Pixel(4, 3), QColor(Qt::white));

  WhenShown("TravoDef", [](QWidget& dialog) {
    dialog.findChild<QLineEdit*>("Text1")->setText("Una definizione");
    QTest::keyClick(dialog.findChild<QLineEdit*>("Text1"), Qt::Key_Return);
  });
  Key(Qt::Key_Return);
  EXPECT_EQ(program.Definitions(3, 1, Down), "Una definizione");

  // The bitmap carries the grid without the cursor, which stays on the window.
  port.inputs.push_back((dir / "SCHEMA.BMP").string());
  window->Action("MenuSaveWMF")->trigger();
  const QImage saved(QString::fromStdString((dir / "SCHEMA.BMP").string()), "BMP");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.pixelColor(program.GridLeft + 3 * program.CellSize - 4, program.GridTop + 3 * program.CellSize - 4),
            QColor(Qt::white));
  EXPECT_NE(Pixel(3, 3), QColor(Qt::white));

  // Not on the preview's page; again once it is closed.
  QTest::mouseClick(window->Button(14), Qt::LeftButton);
  Type("Q");
  EXPECT_EQ(ContentRows(program), "..Z./X*../..../");
  QTest::mouseClick(window->Button(15), Qt::LeftButton);
  ClickCell(4, 3);
  Type("W");
  EXPECT_EQ(ContentRows(program), "..Z./X*../...W/");

  // With the black-cell tool a letter is no letter.
  QTest::mouseClick(window->Button(7), Qt::LeftButton);
  Type("Q");
  EXPECT_EQ(ContentRows(program), "..Z./X*../...W/");
}

}  // namespace
}  // namespace editor
