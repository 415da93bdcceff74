#include "vocabulary_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace platform {
namespace {

struct LevelChoice {
  const char* name;
  const char* text;
  crossword::VocabLevel level;
  // How the settings file names it; never changes, so old files stay good.
  const char* saved;
};

// The menu's Italian texts.
constexpr const char* VocabularyMenuText = "&Vocabolario";
constexpr LevelChoice Choices[] = {
    {"MenuVocabolarioComune", "Comune", crossword::VocabLevel::Common, "comune"},
    {"MenuVocabolarioEsteso", "Esteso", crossword::VocabLevel::Extended, "esteso"},
    {"MenuVocabolarioCompleto", "Completo", crossword::VocabLevel::Complete, "completo"},
};
constexpr const char* LevelKey = "vocabolario/livello";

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
    const char* saved = choice.saved;
    QObject::connect(action, &QAction::triggered, menu, [&program, level, saved] {
      program.VocabularyLevel = level;
      QSettings().setValue(LevelKey, QString::fromLatin1(saved));
    });
  }
}

crossword::VocabLevel RememberedVocabularyLevel(crossword::VocabLevel fallback) {
  const QString saved = QSettings().value(LevelKey).toString();
  for (const LevelChoice& choice : Choices) {
    if (saved == QLatin1String(choice.saved)) {
      return choice.level;
    }
  }
  return fallback;
}

}  // namespace platform
