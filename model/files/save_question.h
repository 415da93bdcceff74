#pragma once

#include "model/grid/program.h"

namespace crossword {

// Asks whether to save the changed crossword before it is replaced or the
// program ends: true unless the user answered Cancel (the caller then
// saves). Either way the caller goes on with what it was doing.
bool AskToSaveChanges(Program& program);

}  // namespace crossword
