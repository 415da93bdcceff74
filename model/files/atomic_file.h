#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace crossword {

// Replaces the content of `target` with `content`, all or nothing: the bytes
// go to a temporary file with a short name in the target's directory, which
// is synced and renamed over the target only when every write succeeded. A
// symbolic link is followed to the file it names; an existing file keeps
// its permissions. A writable file in a folder that takes no new file is
// rewritten in place (doc/layout-file.md): first its old content and its
// name go, synced, into a journal in RecoveryFolder(), then the new content
// into the file; the journal goes once the new content is synced, or once
// the old one is put back after a failed write. Without a journal there is
// no rewrite in place. False on any failure, and the old file is then left
// exactly as it was, or, if even putting it back failed, its old content
// waits in the journal for the next start.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content);
// The same, with the cause of a failure in `error` (a std::generic_category
// code: ENOSPC, EROFS, EACCES, ENAMETOOLONG, ENOENT, ...), cleared on success.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::error_code& error);

// <XDG_DATA_HOME, else ~/.local/share>/cruciverba/recupero: where the
// journals of rewrites in place and the unsaved crosswords of programs
// ended from outside wait for the next start. Empty when there is no home.
std::filesystem::path RecoveryFolder();

// Makes RecoveryFolder(), readable by the user alone; false when it cannot.
bool MakeRecoveryFolder();

// A rewrite in place that did not finish: the program was killed or the
// machine stopped between writing the journal and removing it.
struct InterruptedRewrite {
  std::filesystem::path file;
  // False when the old content could not be put back: it stays in `journal`.
  bool restored = false;
  std::filesystem::path journal;
};

// Puts back the old content of every file whose rewrite in place was
// interrupted, and removes its journal. A journal whose program still runs
// is left alone; one whose file holds the whole new content (the rewrite
// finished, only the journal was not removed yet) or the old content again
// is removed without a word, and so is a journal cut short while it was
// written (its hidden name, no program holding it). The files put back, or
// that could not be.
std::vector<InterruptedRewrite> FinishInterruptedRewrites();

// The first step of a rewrite in place on its own: the journal of `file`
// as it is now, to be replaced by `content`, written and synced; what a
// rewrite interrupted right after it leaves behind. True when written.
bool WriteRewriteJournal(const std::filesystem::path& file, std::string_view content);

}  // namespace crossword
