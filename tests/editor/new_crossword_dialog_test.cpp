/*
 * Drives the dialog that starts a new crossword, either from typed sizes or from a model in the
 * template file. A successful choice writes the scratch file, sets CurrentFile and calls the
 * callback, which the fixture counts in handedBack. A test that needs models writes the template
 * file before Show, since the dialog looks for it while opening and reports it when missing.
 */
#include "editor/new_crossword_dialog.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace editor {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::ProgramEnded;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

class NewCrosswordDialogTest : public ::testing::Test {
 protected:
  NewCrosswordDialogTest() { program.ScratchFile = dir / "_travo_.tmp"; }
  // The dialog has no parent to delete it. QPointer turns null if it is already gone, and deleting
  // null does nothing. This runs before the fixture's members are destroyed, so program and the
  // counter used by the callback are still there.
  void TearDown() override { delete dialog.data(); }

  FormNew& Show() {
    dialog = new FormNew(
        program, QString::fromStdString(templates.string()), [this] { ++handedBack; }, nullptr);
    dialog->show();
    return *dialog;
  }

  TempDir dir;
  std::filesystem::path templates = dir / "TRAVONEW.DAT";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  QPointer<FormNew> dialog;
  int handedBack = 0;
};

TEST_F(NewCrosswordDialogTest, EnterAtOnceMakesASixteenByThirteenWhiteGrid) {
  // A valid model, so that opening the dialog reports nothing and the empty message list at the
  // end is meaningful.
  WriteBytes(templates, "...\r\n...\r\n...\r\n-\r\n");
  Show();
  QTest::keyClick(dialog->ColumnsBox(), Qt::Key_Return);
  EXPECT_EQ(handedBack, 1);
  EXPECT_EQ(program.CurrentFile, "NUOVOSCH.TVG");
  const std::string scratch = ReadBytes(program.ScratchFile);
  EXPECT_NE(scratch.find("Dimensioni : 16x13\r\n"), std::string::npos);
  std::string rows;
  for (int r = 0; r < 13; ++r) {
    // A stored row has two characters for each cell, so 16 columns make 32 dots. The rows are
    // expected as the very end of the file.
    rows += StoredRow(std::string(32, '.')) + "\r\n";
  }
  EXPECT_EQ(scratch.substr(scratch.size() - rows.size()), rows);
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(NewCrosswordDialogTest, SizesOutsideTheLimitsAreRefused) {
  // Each case has one bad size, so exactly one message is due. Empty or non-numeric text gets the
  // same message as a number out of range.
  struct Case {
    const char* cols;
    const char* rows;
    const char* message;
  } cases[] = {
      {"2", "13", "Numero caselle orizzontali consentito da 3 a 25."},
      {"26", "13", "Numero caselle orizzontali consentito da 3 a 25."},
      {"", "13", "Numero caselle orizzontali consentito da 3 a 25."},
      {"16", "16", "Numero caselle verticali consentito da 3 a 15."},
      {"16", "x", "Numero caselle verticali consentito da 3 a 15."},
  };
  Show();
  for (const auto& c : cases) {
    // Also drops the message about the missing template file that Show caused.
    port.shown.clear();
    dialog->ColumnsBox()->setText(c.cols);
    dialog->RowsBox()->setText(c.rows);
    dialog->NewFromSize();
    EXPECT_EQ(port.Texts(), std::vector<std::string>{c.message}) << c.cols << "x" << c.rows;
  }
  EXPECT_EQ(handedBack, 0);
  EXPECT_FALSE(std::filesystem::exists(program.ScratchFile));

  dialog->ColumnsBox()->setText("3");
  // The fraction is cut off, not rounded: 15.7 becomes 15 and passes, while 16 would be over the
  // limit.
  dialog->RowsBox()->setText("15.7");
  dialog->NewFromSize();
  EXPECT_NE(ReadBytes(program.ScratchFile).find("Dimensioni : 03x15"), std::string::npos);
}

TEST_F(NewCrosswordDialogTest, AModelBecomesTheNewCrosswordWithItsLetters) {
  WriteBytes(templates, ".....\r\n.....\r\n.....\r\n-\r\n*A..\r\n....\r\n....\r\n-\r\n");
  Show();
  EXPECT_EQ(dialog->ModelCount(), 2);
  EXPECT_EQ(dialog->ThumbnailLabel(0), "Travo 5x3");
  EXPECT_EQ(dialog->ThumbnailLabel(1), "Travo 4x3");
  EXPECT_EQ(dialog->ThumbnailLabel(2), "");
  // Models count from 0, so with two of them 5 is past the end and 1 is the second.
  dialog->NewFromTemplate(5);
  EXPECT_EQ(handedBack, 0) << "a thumbnail without a model does nothing";
  dialog->NewFromTemplate(1);
  EXPECT_EQ(handedBack, 1);
  ASSERT_TRUE(crossword::LoadCrossword(program, program.ScratchFile));
  // The first row *A.. with two characters for each cell: the black cell is doubled, the letter
  // gets a dot after it and an empty cell is two dots.
  EXPECT_EQ(program.LayoutLines[5], "**A.....");
  EXPECT_EQ(program.CurrentFile, "NUOVOSCH.TVG");
}

// A model's letters stay inside their own cells, however small the
// thumbnail's cells are: the empty cells around them stay white.
TEST_F(NewCrosswordDialogTest, AThumbnailsLettersStayInsideTheirCells) {
  std::string model;
  // Nine empty rows, which put the word in row 10 with an empty row above it.
  for (int r = 1; r < 10; ++r) {
    model += ".............\r\n";
  }
  WriteBytes(templates, model + "MARE*........\r\n-\r\n");
  Show();
  auto* thumbnail = dialog->findChild<QWidget*>("Picture1_0");
  ASSERT_NE(thumbnail, nullptr);
  const QImage image = thumbnail->grab().toImage();
  // 13 x 10 cells of 11 pixels, centred in the 170 x 118 picture.
  constexpr int Cell = 11, Left = (170 - 13 * Cell) / 2, Top = (118 - 10 * Cell) / 2;
  // Counts the dark pixels inside a cell, leaving out its first column and row of pixels, where
  // the grid line runs. For column 1 that is x from 14 to 23.
  const auto inked = [&](int col, int row) {
    int pixels = 0;
    for (int x = Left + (col - 1) * Cell + 1; x < Left + col * Cell; ++x) {
      for (int y = Top + (row - 1) * Cell + 1; y < Top + row * Cell; ++y) {
        pixels += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
      }
    }
    return pixels;
  };
  for (int col = 1; col <= 4; ++col) {
    EXPECT_GT(inked(col, 10), 3) << "the letter of column " << col;
    EXPECT_EQ(inked(col, 9), 0) << "the cell above the letter of column " << col;
  }
  EXPECT_EQ(inked(6, 10), 0) << "the cell after the black one";
}

TEST_F(NewCrosswordDialogTest, TemplateFileProblems) {
  Show();
  EXPECT_EQ(port.Texts(),
            std::vector<std::string>{"Errore: Non trovato file di definizione modelli standard!"});
  port.shown.clear();
  WriteBytes(templates, "..?\r\n...\r\n...\r\n-\r\n");
  // The file was written after the dialog opened, so the models are read again here. The question
  // mark is no valid cell, and this time the program ends instead of going on as it does without a
  // file.
  EXPECT_THROW(dialog->ShowModels(), ProgramEnded);
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Tipo di file modelli non valido!"});
}

}  // namespace
}  // namespace editor
