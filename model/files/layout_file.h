#pragma once

#include <filesystem>
#include <string>

#include "model/grid/program.h"

namespace crossword {

// Added to the code of every cell content character in the file (odd
// positions of grid lines only). Five keeps "*", "." and "A"-"Z" printable
// ASCII ("/", "3", "F"-"_"), far from the line ends and from the bytes
// Windows-1252 leaves undefined, while the solution is no longer legible.
// Files are only readable with the value they were written with.
inline constexpr int CellShift = 5;

// Reads the layout file at `path` into LayoutLines, GridCols, GridRows and
// the Definitions it mentions (the others keep their value). Failures are
// told to the user through Program::Messages:
// - no such file, or a header that does not give 3..25 columns and 3..15
//   rows: fatal, the program is ended;
// - anything else ("Errore di lettura del file!" and the file's name on a
//   line of its own): reading stops there and
//   the grid is completed with empty white cells, so the model is always a
//   whole crossword of the size of header line 4 (a file too short to hold
//   that line leaves the model as it was).
// In the solver, answers no player could have typed are emptied with a
// message of their own (model/files/damaged_answers.h): the file counts as
// damaged, so that its scratch copy is written from the model.
// True when the file was read without any error.
bool LoadCrossword(Program& program, const std::filesystem::path& path);

// What LoadCrossword found: a clean file; a damaged one, read as far as it
// goes; or one that could not be read up to its size (it could not be
// opened, or ends before header line 4), which left the model as it was.
enum class LoadOutcome { Clean, Damaged, Unread };
// What the fatal cases of LoadCrossword do: end the program (the file it
// was started with, the scratch copy), or, for a file the user picked, tell
// the same fault without ending and leave the model as it was (Unread).
enum class WrongFile { EndsProgram, IsTold };
LoadOutcome ReadCrossword(Program& program, const std::filesystem::path& path,
                          WrongFile wrong = WrongFile::EndsProgram);

// Writes the model to `path`, replacing the file all at once: on failure
// ("Errore di scrittura del file!") the previous file is left untouched.
// The editor writes "*" or "." into every answer slot, the solver keeps the
// player's letters. Definitions are written only at cells that start a word
// in that direction by the current CellKinds. Before writing over the file
// of CurrentFileStamp when another program changed it since, the user is
// asked (Sì writes, No and Annulla write nothing); a written file other
// than the scratch copy becomes CurrentFileStamp. True when the file was
// written.
bool SaveCrossword(Program& program, const std::filesystem::path& path);

// One definition record: column and row right-aligned in three characters,
// the direction, "-", the text.
std::string DefinitionRecord(int col, int row, int dir, const std::string& text);

}  // namespace crossword
