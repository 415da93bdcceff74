/*
 * Puts the current file's name into an Italian confirmation prompt and returns Confirm's answer
 * unchanged.
 */
#include "model/files/save_question.h"

namespace crossword {

bool AskToSaveChanges(Program& program) {
  return program.Messages.Confirm("Il file " + program.CurrentFile + " è cambiato, si desidera salvare",
                                  "Modifica del file corrente");
}

}  // namespace crossword
