#include "model/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace crossword {
namespace {

namespace fs = std::filesystem;

// The file a write to `target` really lands in.
fs::path ResolveLinks(const fs::path& target) {
  fs::path path = target;
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
    fs::path next = fs::read_symlink(path, error);
    if (error) {
      break;
    }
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
    if (written <= 0) {
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void SyncDirectory(const fs::path& directory) {
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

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

// A copy of `content` in the temporary folder, synced; its path, or "" when
// it could not be made whole.
std::string KeepBackup(const fs::path& real, std::string_view content) {
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  if (error) {
    return {};
  }
  std::string backup = (folder / ("cruciverba-backup-" + real.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(backup.data(), O_CLOEXEC);
  if (fd < 0) {
    return {};
  }
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(backup.c_str());
    return {};
  }
  return backup;
}

// For a writable file in a folder that takes no new file: the old content
// is kept outside the folder until the new one is written and synced, and
// written back when that fails. Should even that fail, the copy outside
// stays, so nothing is lost.
bool RewriteInPlace(const fs::path& real, std::string_view content) {
  int fd = ::open(real.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  std::string old;
  std::string backup;
  if (!ReadAll(fd, old) || (backup = KeepBackup(real, old)).empty()) {
    ::close(fd);
    return false;
  }
  bool ok = WriteAllAt(fd, content);
  bool restored = ok || WriteAllAt(fd, old);
  if (::close(fd) != 0 && ok) {
    ok = false;
    restored = false;
  }
  if (ok || restored) {
    ::unlink(backup.c_str());
  }
  return ok;
}

mode_t DefaultMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view content) {
  const fs::path real = ResolveLinks(target);
  const fs::path directory = real.parent_path();

  struct stat old {};
  const bool exists = ::stat(real.c_str(), &old) == 0;
  // A read-only file stays read-only even where its directory is writable.
  if (exists && (!S_ISREG(old.st_mode) || ::access(real.c_str(), W_OK) != 0)) {
    return false;
  }

  std::string temporary = (directory / ("." + real.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const bool folderClosed = errno == EACCES || errno == EPERM;
    return exists && folderClosed && RewriteInPlace(real, content);
  }
  bool ok = WriteAll(fd, content);
  if (ok && exists) {
    // Ownership can only be kept where the user may give it; the mode always.
    [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  } else if (ok) {
    ok = ::fchmod(fd, DefaultMode()) == 0;
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporary.c_str(), real.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(directory);
  return true;
}

}  // namespace crossword
