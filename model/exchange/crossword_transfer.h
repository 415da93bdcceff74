#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cruciverba/version.h"
#include "model/exchange/exchange_formats.h"
#include "model/grid/program.h"

namespace crossword {

// Version written as the origin of the files the programs export.
inline constexpr const char* ExchangeVersion = CRUCIVERBA_VERSION;

// The format a file name asks for by its extension, in any case: .tvg or
// one of ExchangeFormats(); nothing for any other.
std::optional<ExchangeFormat> FormatOfPath(const std::filesystem::path& path);

// Opens a file of a format that is read (ipuz, .puz, XD, JPZ, chosen by
// its content where a format is known by it, JPZ and the editors' XML
// whatever their name, else by its extension) as a new crossword without a
// name, as a template is opened: written to ScratchFile,
// CurrentFile "NUOVOSCH.TVG", Modified false; the caller reloads and
// redraws (and in the solver restarts the clock). A refused file is told
// through Program::Messages and changes nothing. Only regular files are
// read, and none larger than the format allows. What the file had that a
// crossword of ours cannot keep, and what was changed to fit, is told once
// afterwards. True when the crossword was replaced.
bool ImportCrossword(Program& program, const std::filesystem::path& path);

// Writes the open crossword in a format that is written (ipuz, .puz, XD, a
// web page, chosen by the extension of `path`), replacing the file all at once: nothing is left
// behind when it fails ("Errore di scrittura del file!"). The derived
// arrays need not be current. Warnings (a grid that is not complete, what
// the format could not keep) and refusals (a web page needs every letter)
// go through Program::Messages, all warnings in one message.
// True when the file was written.
bool ExportCrossword(const Program& program, const std::filesystem::path& path);

// The origin written into exported files: the program's name and version.
std::string ExchangeOrigin(ProgramKind kind);

}  // namespace crossword
