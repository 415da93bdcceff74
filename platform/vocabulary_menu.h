#pragma once

#include "model/grid/program.h"

class QMenu;

namespace platform {

// Adds the submenu "&Vocabolario" to `parent`: "Comune", "Esteso" and
// "Completo", one checked at a time, starting from program.VocabularyLevel
// ("Esteso" at start-up). Choosing one sets the level every later lookup
// uses; it lasts until the program ends. `program` must outlive the menu.
void AddVocabularyMenu(QMenu& parent, crossword::Program& program);

}  // namespace platform
