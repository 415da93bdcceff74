#pragma once

#include "model/grid/program.h"

class QMenu;

namespace platform {

// Adds the submenu "&Vocabolario" to `parent`: "Comune", "Esteso" and
// "Completo", one checked at a time, starting from program.VocabularyLevel.
// Choosing one sets the level every later lookup uses and remembers it in
// the program's settings (QSettings) for its next start. `program` must
// outlive the menu.
void AddVocabularyMenu(QMenu& parent, crossword::Program& program);

// The level chosen in the menu at an earlier run, from the program's
// settings; `fallback` when none was chosen or the saved value is unknown.
crossword::VocabLevel RememberedVocabularyLevel(crossword::VocabLevel fallback);

}  // namespace platform
