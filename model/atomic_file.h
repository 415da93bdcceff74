#pragma once

#include <filesystem>
#include <string_view>

namespace crossword {

// Replaces the content of `target` with `content`, all or nothing: the bytes
// go to a temporary file in the target's directory, which is synced and
// renamed over the target only when every write succeeded. A symbolic link
// is followed to the file it names; an existing file keeps its permissions.
// False on any failure, and the old file is then left exactly as it was.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace crossword
