/*
 * Checks the vocabulary submenu from both ends: what AddVocabularyMenu builds from the program's
 * level, and what triggering one of its actions does to that level, to the checks and to the
 * stored settings. The fixture builds a menu for an editor program; the tests find the actions by
 * object name and trigger them as a click would. The stored choice outlives a single menu, so the
 * memory test clears the settings before and after itself.
 */
#include "platform/vocabulary_menu.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "fake_message_port.h"

namespace platform {
namespace {

using crossword::VocabLevel;

class VocabularyMenuTest : public ::testing::Test {
 protected:
  // Choices are remembered: in Qt's test settings, never the user's.
  VocabularyMenuTest() {
    QStandardPaths::setTestModeEnabled(true);
    AddVocabularyMenu(parent, program);
  }
  // Searches submenus too and gives null for an unknown name; the callers use the result at once.
  QAction* Choice(const char* name) { return parent.findChild<QAction*>(name); }

  crossword::testing::FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Editor, port};
  // Declared after `program` and so destroyed first: the menu's actions, which change the program,
  // go before it.
  QMenu parent;
};

TEST_F(VocabularyMenuTest, TheSubmenuOffersThreeLevelsWithEstesoChecked) {
  const auto* menu = parent.findChild<QMenu*>("MenuVocabolario");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "&Vocabolario");
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 3);
  const char* texts[] = {"Comune", "Esteso", "Completo"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(actions[k]->text(), texts[k]);
    EXPECT_TRUE(actions[k]->isCheckable()) << texts[k];
    EXPECT_EQ(actions[k]->isChecked(), k == 1) << texts[k];
  }
}

TEST_F(VocabularyMenuTest, ChoosingALevelSetsItAndUnchecksTheOthers) {
  // Esteso comes last because it is checked from the start: by then another level is chosen and
  // triggering it is a real change.
  const struct {
    const char* name;
    VocabLevel level;
  } cases[] = {{"MenuVocabolarioComune", VocabLevel::Common},
               {"MenuVocabolarioCompleto", VocabLevel::Complete},
               {"MenuVocabolarioEsteso", VocabLevel::Extended}};
  for (const auto& c : cases) {
    Choice(c.name)->trigger();
    EXPECT_EQ(program.VocabularyLevel, c.level) << c.name;
    for (const char* other : {"MenuVocabolarioComune", "MenuVocabolarioEsteso", "MenuVocabolarioCompleto"}) {
      // Compared as a string_view so that the characters count and not the two pointers.
      EXPECT_EQ(Choice(other)->isChecked(), std::string_view(other) == c.name) << c.name << " / " << other;
    }
  }
}

TEST(VocabularyMenuStartTest, TheCheckFollowsTheLevelTheProgramHas) {
  crossword::testing::FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Solver, port};
  // Set before the menu is built, as the check is placed from the level held then.
  program.VocabularyLevel = VocabLevel::Complete;
  QMenu parent;
  AddVocabularyMenu(parent, program);
  EXPECT_TRUE(parent.findChild<QAction*>("MenuVocabolarioCompleto")->isChecked());
  EXPECT_FALSE(parent.findChild<QAction*>("MenuVocabolarioEsteso")->isChecked());
}

TEST(VocabularyMenuMemoryTest, TheLevelChosenIsTheOneTheNextStartFinds) {
  QStandardPaths::setTestModeEnabled(true);
  // Choices made by other tests here, or by an earlier run, stay in the test settings and would be
  // found instead of the fallback.
  QSettings().clear();
  EXPECT_EQ(RememberedVocabularyLevel(VocabLevel::Extended), VocabLevel::Extended) << "nothing chosen yet";
  crossword::testing::FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Editor, port};
  QMenu parent;
  AddVocabularyMenu(parent, program);
  const struct {
    const char* name;
    VocabLevel level;
  } cases[] = {{"MenuVocabolarioCompleto", VocabLevel::Complete},
               {"MenuVocabolarioComune", VocabLevel::Common},
               {"MenuVocabolarioEsteso", VocabLevel::Extended}};
  for (const auto& c : cases) {
    parent.findChild<QAction*>(c.name)->trigger();
    QSettings().sync();
    // A fallback different from the answer, so that only the saved choice can give it.
    const VocabLevel other = c.level == VocabLevel::Common ? VocabLevel::Complete : VocabLevel::Common;
    EXPECT_EQ(RememberedVocabularyLevel(other), c.level) << c.name;
  }
  QSettings().setValue("vocabolario/livello", "strano");
  EXPECT_EQ(RememberedVocabularyLevel(VocabLevel::Complete), VocabLevel::Complete) << "an unknown value is ignored";
  QSettings().clear();
}

}  // namespace
}  // namespace platform
