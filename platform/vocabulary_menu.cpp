#include "vocabulary_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace platform {
namespace {

struct LevelChoice {
  const char* name;
  const char* text;
  crossword::VocabLevel level;
};

// The menu's Italian texts.
constexpr const char* VocabularyMenuText = "&Vocabolario";
constexpr LevelChoice Choices[] = {
    {"MenuVocabolarioComune", "Comune", crossword::VocabLevel::Common},
    {"MenuVocabolarioEsteso", "Esteso", crossword::VocabLevel::Extended},
    {"MenuVocabolarioCompleto", "Completo", crossword::VocabLevel::Complete},
};

}  // namespace

void AddVocabularyMenu(QMenu& parent, crossword::Program& program) {
  QMenu* menu = parent.addMenu(QString::fromUtf8(VocabularyMenuText));
  menu->setObjectName("MenuVocabolario");
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const LevelChoice& choice : Choices) {
    QAction* action = menu->addAction(QString::fromUtf8(choice.text));
    action->setObjectName(choice.name);
    action->setCheckable(true);
    action->setChecked(program.VocabularyLevel == choice.level);
    group->addAction(action);
    const crossword::VocabLevel level = choice.level;
    QObject::connect(action, &QAction::triggered, menu,
                     [&program, level] { program.VocabularyLevel = level; });
  }
}

}  // namespace platform
