// The two programs' command tables, checked for what a new row can get
// wrong: a name or button number taken twice, a shortcut that two items
// answer to, a button over another, a picture that is not there.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "editor/form1.h"
#include "fake_message_port.h"
#include "frame/command_table.h"
#include "solver/form1.h"

namespace frame {
namespace {

using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;

// One program to run the whole suite on. The window is made by a function and not stored here,
// because each test needs a new one built on its own Program, which has to outlive it.
struct ProgramCase {
  const char* name;
  ProgramKind kind;
  std::function<std::unique_ptr<MainFrame>(Program&)> make;
};

// GoogleTest finds this by its argument's namespace and prints the program's name with a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

class CommandTableTest : public ::testing::TestWithParam<ProgramCase> {
 protected:
  // Members are initialised in the order they are declared, so port and program are complete when
  // make receives the program. No crossword is opened: the tests read the table and the menus as
  // the constructor leaves them.
  CommandTableTest() : window(GetParam().make(program)) {}

  FakeMessagePort port;
  Program program{GetParam().kind, port};
  std::unique_ptr<MainFrame> window;
};

// The pixels a button covers across the toolbar, at 15 twips a pixel: left 1665 and width 375 give
// x 111 and width 25. Top and height are the same for every row, so two places intersect just
// where their horizontal spans do.
QRect Place(const Command& row) {
  return {row.button.leftTwips / 15, 0, row.button.widthTwips / 15, 25};
}

TEST_P(CommandTableTest, NamesAndButtonNumbersAreEachTakenOnce) {
  std::set<std::string> names;
  std::set<int> numbers;
  for (const Command& row : window->Commands()) {
    // A row without a name or without a button is left out here, so several such rows don't count
    // as duplicates. Names are copied into strings to be compared by their text, not by address.
    if (row.name != nullptr) {
      EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
    if (row.button.number != 0) {
      EXPECT_TRUE(numbers.insert(row.button.number).second) << row.button.number;
    }
  }
  // An empty table would pass the loop without a single check.
  EXPECT_FALSE(numbers.empty());
}

TEST_P(CommandTableTest, EveryButtonHasItsHoverTextsAndAPictureThatIsThereOrACaption) {
  for (const Command& row : window->Commands()) {
    if (row.button.number == 0) {
      continue;
    }
    const std::string which = "Command3D" + std::to_string(row.button.number);
    EXPECT_NE(row.strip, nullptr) << which;
    EXPECT_NE(row.hint, nullptr) << which;
    // Either handler will do: a button may have a click of its own or share run with its menu
    // item.
    EXPECT_TRUE(row.run || row.click) << which;
    if (row.button.picture != nullptr) {
      // Pictures are looked up in Qt's compiled-in resources, so "apri" would have to be there as
      // :/icons/apri.svg.
      EXPECT_TRUE(QFile::exists(QString(":/icons/%1.svg").arg(row.button.picture))) << which;
    } else {
      EXPECT_NE(row.caption, nullptr) << which;
    }
  }
}

// With a crossword open every button but "Chiudi" is shown; during the
// preview "Chiudi" takes the place of those it hides. Neighbours' borders
// may overlap by two pixels at most, as the design has them.
TEST_P(CommandTableTest, ButtonsShownTogetherDoNotOverlap) {
  // The vector below keeps pointers into this table, so it is held in a local that outlives them
  // and isn't changed.
  const CommandTable rows = window->Commands();
  for (bool preview : {false, true}) {
    std::vector<const Command*> shown;
    for (const Command& row : rows) {
      const bool visible = preview ? row.preview != InPreview::Hidden : row.preview != InPreview::Only;
      if (row.button.number != 0 && visible) {
        shown.push_back(&row);
      }
    }
    // Starting b after a takes each pair once and never sets a button against itself.
    for (std::size_t a = 0; a < shown.size(); ++a) {
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        // Two buttons 26 pixels wide pass with their left edges 24 pixels apart, an overlap of 2,
        // and fail at 23. Buttons that don't touch give an empty rectangle of width 0.
        EXPECT_LE(Place(*shown[a]).intersected(Place(*shown[b])).width(), 2)
            << "Command3D" << shown[a]->button.number << " and Command3D" << shown[b]->button.number
            << (preview ? " in the preview" : "");
      }
    }
  }
}

TEST_P(CommandTableTest, NoTwoItemsOfTheWindowAnswerTheSameShortcut) {
  std::set<QString> taken;
  // The search goes through all levels of children, so actions owned by menus are found too. A
  // shortcut held by two enabled actions is ambiguous to Qt, which then triggers neither.
  for (const QAction* action : window->findChildren<QAction*>()) {
    for (const QKeySequence& shortcut : action->shortcuts()) {
      EXPECT_TRUE(taken.insert(shortcut.toString()).second)
          << shortcut.toString().toStdString() << " again on " << action->objectName().toStdString();
    }
  }
  // Guards against a pass that comes from finding no actions or no shortcuts.
  EXPECT_GE(taken.size(), 10u);
}

TEST_P(CommandTableTest, EveryMenuRowIsAnItemOfItsMenuWithItsShortcuts) {
  for (const Command& row : window->Commands()) {
    if (row.menu == nullptr || row.name == nullptr) {
      continue;
    }
    const QAction* action = window->Action(row.name);
    ASSERT_NE(action, nullptr) << row.name;
    EXPECT_TRUE(window->Menu(row.menu)->actions().contains(action)) << row.name;
    // A row of a menu without a caption stands for a separator line.
    EXPECT_EQ(action->isSeparator(), row.caption == nullptr) << row.name;
    if (row.shortcuts != nullptr) {
      // A row may give several shortcuts in one string, separated by semicolons; their order has
      // to match as well.
      EXPECT_EQ(action->shortcuts(), QKeySequence::listFromString(row.shortcuts)) << row.name;
    }
  }
}

// Reached from the keyboard: Alt, the menu's letter, the item's letter.
TEST_P(CommandTableTest, TheExchangeSymmetryAndBitmapItemsHaveAnAltLetterNoOtherItemOfTheirMenuHas) {
  const std::set<std::string> needLetters = {
      "MenuImportaIpuz", "MenuImportaPuz", "MenuImportaXd", "MenuImportaJpz", "MenuEsportaIpuz", "MenuEsportaPuz",
      "MenuEsportaXd",   "MenuEsportaWeb", "MenuEsportaPdf", "MenuSimmetria",  "MenuSaveWMF"};
  int checked = 0;
  for (const Command& row : window->Commands()) {
    if (row.name == nullptr || row.caption == nullptr || needLetters.count(row.name) == 0) {
      continue;
    }
    ++checked;
    // The letter after the ampersand counts: "&Simmetria" gives Alt+S. A caption without one gives
    // an empty sequence.
    const QKeySequence letter = QKeySequence::mnemonic(QString::fromUtf8(row.caption));
    ASSERT_FALSE(letter.isEmpty()) << row.name << " has no Alt letter";
    for (const Command& other : window->Commands()) {
      // The row itself is skipped, but items outside the set of names above are compared too,
      // since they could take the letter just as well.
      if (other.menu == row.menu && other.caption != nullptr && other.name != row.name) {
        EXPECT_NE(QKeySequence::mnemonic(QString::fromUtf8(other.caption)), letter)
            << row.name << " and " << other.name << " share " << letter.toString().toStdString();
      }
    }
  }
  // The editor has all 11 names of the set, the solver 9 of them. The count catches a renamed row,
  // which the loop would otherwise pass over in silence.
  EXPECT_EQ(checked, GetParam().kind == ProgramKind::Editor ? 11 : 9);
}

// The make functions run once for each test, not at registration. The last function turns the
// program's name into the test's suffix, so names must differ and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, CommandTableTest,
    ::testing::Values(ProgramCase{"Quadrivo", ProgramKind::Editor,
                                  [](Program& program) -> std::unique_ptr<MainFrame> {
                                    return std::make_unique<editor::Form1>(program, platform::StartOptions{});
                                  }},
                      ProgramCase{"Dipanero", ProgramKind::Solver,
                                  [](Program& program) -> std::unique_ptr<MainFrame> {
                                    return std::make_unique<solver::Form1>(program, platform::StartOptions{});
                                  }}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame
