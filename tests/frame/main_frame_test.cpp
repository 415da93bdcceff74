// The shared window built from a table of our own: more buttons than either
// program has, a menu that needs a crossword, a button that runs something
// else than its menu item.
#include "frame/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "fake_message_port.h"
#include "layout_text.h"
#include "platform/persistent_canvas.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "temp_dir.h"

namespace frame {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::LayoutFile;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

constexpr FrameTexts Texts{"Prova", "Prova 1.00 ", "Prova ", "PROVA.BMP", "Info", "Prova", "", "NUOVO.TVG"};
constexpr int ExtraButtons = 20;
// Starts above the numbers that the file commands take below (2, 10, 11, 14 and 15), so no button
// number is used twice.
constexpr int FirstExtra = 20;
constexpr const char* TestMenu = "MenuProva";

// Rows 20 .. 39: a button each, 390 twips apart, in a menu of their own;
// the even ones go away during the preview. Row 20's button runs `click`.
class TableWindow : public MainFrame {
 public:
  // The handlers count their calls in runs, which they hold by reference, so the map must outlive
  // the window.
  TableWindow(Program& program, std::map<std::string, int>& runs)
      : MainFrame(program, platform::StartOptions{}, Texts) {
    // The file commands get their button's number, left edge and width in twips, and a picture.
    // The button that closes the preview has no picture and so shows its caption.
    CommandTable commands = FileCommands({.open = {10, 180, 375, "apri"},
                                          .save = {11, 540, 390, "salva"},
                                          .print = {2, 930, 375, "stampa"},
                                          .preview = {14, 1290, 375, "anteprima"},
                                          .closePreview = {15, 1665, 1590}});
    for (int i = 0; i < ExtraButtons; ++i) {
      const int number = FirstExtra + i;
      // The row keeps only a pointer to its name, so the string has to stay where it is. Adding to
      // the end of a deque leaves the earlier elements in place; a vector could move them and
      // leave the pointers dangling.
      Command row{.menu = TestMenu,
                  .name = names_.emplace_back("MenuRiga" + std::to_string(number)).c_str(),
                  .caption = "Riga",
                  .button = {number, 1665 + 390 * i, 375, "nuovo"},
                  .strip = "Riga ",
                  .hint = " Riga ",
                  .needsCrossword = true,
                  .preview = i % 2 == 0 ? InPreview::Hidden : InPreview::Stays,
                  .run = [&runs, number] { ++runs["menu " + std::to_string(number)]; }};
      // With its own click handler this row counts under "button" when its button is pressed and
      // under "menu 20" when its menu item is chosen.
      if (number == FirstExtra) {
        row.click = [&runs] { ++runs["button"]; };
      }
      commands.push_back(std::move(row));
    }
    // The test menu sets two flags that the File menu leaves out; the tests expect it to be
    // disabled as a whole without a crossword and during the preview.
    InstallCommands({{FileMenu, "&File"}, {TestMenu, "&Prova", true, true}}, std::move(commands));
  }

  // Presses and moves on the grid are ignored, as these tests work with buttons and menus.
  void GridMouseDown(Qt::MouseButton, int, int) override {}
  void GridMouseMove(int, int) override {}

 protected:
  // Closing the window is not to raise a question about unsaved changes.
  bool AsksToSaveAtExit() const override { return false; }

 private:
  // Stable storage for the rows' object names.
  std::deque<std::string> names_;
};

// Shows the table window with a layout in the scratch file but no current file, which counts as
// having no crossword. Tests that need one call OpenCrossword first; they then press buttons or
// trigger actions and look at the window's state or at the counts in runs.
class MainFrameTest : public ::testing::Test {
 protected:
  MainFrameTest() {
    program.ScratchFile = dir / "_travo_.tmp";
    WriteBytes(program.ScratchFile, LayoutFile("03x03", {StoredRow("A.B.C."), StoredRow("......"),
                                                         StoredRow("......")}));
    // The last button ends at (1665 + 390 * 19 + 375) / 15 = 630 pixels, so the whole row fits.
    // The window is really shown because isVisible is false for any child of a hidden window.
    window.resize(1000, 700);
    window.show();
    window.RefreshCommandState();
  }
  // Setting the name alone changes nothing on screen: buttons and menus follow CurrentFile only
  // once RefreshCommandState has run.
  void OpenCrossword() {
    program.CurrentFile = (dir / "prova.tvg").string();
    window.RefreshCommandState();
  }
  // Hands the widget a move event directly, without the real pointer, and returns when it has been
  // handled. The point (5, 5) lies inside even the smallest button, which is 25 pixels wide.
  static void MoveMouse(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  QMenu* MenuProva() const { return window.Menu(TestMenu); }

  // The window refers to both program and runs, so it is declared after them and destroyed before
  // them.
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  std::map<std::string, int> runs;
  TableWindow window{program, runs};
};

TEST_F(MainFrameTest, EveryRowWithAButtonGetsOneAtItsPlaceHoweverManyThereAre) {
  EXPECT_EQ(window.Buttons().size(), 5u + ExtraButtons);
  for (int i = 0; i < ExtraButtons; ++i) {
    const int number = FirstExtra + i;
    platform::SSCommand* button = window.Button(number);
    ASSERT_NE(button, nullptr) << number;
    EXPECT_EQ(button->objectName(), QString("Command3D%1").arg(number));
    // Button 23, for example, lies at (1665 + 390 * 3) / 15 = 189 and is 375 / 15 = 25 pixels
    // wide.
    EXPECT_EQ(button->geometry(), QRect((1665 + 390 * i) / 15, 1, 25, 25)) << number;
  }
  // Number 40 is one past the last row, and an unknown number gives null.
  EXPECT_EQ(window.Button(FirstExtra + ExtraButtons), nullptr);
  EXPECT_EQ(window.Button(15)->text(), "&Chiudi");
}

TEST_F(MainFrameTest, TheButtonRunsItsOwnHandlerWhereItHasOneAndTheMenuItsRow) {
  OpenCrossword();
  QTest::mouseClick(window.Button(FirstExtra), Qt::LeftButton);
  QTest::mouseClick(window.Button(FirstExtra + 1), Qt::LeftButton);
  window.Action("MenuRiga20")->trigger();
  window.Action("MenuRiga21")->trigger();
  // The whole map is compared, so a handler that ran once too often shows up: had button 20 also
  // run its row's command, "menu 20" would be 2. Row 21 has no click of its own, so both its
  // button and its menu item count there.
  EXPECT_EQ(runs, (std::map<std::string, int>{{"button", 1}, {"menu 20", 1}, {"menu 21", 2}}));
}

TEST_F(MainFrameTest, WithoutACrosswordItsCommandsAreHiddenAndDisabledAndComeBackWithOne) {
  for (int number = FirstExtra; number < FirstExtra + ExtraButtons; ++number) {
    EXPECT_FALSE(window.Button(number)->isVisibleTo(&window)) << number;
  }
  // Opening must be possible before there is a crossword; saving must not.
  EXPECT_TRUE(window.Button(10)->isVisibleTo(&window));
  EXPECT_FALSE(window.Button(11)->isVisibleTo(&window));
  // The File menu's items one by one; a menu that needs a crossword as a whole.
  EXPECT_FALSE(window.Action("MenuSalva")->isEnabled());
  EXPECT_FALSE(window.Action("Meno3")->isEnabled());
  EXPECT_TRUE(window.Action("MenuApri")->isEnabled());
  EXPECT_FALSE(MenuProva()->menuAction()->isEnabled());
  // The item keeps its own enabled state, since its menu is disabled as a whole.
  EXPECT_TRUE(window.Action("MenuRiga20")->isEnabled());

  OpenCrossword();
  // Every button comes back but 15, which belongs to the preview alone.
  for (QWidget* button : window.Buttons()) {
    EXPECT_EQ(button->isVisibleTo(&window), button != window.Button(15)) << button->objectName().toStdString();
  }
  EXPECT_TRUE(window.Action("MenuSalva")->isEnabled());
  EXPECT_TRUE(window.Action("Meno3")->isEnabled());
  EXPECT_TRUE(MenuProva()->menuAction()->isEnabled());
}

TEST_F(MainFrameTest, ThePreviewHidesWhatTheTableSaysAndChiudiBringsItBack) {
  OpenCrossword();
  window.ShowPreview();
  EXPECT_TRUE(window.PreviewShown());
  EXPECT_TRUE(window.Button(15)->isVisible());
  for (int i = 0; i < ExtraButtons; ++i) {
    // Odd i means an odd button number, as the rows start at 20: 21, 23 and so on stay, while 20,
    // 22 and so on go.
    EXPECT_EQ(window.Button(FirstExtra + i)->isVisible(), i % 2 != 0) << FirstExtra + i;
  }
  EXPECT_TRUE(window.Button(11)->isVisible());
  EXPECT_FALSE(MenuProva()->menuAction()->isEnabled());

  QTest::mouseClick(window.Button(15), Qt::LeftButton);
  EXPECT_FALSE(window.PreviewShown());
  for (QWidget* button : window.Buttons()) {
    EXPECT_EQ(button->isVisible(), button != window.Button(15)) << button->objectName().toStdString();
  }
  EXPECT_TRUE(MenuProva()->menuAction()->isEnabled());
}

TEST_F(MainFrameTest, OverAButtonTheStripAndTheLabelShowItsTextsAndThePointerIsReset) {
  OpenCrossword();
  // The hourglass is set first, so that the default pointer found afterwards can only come from
  // the move over the button.
  platform::SetScreenPointer(program, platform::PointerHourglass);
  MoveMouse(window.Button(FirstExtra + 3));
  EXPECT_EQ(window.StatusText(), "Riga ");
  EXPECT_EQ(window.HintLabel()->text(), " Riga ");
  // The label moves under the mouse's button, sharing its left edge.
  EXPECT_EQ(window.HintLabel()->x(), window.Button(FirstExtra + 3)->x());
  EXPECT_EQ(program.MousePointer, platform::PointerDefault);

  // Over the save button the pointer is left as it is.
  platform::SetScreenPointer(program, platform::PointerHourglass);
  MoveMouse(window.Button(11));
  EXPECT_EQ(window.StatusText(), "Salva cruciverba ");
  EXPECT_EQ(window.HintLabel()->x(), window.Button(11)->x());
  EXPECT_EQ(program.MousePointer, platform::PointerHourglass);
  // Nothing above has taken this hourglass back, so the test does it before it ends.
  platform::SetScreenPointer(program, platform::PointerDefault);
}

}  // namespace
}  // namespace frame
