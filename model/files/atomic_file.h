#pragma once

#include <filesystem>
#include <string_view>

namespace crossword {

// Replaces the content of `target` with `content`, all or nothing: the bytes
// go to a temporary file in the target's directory, which is synced and
// renamed over the target only when every write succeeded. A symbolic link
// is followed to the file it names; an existing file keeps its permissions.
// A writable file in a folder that takes no new file is rewritten in place,
// with its old content kept in the temporary folder until the new content
// is synced, and put back on failure. False on any failure, and the old
// file is then left exactly as it was.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace crossword
