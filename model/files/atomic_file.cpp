#include "model/files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "model/files/rewrite_journal.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;

// The file a write to `target` really lands in.
fs::path ResolveLinks(const fs::path& target) {
  // Without this the rename would replace the link itself and leave the file it points to
  // unchanged.
  fs::path path = target;
  std::error_code error;
  // The limit on hops ends a circle of links; the path reached by then is returned.
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
    fs::path next = fs::read_symlink(path, error);
    if (error) {
      break;
    }
    // A relative link counts from the folder that holds it: /a/link pointing to b/f means /a/b/f.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written == 0) {
      // Nothing written and no error: the device has no room left.
      errno = ENOSPC;
    }
    if (written <= 0) {
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Syncing a file does not make its new name durable; that needs a sync of the folder. Failure is
// ignored, since the rename or removal has already happened. An empty path stands for the current
// folder.
void SyncDirectory(const fs::path& directory) {
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Starts again from the beginning, because earlier reading or a failed write has moved the offset.
// The cut comes after the writing, so that shorter content leaves no old tail: 10 bytes over 50
// end at 10.
bool WriteAllAt(int fd, std::string_view content) {
  return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, content) &&
         ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
}

bool ReadAll(int fd, std::string& content) {
  content.clear();
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return false;
    }
    if (got == 0) {
      return true;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

constexpr std::string_view JournalPrefix = "riscrittura-";
// While it is being written.
constexpr std::string_view HiddenJournalPrefix = ".riscrittura-";

// The journal of one rewrite in place: the file's name, the size and hash
// of the content that replaces it, then the old content. It is written under
// a hidden name and renamed into place only when whole and synced, and held
// locked while its rewrite runs, so that another program starting meanwhile
// leaves it alone.
class RewriteJournal {
 public:
  RewriteJournal() = default;
  RewriteJournal(const RewriteJournal&) = delete;
  RewriteJournal& operator=(const RewriteJournal&) = delete;
  // Closing releases the lock but does not delete the journal: without End it stays for the next
  // start.
  ~RewriteJournal() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }

  bool Begin(const fs::path& file, std::string_view old, std::string_view content) {
    if (!MakeRecoveryFolder()) {
      return false;
    }
    const fs::path folder = RecoveryFolder();
    std::string hidden = (folder / (std::string(HiddenJournalPrefix) + "XXXXXX")).string();
    fd_ = ::mkostemp(hidden.data(), O_CLOEXEC);
    if (fd_ < 0) {
      return false;
    }
    const std::string header = RewriteJournalHeader(file, content.size(), JournalHash(content));
    path_ = folder / (std::string(JournalPrefix) +
                      fs::path(hidden).filename().string().substr(HiddenJournalPrefix.size()));
    const bool ok = ::flock(fd_, LOCK_EX) == 0 && WriteAll(fd_, header) && WriteAll(fd_, old) &&
                    ::fsync(fd_) == 0 && ::rename(hidden.c_str(), path_.c_str()) == 0;
    if (!ok) {
      ::unlink(hidden.c_str());
      path_.clear();
      return false;
    }
    SyncDirectory(folder);
    return true;
  }

  // Call it only when the file holds either content whole. After a failed Begin the path is empty
  // and nothing is deleted.
  void End() {
    if (!path_.empty() && ::unlink(path_.c_str()) == 0) {
      SyncDirectory(path_.parent_path());
    }
    path_.clear();
  }

 private:
  int fd_ = -1;
  fs::path path_;
};

bool ReadFile(const fs::path& path, std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const bool ok = ReadAll(fd, content);
  ::close(fd);
  return ok;
}

// For a writable file in a folder that takes no new file: the old content
// goes into a journal first, and is written back when the new write fails.
// Should even that fail, the journal stays for the next start.
bool RewriteInPlace(const fs::path& real, std::string_view content) {
  // Opened without O_TRUNC, so the old content stays intact until it has been read and the journal
  // is in place.
  int fd = ::open(real.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  std::string old;
  RewriteJournal journal;
  if (!ReadAll(fd, old) || !journal.Begin(real, old, content)) {
    ::close(fd);
    return false;
  }
  bool ok = WriteAllAt(fd, content);
  // The old content is written back only if the new write failed.
  bool restored = ok || WriteAllAt(fd, old);
  // A failed close leaves it uncertain what reached the disk, so the write counts as neither done
  // nor restored and the journal is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    restored = false;
  }
  if (ok || restored) {
    journal.End();
  }
  return ok;
}

// The mask can only be read by setting it, so it is put back at once. mkostemp gives its file mode
// 0600, hence a new file needs its usual mode set: a mask of 022 gives 0644.
mode_t DefaultMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A journal begun by a program killed before it was whole: the hidden name
// it was written under, with the old content of a file in it. Its program
// held it locked from before its first byte, so one that is not locked and
// not empty is abandoned; an empty one may be a few instructions old.
void RemoveAbandonedJournalParts(const fs::path& folder) {
  constexpr auto MayBeStarting = std::chrono::minutes(1);
  std::error_code error;
  std::vector<fs::path> parts;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == HiddenJournalPrefix.size() + 6 && name.starts_with(HiddenJournalPrefix) &&
        entry.is_regular_file(error) && !entry.is_symlink(error)) {
      parts.push_back(entry.path());
    }
  }
  for (const fs::path& path : parts) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      continue;
    }
    struct stat status {};
    const bool abandoned =
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &status) == 0 && status.st_uid == ::getuid() &&
        (status.st_size > 0 || std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(
                                                                     status.st_mtime) > MayBeStarting);
    if (abandoned) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view content) {
  std::error_code ignored;
  return WriteFileAtomically(target, content, ignored);
}

bool WriteFileAtomically(const fs::path& target, std::string_view content, std::error_code& error) {
  error.clear();
  // Each failing call below leaves its cause in errno; cleanups after it may not.
  const auto failed = [&error](int cause = errno) {
    error = std::error_code(cause, std::generic_category());
    return false;
  };
  const fs::path real = ResolveLinks(target);
  const fs::path directory = real.parent_path();

  struct stat old {};
  const bool exists = ::stat(real.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) {
    return failed();
  }
  if (exists && S_ISDIR(old.st_mode)) {
    return failed(EISDIR);
  }
  if (exists && !S_ISREG(old.st_mode)) {
    return failed(EINVAL);
  }
  // A read-only file stays read-only even where its directory is writable.
  if (exists && ::access(real.c_str(), W_OK) != 0) {
    return failed();
  }

  // A short name: the target's own name may already be as long as a name can be.
  std::string temporary = (directory / ".cruciverba-XXXXXX").string();
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int cause = errno;
    const bool folderClosed = cause == EACCES || cause == EPERM;
    if (!exists || !folderClosed) {
      return failed(cause);
    }
    return RewriteInPlace(real, content) || failed(cause);
  }
  int cause = 0;
  const auto step = [&cause](bool done) {
    if (!done && cause == 0) {
      cause = errno;
    }
    return done;
  };
  bool ok = step(WriteAll(fd, content));
  if (ok && exists) {
    // Ownership can only be kept where the user may give it; the mode always.
    [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    ok = step(::fchmod(fd, old.st_mode & 07777) == 0);
  } else if (ok) {
    ok = step(::fchmod(fd, DefaultMode()) == 0);
  }
  ok = ok && step(::fsync(fd) == 0);
  ok = step(::close(fd) == 0) && ok;
  ok = ok && step(::rename(temporary.c_str(), real.c_str()) == 0);
  if (!ok) {
    ::unlink(temporary.c_str());
    return failed(cause);
  }
  SyncDirectory(directory);
  return true;
}

// Relative values of either variable are ignored. The result is empty when neither gives an
// absolute path, and the callers test for that.
fs::path RecoveryFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (data != nullptr && fs::path(data).is_absolute()) {
    base = data;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && fs::path(home).is_absolute()) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return base / "cruciverba" / "recupero";
}

bool MakeRecoveryFolder() {
  const fs::path folder = RecoveryFolder();
  if (folder.empty()) {
    return false;
  }
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  // Only the last folder is created for the user alone, since journals hold the content of files.
  // One that already exists keeps its mode, and the check below refuses a plain file of that name.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return false;
  }
  return fs::is_directory(folder, error);
}

bool WriteRewriteJournal(const fs::path& file, std::string_view content) {
  std::string old;
  if (!ReadFile(ResolveLinks(file), old)) {
    return false;
  }
  // The journal goes out of scope without End, so it stays on disk unlocked, just as an
  // interrupted rewrite leaves it. The file itself is not changed.
  RewriteJournal journal;
  return journal.Begin(ResolveLinks(file), old, content);
}

std::vector<InterruptedRewrite> FinishInterruptedRewrites() {
  std::vector<InterruptedRewrite> finished;
  const fs::path folder = RecoveryFolder();
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) {
    return finished;
  }
  RemoveAbandonedJournalParts(folder);
  std::vector<fs::path> journals;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with(JournalPrefix) && entry.is_regular_file(error)) {
      journals.push_back(entry.path());
    }
  }
  for (const fs::path& path : journals) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      continue;
    }
    std::string text;
    // A journal its program holds is a rewrite still running.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !ReadAll(fd, text)) {
      ::close(fd);
      continue;
    }
    const std::optional<RewriteJournalContent> journal = ParseRewriteJournal(text);
    if (!journal) {
      ::close(fd);
      continue;
    }
    std::string now;
    const bool readable = ReadFile(journal->file, now);
    const bool finishedWrite = readable && now.size() == journal->newSize && JournalHash(now) == journal->newHash;
    if (finishedWrite || (readable && now == journal->old)) {
      ::unlink(path.c_str());
      ::close(fd);
      continue;
    }
    InterruptedRewrite rewrite{journal->file, WriteFileAtomically(journal->file, journal->old), path};
    if (rewrite.restored) {
      ::unlink(path.c_str());
      SyncDirectory(folder);
    }
    ::close(fd);
    finished.push_back(std::move(rewrite));
  }
  return finished;
}

}  // namespace crossword
