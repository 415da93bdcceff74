/*
 * Drives the word dialog in its solver variant on a 4x4 grid held in memory, with no main window
 * or file behind it. The fixture marks 1,1 across as the word being edited, and the dialog takes
 * the definition and the earlier answer from the same Program that it writes to on acceptance.
 * Messages go to a fake port, so the tests read them back as plain strings.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/travo_def.h"
#include "fake_message_port.h"
#include "layout_text.h"

namespace solver {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using dialogs::TravoDef;
using dialogs::WordDialogVariant;

class AnswerDialogTest : public ::testing::Test {
 protected:
  AnswerDialogTest() {
    PutGrid(program, {"CASA", "O..*", "S..*", "E..*"});
    program.Definitions(1, 1, crossword::Across) = "Abitazione";
    program.EditCol = 1;
    program.EditRow = 1;
    program.EditDir = crossword::Across;
    // A dot is a cell without a letter, so label 0 shows C and label 1 stays hidden.
    program.AnswerWords(1, 1, crossword::Across) = "C..A";
  }
  QLineEdit* Box(TravoDef& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }

  FakeMessagePort port;
  // Built with port, which therefore has to be declared first.
  Program program{ProgramKind::Solver, port};
};

TEST_F(AnswerDialogTest, StartsEmptyWithTheDefinitionLockedAndThePlayersLettersOffered) {
  TravoDef dialog(program, WordDialogVariant::Solver, nullptr);
  dialog.show();
  EXPECT_EQ(Box(dialog, "Text2")->text(), "");
  EXPECT_EQ(Box(dialog, "Text2")->maxLength(), 4);
  EXPECT_EQ(dialog.focusWidget(), Box(dialog, "Text2"));
  EXPECT_EQ(Box(dialog, "Text1")->text(), "Abitazione");
  EXPECT_FALSE(Box(dialog, "Text1")->isEnabled());
  EXPECT_EQ(dialog.findChild<QLabel*>("Label2(0)")->text(), "C");
  EXPECT_TRUE(dialog.findChild<QLabel*>("Label2(1)")->isHidden()) << "no letter yet";
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(AnswerDialogTest, TheTypedAnswerIsCheckedThenStored) {
  TravoDef dialog(program, WordDialogVariant::Solver, nullptr);
  dialog.show();
  QTest::keyClicks(Box(dialog, "Text2"), "ca");
  dialog.Accept();
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"La parola deve avere obbligatoriamente 4 caratteri."});
  // The refused text is still in the box, so these keys complete it to ca.a, which is stored in
  // capitals as CA.A with cell 3 left open.
  QTest::keyClicks(Box(dialog, "Text2"), ".a");
  dialog.Accept();
  EXPECT_EQ(program.AnswerWords(1, 1, crossword::Across), "CA.A");
  EXPECT_EQ(program.SlotWords(1, 1, crossword::Across), "CASA") << "the solution is never changed";
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Abitazione");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(AnswerDialogTest, HelpExplainsTheAnswer) {
  TravoDef dialog(program, WordDialogVariant::Solver, nullptr);
  QTest::mouseClick(dialog.findChild<QWidget*>("Command3D3"), Qt::LeftButton);
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text.substr(0, 39), "Inserire la parola indicata dalla soluz");
}

}  // namespace
}  // namespace solver
