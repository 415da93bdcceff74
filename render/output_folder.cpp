/*
 * Picks the folder for files made from a crossword, falling back from a given folder to the
 * documents folder, and from that to home.
 */
#include "output_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace render {

bool CanWriteIn(const QString& folder) {
  const QFileInfo info(folder);
  return !folder.isEmpty() && info.isDir() && info.isWritable();
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // mkpath also succeeds when the folder is already there.
  if (!documents.isEmpty() && QDir().mkpath(documents)) {
    return QDir::cleanPath(QFileInfo(documents).absoluteFilePath());
  }
  return QDir::homePath();
}

QString OutputFolder(const QString& folder) {
  return QFileInfo(folder).isDir() && !CanWriteIn(folder) ? DocumentsFolder() : folder;
}

}  // namespace render
