#pragma once

#include <string>

#include "model/files/templates.h"
#include "model/grid/program.h"

namespace crossword {

// Author of a new crossword until the user changes it in the save dialog.
inline constexpr const char* DefaultAuthor = "Anonimo";
// CurrentFile of a crossword that has no name yet.
inline constexpr const char* NewCrosswordName = "NUOVOSCH.TVG";

// Today as dd-mm-yyyy, local time.
std::string TodayDate();

// A white, empty cols x rows crossword (3..25, 3..15) with the header of a
// new one, written to ScratchFile: no definitions, Modified false,
// CurrentFile "NUOVOSCH.TVG". The caller reloads and redraws.
void NewFromSize(Program& program, int cols, int rows, const std::string& date);

// The same from a predefined model, its letters in place.
void NewFromTemplate(Program& program, const TemplateModel& model, const std::string& date);

}  // namespace crossword
