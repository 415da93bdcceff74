#include "vocabulary_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace platform {
namespace {

// The menu's Italian texts; each level's caption is its own name.
constexpr const char* VocabularyMenuText = "&Vocabolario";
// The settings keep a level by its command-line word, which never changes,
// so old settings files stay good.
constexpr const char* LevelKey = "vocabolario/livello";

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

void AddVocabularyMenu(QMenu& parent, crossword::Program& program) {
  QMenu* menu = parent.addMenu(QString::fromUtf8(VocabularyMenuText));
  menu->setObjectName("MenuVocabolario");
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const crossword::VocabLevelName& choice : crossword::VocabLevelNames) {
    const QString caption = Text(choice.caption);
    QAction* action = menu->addAction(caption);
    action->setObjectName("MenuVocabolario" + caption);
    action->setCheckable(true);
    action->setChecked(program.VocabularyLevel == choice.level);
    group->addAction(action);
    const crossword::VocabLevel level = choice.level;
    const QString saved = Text(choice.option);
    QObject::connect(action, &QAction::triggered, menu, [&program, level, saved] {
      program.VocabularyLevel = level;
      QSettings().setValue(LevelKey, saved);
    });
  }
}

crossword::VocabLevel RememberedVocabularyLevel(crossword::VocabLevel fallback) {
  const QString saved = QSettings().value(LevelKey).toString();
  for (const crossword::VocabLevelName& choice : crossword::VocabLevelNames) {
    if (saved == Text(choice.option)) {
      return choice.level;
    }
  }
  return fallback;
}

}  // namespace platform
