#pragma once

#include <filesystem>

#include "model/files/layout_file.h"
#include "model/grid/program.h"

namespace crossword {

// Opens `file` as the current crossword: reads it once into the model (the
// fatal messages of a missing file or a header without a usable size end
// the program; a damaged file tells "Errore di lettura del file!" once and
// keeps what was read), then writes the scratch copy: the file's own lines
// when it read cleanly, otherwise the model as it now stands, so that
// reloading the scratch copy finds nothing more to complain about. A file
// that cannot be read up to its size (it cannot be opened, or ends before
// header line 4) is told once and changes nothing: the crossword, its name
// and Modified stay as they were, and the result is false. On
// success CurrentFile is `file`, Modified is false and CurrentFileStamp
// describes the file as it was read. False, with "Errore di scrittura del
// file!", when the scratch copy could not be written; the current crossword
// is then left as it was named. With WrongFile::IsTold a missing file or
// one that is no layout file is told and changes nothing either. A damaged
// file becomes DamagedFile.
bool OpenIntoScratch(Program& program, const std::filesystem::path& file,
                     WrongFile wrong = WrongFile::EndsProgram);

}  // namespace crossword
