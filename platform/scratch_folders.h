#pragma once

#include <QString>

#include <functional>

namespace platform {

// The private folder of one running program, <temporary folder>/<program>-
// followed by random characters, holding the scratch copy. It records the
// process that owns it, so a later start can tell it was left behind.
// Removed with its content when the object goes, or by remove().
class ScratchFolder {
 public:
  explicit ScratchFolder(const QString& programName);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool isValid() const { return !path_.isEmpty(); }
  QString path() const { return path_; }
  QString filePath(const QString& name) const;
  // Safe to call more than once.
  bool remove();

 private:
  QString path_;
};

// Removes the scratch folders of `programName` in the temporary folder
// that belong to this user and whose program no longer runs (killed, or
// ended by a power cut). Folders of running programs are left alone, also
// those too young to have recorded their owner yet. The number removed.
int RemoveAbandonedScratchFolders(const QString& programName);

// SIGTERM, SIGINT and SIGHUP run `end` (with the signal's number) from the
// event loop instead of killing the process on the spot: the handler itself
// only writes the number into a pipe, which is all a signal handler may
// safely do. Needs a QCoreApplication; installed once per process.
void EndOnTerminationSignals(std::function<void(int signal)> end);

}  // namespace platform
