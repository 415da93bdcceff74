#pragma once

#include <filesystem>

namespace crossword {

// Copies a layout file line by line, every line ended anew by CR LF, as
// opening a file does into the scratch copy. The target is replaced all at
// once. False when the source cannot be read or the target not written.
bool CopyLayoutFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace crossword
