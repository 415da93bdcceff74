// The main window's New, Open and Save As through their dialogs.
#include <QApplication>
#include <QListWidget>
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

// The window is declared last and so destroyed first, while the program, the port and both folders
// it works with still exist.
class Form1DialogsTest : public ::testing::Test {
 protected:
  // The vocabulary has to be on disk before StartWindow, because the editor ends at start up
  // without it. The check is an EXPECT because the ASSERT macros contain a return that a
  // constructor does not allow.
  Form1DialogsTest() {
    crossword::VocabularyWords words;
    words[3] = {"ORA"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    // One template of four columns and three rows, with one character for each cell and a dash on
    // the line that closes it.
    WriteBytes(dir / "TRAVONEW.DAT", "*A..\r\n....\r\n....\r\n-\r\n");
    program.ScratchFile = scratch / "_travo_.tmp";
    window = crossword::testing::StartWindow<Form1>(program, dir.path());
  }

  TempDir dir;
  // A folder of its own keeps the scratch file out of the one that the open dialog lists.
  TempDir scratch;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::unique_ptr<Form1> window;
};

TEST_F(Form1DialogsTest, OpenCopiesTheChosenFileAndTheWindowShowsIt) {
  // A cell takes two characters with the letter first, so A.B.C. puts the C in column 3.
  std::string text = LayoutFile("03x03", {StoredRow("A.B.C."), StoredRow("......"), StoredRow("**....")});
  WriteBytes(dir / "prova.tvg", text);
  window->Open();
  auto* dialog = qobject_cast<dialogs::Form2*>(window->OpenDialog());
  ASSERT_NE(dialog, nullptr);
  // Open returns with the dialog still on the screen. The disabled main window is what keeps the
  // user in the dialog, and Ok must enable it again.
  EXPECT_FALSE(window->isEnabled());
  dialog->Lists().SetPath(QString::fromStdString(dir.path().string()));
  dialog->Lists().SelectFirstFile();
  dialog->Ok();
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(ReadBytes(program.ScratchFile), text);
  EXPECT_EQ(program.GridCols, 3);
  EXPECT_EQ(program.CellLetters(3, 1), 'C');
  EXPECT_TRUE(window->Button(3)->isVisibleTo(window.get()));
  EXPECT_TRUE(window->windowTitle().startsWith("Quadrivo - Cruciverba 3x3  "));
}

TEST_F(Form1DialogsTest, NewAsksAboutChangesFirstAndBuildsFromAModel) {
  WriteBytes(dir / "prova.tvg",
             LayoutFile("03x03", {StoredRow("......"), StoredRow("......"), StoredRow("......")}));
  program.CurrentFile = (dir / "prova.tvg").string();
  program.Modified = true;
  // Cancel declines the saving, not the command: the dialog for a new crossword still opens.
  port.answers = {MessageAnswer::Cancel};
  window->New();
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].title, "Modifica del file corrente");
  auto* dialog = qobject_cast<FormNew*>(window->OpenDialog());
  ASSERT_NE(dialog, nullptr);
  dialog->show();
  dialog->NewFromTemplate(0);
  EXPECT_EQ(program.CurrentFile, "NUOVOSCH.TVG");
  EXPECT_EQ(program.GridCols, 4);
  EXPECT_EQ(program.LayoutLines[5], "**A.....");
  EXPECT_EQ(program.CellNumbers(2, 1), 1);
}

// With a window manager a click on the disabled main window activates it;
// the keyboard must go on to the dialog, where typing is not lost.
TEST_F(Form1DialogsTest, ActivatingTheDisabledWindowHandsTheKeyboardToTheDialogBesideIt) {
  window->show();
  window->New();
  auto* dialog = qobject_cast<FormNew*>(window->OpenDialog());
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(window->isEnabled());
  QApplication::setActiveWindow(window.get());
  // The event is also sent by hand, so the handler runs without a window manager to deliver it.
  // processEvents then carries out whatever was posted in answer.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window.get(), &activate);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), dialog);
  dialog->Cancel();
  QApplication::setActiveWindow(window.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), window.get()) << "once closed the dialog asks for nothing";
}

}  // namespace
}  // namespace editor
