/*
 * Builds a submenu of exclusive choices from the table of level names. The starting check mark is
 * read from the program once, while the menu is built; after that a choice writes its level
 * straight into the program.
 */
#include "vocabulary_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace platform {
namespace {

// The menu's Italian texts; each level's caption is its own name.
constexpr const char* VocabularyMenuText = "&Vocabolario";

}  // namespace

void AddVocabularyMenu(QMenu& parent, crossword::Program& program) {
  QMenu* menu = parent.addMenu(QString::fromUtf8(VocabularyMenuText));
  menu->setObjectName("MenuVocabolario");
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const crossword::VocabLevelName& choice : crossword::VocabLevelNames) {
    const QString caption = QString::fromUtf8(choice.caption.data(), static_cast<int>(choice.caption.size()));
    QAction* action = menu->addAction(caption);
    action->setObjectName("MenuVocabolario" + caption);
    action->setCheckable(true);
    // setChecked() does not emit triggered(), so marking the starting level does not run the
    // handler below.
    action->setChecked(program.VocabularyLevel == choice.level);
    group->addAction(action);
    const crossword::VocabLevel level = choice.level;
    // `program` is captured by reference and the level by value. With `menu` as context, the
    // connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, menu,
                     [&program, level] { program.VocabularyLevel = level; });
  }
}

}  // namespace platform
