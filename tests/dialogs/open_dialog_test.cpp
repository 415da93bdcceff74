/*
 * Drives the dialog that opens a crossword as a user would, through its name box, lists and keys,
 * and checks what it shows and what it leaves in the program. Each test writes its files into a
 * temporary folder, points the dialog at it with Open, then acts. Results are read from three
 * places: the messages caught by the fake port, the program with its scratch file, and handedBack,
 * which counts the dialog's calls to its callback. The preview is checked by its pixels.
 */
#include "dialogs/open_dialog.h"

#include <QKeySequence>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/file_lists.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "temp_dir.h"

namespace dialogs {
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

// Each row holds two characters for a cell, first the solution's letter and then the player's,
// with ** for a black cell and a dot for nothing. "A.EX**" is thus three cells: A unanswered, E
// answered with X, and a black one.
std::string Grid(const std::string& dimensions, const std::vector<std::string>& rows) {
  std::string text = LayoutFile(dimensions, {});
  for (const auto& row : rows) {
    text += StoredRow(row) + "\r\n";
  }
  return text;
}

// Dark means a grey value under 128. The bounds are inclusive because QRect's right() and bottom()
// name the last pixel inside, so a 7 by 7 area counts at most 49.
int DarkPixels(const QImage& image, QRect area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      dark += qGray(image.pixel(x, y)) < 128;
    }
  }
  return dark;
}

class OpenDialogTest : public ::testing::Test {
 protected:
  // The scratch file has a folder of its own, so the folder listed by the dialog holds just what
  // the test wrote.
  OpenDialogTest() { program.ScratchFile = scratch / "_travo_.tmp"; }

  // Replaces the pointer without deleting an earlier dialog, so a test that opens several has to
  // delete each one first. The folder is set before the dialog is shown.
  Form2* Open(Program& owner) {
    dialog = new Form2(
        owner, [this] { ++handedBack; }, nullptr);
    dialog->Lists().SetPath(QString::fromStdString(dir.path().string()));
    dialog->show();
    return dialog;
  }
  // The QPointer turns null once the dialog is deleted, so this does no harm after a test that has
  // already deleted it.
  void TearDown() override { delete dialog.data(); }

  TempDir dir;
  TempDir scratch;
  // Has to stay above program, whose constructor takes it: members are built in the order they are
  // declared.
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  QPointer<Form2> dialog;
  int handedBack = 0;
};

TEST_F(OpenDialogTest, ListsLayoutFilesWhateverTheCaseOfTheirNames) {
  // Written with b first, so the expected order a, b does not simply repeat the order of creation.
  // The .txt file must not be listed.
  WriteBytes(dir / "b.TVG", Grid("03x03", {"......", "......", "......"}));
  WriteBytes(dir / "a.tvg", Grid("03x03", {"......", "......", "......"}));
  WriteBytes(dir / "c.txt", "");
  Open(program);
  ASSERT_EQ(dialog->FileList()->count(), 2);
  EXPECT_EQ(dialog->FileList()->item(0)->text(), "a.tvg");
  EXPECT_EQ(dialog->FileList()->item(1)->text(), "b.TVG");
  EXPECT_EQ(dialog->NameBox()->text(), "a.tvg") << "the first file is selected and previewed";
}

TEST_F(OpenDialogTest, PreviewsALargestGridWithItsHeader) {
  // 25 columns need 50 characters a row. The replaced start makes the first cell black and puts an
  // A in the second.
  std::vector<std::string> rows(15, std::string(50, '.'));
  rows[0].replace(0, 4, "**A.");
  WriteBytes(dir / "grande.tvg", Grid("25x15", rows));
  Open(program);
  EXPECT_EQ(dialog->PreviewCaption(), "Anteprima: 25x15");
  EXPECT_EQ(dialog->HeaderSummary(), "Autore     : Prova - 01-02-2026 - Crociate Normale");
  // Cells of min(round(258 / 25), round(159 / 15)) = 10 pixels, centred at (9, 10).
  const QImage& image = dialog->PreviewImage();
  EXPECT_EQ(image.pixelColor(9 + 5, 10 + 5), QColor(Qt::black)) << "black first cell";
  // The second cell starts at x = 9 + 10 = 19. Starting 2 pixels in and taking 7 leaves the cell's
  // lines out, so only the letter can be dark.
  EXPECT_GT(DarkPixels(image, QRect(9 + 10 + 2, 10 + 2, 7, 7)), 3) << "letter A in the second cell";
  // 25 cells of 10 pixels end at 9 + 250 and 15 rows at 10 + 150; one pixel further out the paper
  // must be white again.
  EXPECT_EQ(image.pixelColor(9 + 250, 10 + 150), QColor(Qt::black)) << "last outline corner";
  EXPECT_EQ(image.pixelColor(9 + 251, 10 + 151), QColor(Qt::white));
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(OpenDialogTest, ThePreviewFollowsTheNameTypedInTheBox) {
  WriteBytes(dir / "a.tvg", Grid("03x03", {"......", "......", "......"}));
  WriteBytes(dir / "b.tvg", Grid("04x03", {"********", "********", "********"}));
  Open(program);
  ASSERT_EQ(dialog->PreviewCaption(), "Anteprima: 03x03");
  dialog->NameBox()->selectAll();
  // The keys arrive one at a time, so the box passes through "b" and "b.tv", which name no file.
  // The last check of this test covers these steps too: none of them may raise a message.
  QTest::keyClicks(dialog->NameBox(), "b.tvg");
  EXPECT_EQ(dialog->PreviewCaption(), "Anteprima: 04x03");
  EXPECT_EQ(dialog->FileList()->currentItem()->text(), "b.tvg");
  EXPECT_GT(DarkPixels(dialog->PreviewImage(), dialog->PreviewImage().rect()), 100) << "b's black cells";
  QTest::keyClicks(dialog->NameBox(), "x");
  EXPECT_EQ(dialog->PreviewCaption(), "Anteprima") << "b.tvgx names no file";
  EXPECT_EQ(dialog->HeaderSummary(), "");
  EXPECT_EQ(DarkPixels(dialog->PreviewImage(), dialog->PreviewImage().rect()), 0);
  EXPECT_EQ(dialog->FileList()->currentItem(), nullptr);
  EXPECT_EQ(dialog->NameBox()->text(), "b.tvgx");
  EXPECT_TRUE(port.shown.empty()) << "no box while typing";
}

TEST_F(OpenDialogTest, AFileWithABrokenSizeLineShowsNoPreview) {
  std::string text = Grid("16x13", std::vector<std::string>(13, std::string(32, '.')));
  // Only the size is spoilt; the rows still fit a 16 by 13 grid, so the refusal comes from that
  // line alone.
  text.replace(text.find("16x13"), 5, "xx");
  WriteBytes(dir / "rotto.tvg", text);
  Open(program);
  // The message comes on opening, since the first file in the list is previewed at once.
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Formato del file non valido!"});
  EXPECT_EQ(DarkPixels(dialog->PreviewImage(), dialog->PreviewImage().rect()), 0);
}

TEST_F(OpenDialogTest, OkWithAMissingNameKeepsTheDialogOpen) {
  Open(program);
  dialog->NameBox()->setText("manca.tvg");
  dialog->Ok();
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Errore: file inesistente!"});
  EXPECT_EQ(handedBack, 0);
  EXPECT_TRUE(dialog->isVisible());
}

// A wrong pick is no reason to end the program: told, and the crossword
// that was open stays, in the editor as in the solver.
TEST_F(OpenDialogTest, OkOnAFileOfAnotherFormatTellsItAndKeepsTheDialogAndTheCrossword) {
  std::string text = Grid("16x13", std::vector<std::string>(13, std::string(32, '.')));
  text.replace(text.find("16x13"), 5, "xx");
  WriteBytes(dir / "rotto.tvg", text);
  WriteBytes(dir / "note.txt", "una\nlista\ndella\nspesa\n");
  for (ProgramKind kind : {ProgramKind::Editor, ProgramKind::Solver}) {
    for (const char* name : {"rotto.tvg", "note.txt"}) {
      FakeMessagePort owner;
      Program open{kind, owner};
      open.ScratchFile = scratch / "_travo_.tmp";
      // Known contents in the scratch file, the path and one grid line show whether a refused file
      // has overwritten any part of the open crossword.
      WriteBytes(open.ScratchFile, "la copia di prima");
      open.CurrentFile = "/giochi/prima.tvg";
      open.LayoutLines[5] = "C.A.N.E.";
      Open(open);
      // Opening the dialog already previews rotto.tvg and reports it. That message is cleared so
      // that only the one from Ok is counted.
      owner.shown.clear();
      dialog->NameBox()->setText(name);
      dialog->Ok();
      const std::string path = (dir / name).string();
      EXPECT_FALSE(owner.ended) << name;
      EXPECT_EQ(owner.Texts(), std::vector<std::string>{"Formato del file non valido!\n" + path}) << name;
      EXPECT_TRUE(dialog->isVisible()) << name;
      EXPECT_EQ(handedBack, 0) << name;
      EXPECT_EQ(open.CurrentFile, "/giochi/prima.tvg") << name;
      EXPECT_EQ(open.LayoutLines[5], "C.A.N.E.") << name;
      EXPECT_EQ(ReadBytes(open.ScratchFile), "la copia di prima") << name;
      // The dialog was given this turn's program, which ends with the loop body, so it has to go
      // first.
      delete dialog.data();
    }
  }
}

TEST_F(OpenDialogTest, OkCopiesTheFileIntoTheScratchFileWithCarriageReturns) {
  std::string text = Grid("03x03", {"A.....", "......", "......"}) + "  1  11-Prima\r\n";
  std::string unix;
  // The same text without its carriage returns goes to disk. Ok must put them back, so the scratch
  // file is compared with the full text.
  for (char ch : text) {
    if (ch != '\r') {
      unix += ch;
    }
  }
  WriteBytes(dir / "prova.tvg", unix);
  // A definition and the modified flag left from an earlier crossword must both be gone after Ok.
  program.Definitions(2, 2, crossword::Down) = "del cruciverba di prima";
  program.Modified = true;
  Open(program);
  dialog->Ok();
  EXPECT_EQ(ReadBytes(program.ScratchFile), text);
  EXPECT_EQ(program.CurrentFile, (dir / "prova.tvg").string());
  EXPECT_FALSE(program.Modified);
  EXPECT_EQ(program.Definitions(2, 2, crossword::Down), "");
  EXPECT_EQ(handedBack, 1);
}

TEST_F(OpenDialogTest, TheDeleteKeyRemovesTheFileAfterConfirmation) {
  WriteBytes(dir / "a.tvg", Grid("03x03", {"......", "......", "......"}));
  WriteBytes(dir / "b.tvg", Grid("03x03", {"......", "......", "......"}));
  Open(program);
  // The answers are used in order: the first Canc is declined and a.tvg stays, the second is
  // confirmed and removes it. Both questions are recorded, so shown[1] belongs to the deletion.
  port.answers = {MessageAnswer::Cancel, MessageAnswer::Ok};
  QTest::keyClick(dialog->FileList(), Qt::Key_Delete);
  EXPECT_TRUE(std::filesystem::exists(dir / "a.tvg"));
  QTest::keyClick(dialog->FileList(), Qt::Key_Delete);
  EXPECT_FALSE(std::filesystem::exists(dir / "a.tvg"));
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_EQ(port.shown[1].text, "Si vuole cancellare il file: a.tvg");
  EXPECT_EQ(port.shown[1].title, "Cancellazione file");
  ASSERT_EQ(dialog->FileList()->count(), 1);
  // With a.tvg gone, the next file takes its place in the name box.
  EXPECT_EQ(dialog->NameBox()->text(), "b.tvg");
}

TEST_F(OpenDialogTest, TheSolverPreviewsThePlayersLettersNotTheSolution) {
  Program solver{ProgramKind::Solver, port};
  solver.ScratchFile = program.ScratchFile;
  WriteBytes(dir / "gioco.tvg", Grid("03x03", {"A.B.C.", "D.EXF.", "**...."}));
  Open(solver);
  const QImage& image = dialog->PreviewImage();
  const int side = 51;  // min(round(258 / 3), round(159 / 3))
  const int left = (268 - 3 * side) / 2 + 1;
  const int top = (169 - 3 * side) / 2;
  // The first cell is "A.", a solution without an answer, and must look empty; the middle one is
  // "EX", where the player's X has to appear. The margin of 10 pixels keeps the cell's outline out
  // of the count.
  EXPECT_EQ(DarkPixels(image, QRect(left + 10, top + 10, side - 20, side - 20)), 0) << "solution hidden";
  EXPECT_GT(DarkPixels(image, QRect(left + side + 10, top + side + 10, side - 20, side - 20)), 20)
      << "X shown";
}

TEST_F(OpenDialogTest, EscapeCancelsWithoutChangingAnything) {
  WriteBytes(dir / "a.tvg", Grid("03x03", {"......", "......", "......"}));
  program.CurrentFile = "/altro.tvg";
  Open(program);
  QTest::keyClick(dialog->NameBox(), Qt::Key_Escape);
  EXPECT_EQ(handedBack, 1);
  EXPECT_EQ(program.CurrentFile, "/altro.tvg");
  // The scratch file did not exist before, so finding none shows that Escape copied nothing.
  EXPECT_FALSE(std::filesystem::exists(program.ScratchFile));
}

// Enter and Escape mean OK and Cancel only where a name is chosen; in the
// folder and drive lists they must neither open a file nor close the dialog.
TEST_F(OpenDialogTest, EnterAndEscapeInTheFolderAndDriveListsNeitherOpenNorClose) {
  WriteBytes(dir / "a.tvg", Grid("03x03", {"......", "......", "......"}));
  for (const char* list : {"Dir1", "Drive1"}) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(list) + " " + QKeySequence(key).toString().toStdString());
      // The six turns share one fixture, so each starts by wiping what an earlier one could have
      // left.
      port.shown.clear();
      handedBack = 0;
      program.CurrentFile.clear();
      std::filesystem::remove(program.ScratchFile);
      Open(program);
      // A valid file is ready in the name box, so an Enter that wrongly ran Ok would open it and
      // be noticed.
      ASSERT_EQ(dialog->NameBox()->text(), "a.tvg");
      auto* control = dialog->findChild<QWidget*>(list);
      ASSERT_NE(control, nullptr);
      control->setFocus();
      ASSERT_EQ(dialog->focusWidget(), control);
      QTest::keyClick(control, key);
      EXPECT_EQ(handedBack, 0);
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_TRUE(program.CurrentFile.empty());
      EXPECT_FALSE(std::filesystem::exists(program.ScratchFile));
      // The text after << is evaluated only when the check fails, that is when there is a message,
      // so front() is not called on an empty list.
      EXPECT_TRUE(port.shown.empty()) << port.Texts().front();
      delete dialog.data();
    }
  }
}

TEST_F(OpenDialogTest, EnterOnASubfolderOpensItWithoutRunningOk) {
  WriteBytes(dir / "a.tvg", Grid("03x03", {"......", "......", "......"}));
  std::filesystem::create_directory(dir / "sotto");
  Open(program);
  auto* folders = dialog->findChild<QListWidget*>("Dir1");
  // Matched by its end, so the test does not depend on what a row may show before the folder's
  // name.
  const auto found = folders->findItems("sotto", Qt::MatchEndsWith);
  ASSERT_EQ(found.size(), 1);
  folders->setCurrentItem(found.front());
  folders->setFocus();
  QTest::keyClick(folders, Qt::Key_Return);
  // Compared with the canonical path, because the temporary folder may itself be reached through a
  // link.
  EXPECT_EQ(dialog->Lists().Path().toStdString(), std::filesystem::canonical(dir / "sotto").string());
  EXPECT_TRUE(port.shown.empty()) << "no \"file inesistente\" after changing folder";
  EXPECT_EQ(handedBack, 0);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OpenDialogTest, EnterInTheNameBoxRunsOk) {
  WriteBytes(dir / "a.tvg", Grid("03x03", {"......", "......", "......"}));
  Open(program);
  dialog->NameBox()->setFocus();
  QTest::keyClick(dialog->NameBox(), Qt::Key_Return);
  EXPECT_EQ(handedBack, 1);
  EXPECT_EQ(program.CurrentFile, (dir / "a.tvg").string());
  // Enter must do the whole work of Ok, so the scratch copy is checked as well as the path.
  EXPECT_TRUE(std::filesystem::exists(program.ScratchFile));
}

}  // namespace
}  // namespace dialogs
