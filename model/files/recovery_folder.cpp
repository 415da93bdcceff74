/*
 * Names and creates a per-user fallback folder, accepting an existing one only after checking its
 * type, owner and permissions.
 */
#include "model/files/recovery_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace crossword {

namespace fs = std::filesystem;

fs::path FallbackRecoveryFolder() {
  const char* temporary = std::getenv("TMPDIR");
  // A relative TMPDIR is ignored, since the folder would then depend on the current directory.
  const fs::path base = temporary != nullptr && fs::path(temporary).is_absolute() ? fs::path(temporary)
                                                                                  : fs::path("/var/tmp");
  return base / ("cruciverba-" + std::to_string(::getuid()) + "-recupero");
}

bool MakeFallbackRecoveryFolder() {
  const fs::path folder = FallbackRecoveryFolder();
  // An existing folder is no failure yet; the checks below decide. Mode 0750, for instance, leaves
  // 050 under the mask and is refused.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return false;
  }
  struct stat status {};
  // lstat: a link planted under our name is not followed.
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
         (status.st_mode & 077) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace crossword
