#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace crossword {

// Why a write failed, in the user's words: full disk, read-only disk or
// file, name too long, missing folder, ...; "" for a cause no user could act
// on by its name.
std::string WriteFailureCause(std::error_code cause);

// "Errore di scrittura del file!", then the file's name and, when known,
// the cause, each on a line of its own: what every failed write tells.
std::string WriteErrorMessage(const std::filesystem::path& path, std::error_code cause);

}  // namespace crossword
