/*
 * Joins a file name to the programs' data directory, in the file system's own encoding.
 */
#include "data_folder.h"

#include <QDir>
#include <QFile>

#include "platform/program_start.h"

namespace cli {

std::filesystem::path DataFile(const char* name) {
  return QFile::encodeName(QDir(platform::DataDirectory()).filePath(QString::fromUtf8(name))).toStdString();
}

}  // namespace cli
