#pragma once

#include <QString>
#include <QStringList>

class QMenu;

namespace frame {

// The File menu's submenu of the crosswords last opened or saved.
inline constexpr const char* RecentFilesItem = "File &recenti";
inline constexpr const char* RecentFileMissingBefore = "Il file ";
inline constexpr const char* RecentFileMissingAfter = " non esiste più.";

// The crosswords this program last opened or saved, newest first, at most
// MaxRecentFiles absolute paths, kept in its settings (each program its own).
class RecentFiles {
 public:
  static constexpr int MaxRecentFiles = 6;

  QStringList Files() const;
  // `file` first, the oldest dropped past the limit; false when it was first already.
  bool Note(const QString& file);
  void Forget(const QString& file);
};

// "&1 <path>" ... for each file, the path shortened in the middle to fit
// a menu, its "&" kept as text.
QString RecentFileCaption(int index, const QString& file, const QMenu& menu);

}  // namespace frame
