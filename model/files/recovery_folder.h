#pragma once

#include <filesystem>

namespace crossword {

// Where the copies of unsaved work go when RecoveryFolder() cannot be made
// (a home folder that is read-only or full): <TMPDIR, else /var/tmp>/
// cruciverba-<user id>-recupero. Not for the journals of rewrites in place,
// which must outlast a power cut: a temporary folder may be emptied at boot.
std::filesystem::path FallbackRecoveryFolder();

// Makes FallbackRecoveryFolder() readable by the user alone. False, with
// nothing used, when it cannot be made or what is there is not a folder of
// this user's closed to everybody else (a shared folder may hold a trap).
bool MakeFallbackRecoveryFolder();

}  // namespace crossword
