/*
 * Turns the text stored under the reserved definition key into a layout file line, for the solver
 * alone; any other program kind gets an empty string.
 */
#include "model/files/solving_record.h"

#include "model/files/layout_file.h"

namespace crossword {

std::string SolvingRecordLine(const Program& program) {
  const std::string& text = program.Definitions(SolvingRecordCol, SolvingRecordRow, Across);
  if (program.Kind != ProgramKind::Solver || text.empty()) {
    return {};
  }
  return DefinitionRecord(SolvingRecordCol, SolvingRecordRow, Across, text) + "\r\n";
}

}  // namespace crossword
