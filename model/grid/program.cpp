/*
 * Supplies the title of the fatal message and blanks the definitions held in memory.
 */
#include "model/grid/program.h"

namespace crossword {

const char* ProgramTitle(ProgramKind kind) { return kind == ProgramKind::Editor ? "Quadrivo " : "Dipanero"; }

void ClearDefinitions(Program& program) { program.Definitions.Fill(""); }

}  // namespace crossword
