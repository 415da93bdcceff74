/*
 * Finds the folders a program works with and brings the program to its starting state.
 * DiscoverStartOptions picks the data folder, makes the command-line file absolute and derives the
 * working folder from it. StartProgram then changes the current directory, so discovery has to
 * come first: relative names would otherwise resolve against the wrong folder.
 */
#include "program_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/files/atomic_file.h"
#include "model/vocabulary/vocabulary.h"

namespace platform {

namespace {

bool HoldsVocabulary(const QString& folder) { return QFileInfo(QDir(folder), VocabularyFileName).isFile(); }

// Folds ".." by text alone; symbolic links stay as they are.
QString Clean(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

}  // namespace

// Finishing the rewrites and reporting them happen in one pass, with one message per file. The
// journal's path is added only when the file could not be restored, since the earlier content is
// then kept there.
void TellInterruptedSaves(crossword::Program& program) {
  for (const crossword::InterruptedRewrite& rewrite : crossword::FinishInterruptedRewrites()) {
    const std::string file = rewrite.file.string();
    program.Messages.Tell(rewrite.restored
                              ? InterruptedSaveBefore + file + InterruptedSaveRestored
                              : InterruptedSaveBefore + file + InterruptedSaveKept + rewrite.journal.string(),
                          crossword::MessageIcon::Exclamation);
  }
}

HostFolders CurrentHostFolders() {
  HostFolders host;
  // The command-line tool asks before any application object exists.
  host.executableFolder = QCoreApplication::instance() != nullptr
                              ? Clean(QCoreApplication::applicationDirPath())
                              : Clean(QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).absolutePath());
  host.dataLocations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  host.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  host.homeFolder = QDir::homePath();
  return host;
}

QString DataDirectory(const HostFolders& host) {
  // Order decides, as the first match wins. An executable in /usr/bin gives
  // /usr/bin/../share/cruciverba, returned as /usr/share/cruciverba.
  QStringList candidates{host.executableFolder,
                         QDir(host.executableFolder).filePath(QString("../share/") + DataFolderName)};
  for (const QString& location : host.dataLocations) {
    candidates.append(QDir(location).filePath(DataFolderName));
  }
  for (const QString& candidate : candidates) {
    if (HoldsVocabulary(candidate)) {
      return Clean(candidate);
    }
  }
  return Clean(host.executableFolder);
}

QString DataDirectory() { return DataDirectory(CurrentHostFolders()); }

QString WorkingDirectory(const HostFolders& host, const QString& commandLine) {
  if (!commandLine.isEmpty()) {
    // absolutePath drops the file name: /tmp/a/grid gives /tmp/a.
    return Clean(QFileInfo(commandLine).absolutePath());
  }
  // A fresh account may have no documents folder: its home is the next best.
  const QString& documents = host.documentsFolder;
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? Clean(documents) : Clean(host.homeFolder);
}

StartOptions DiscoverStartOptions(const QStringList& arguments) {
  const HostFolders host = CurrentHostFolders();
  StartOptions options;
  options.programDirectory = DataDirectory(host);
  options.commandLine = CommandLineFile(arguments);
  options.workingDirectory = WorkingDirectory(host, options.commandLine);
  return options;
}

QString CommandLineFile(QStringList arguments) {
  // The list is a copy, so the caller keeps its program name.
  if (!arguments.isEmpty()) {
    arguments.removeFirst();
  }
  const QString name = arguments.join(' ');
  // Without the empty check, no argument at all would yield the current folder's path and pass for
  // a named file.
  return name.isEmpty() ? QString() : QFileInfo(QDir::current(), name).absoluteFilePath();
}

void StartProgram(crossword::Program& program, const StartOptions& options) {
  // Both resolved before the current directory changes under them.
  const QString data = Clean(options.programDirectory);
  const QString working = options.workingDirectory.isEmpty() ? data : Clean(options.workingDirectory);
  QDir::setCurrent(working);
  // Comes after the directory change, so a relative ScratchFile is looked up in the working
  // folder. A missing file is no error here.
  QFile::remove(QString::fromStdString(program.ScratchFile.string()));
  TellInterruptedSaves(program);
  program.VocabFile = QDir(data).filePath(VocabularyFileName).toStdString();
  crossword::LoadVocabIndex(program);
  // Cleared last, so that nothing done during the start counts as a change to save.
  program.Modified = false;
}

void StartProgram(crossword::Program& program, const QString& programDirectory) {
  // The empty working folder makes the other overload fall back to the data folder.
  StartProgram(program, StartOptions{programDirectory, {}, {}});
}

}  // namespace platform
