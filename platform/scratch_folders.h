#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Told when no location takes a scratch folder; the program then ends.
inline constexpr char ScratchFolderMissingText[] =
    "Errore fatale! Nessuna cartella temporanea utilizzabile (TMPDIR, XDG_RUNTIME_DIR, cache): "
    "Esecuzione terminata.";

// Where scratch folders may go, best first, every path absolute: the
// temporary folder (TMPDIR, else /tmp), the runtime folder
// (XDG_RUNTIME_DIR, when set), and the folder "cruciverba" in the user's
// cache, made private to the user when a scratch folder needs it.
QStringList ScratchLocations();

// The private folder of one running program, <location>/<program>-
// followed by random characters, holding the scratch copy, in the first of
// ScratchLocations that takes it: a location that is missing, not
// writable or too full to hold a crossword is passed over. It records the
// process that owns it, so a later start can tell it was left behind.
// Removed with its content when the object goes, or by remove(). Not
// valid when no location takes it; filePath() is then empty, never a bare
// name in the current folder.
class ScratchFolder {
 public:
  explicit ScratchFolder(const QString& programName, const QStringList& locations = ScratchLocations());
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

// Removes the scratch folders of `programName` in every scratch location
// that belong to this user and whose program no longer runs (killed, or
// ended by a power cut). Folders of running programs are left alone, also
// those too young to have recorded their owner yet. The number removed.
int RemoveAbandonedScratchFolders(const QString& programName,
                                  const QStringList& locations = ScratchLocations());

// SIGTERM, SIGINT and SIGHUP run `end` (with the signal's number) from the
// event loop instead of killing the process on the spot: the handler itself
// only writes the number into a pipe, which is all a signal handler may
// safely do. Needs a QCoreApplication; installed once per process.
void EndOnTerminationSignals(std::function<void(int signal)> end);

}  // namespace platform
