#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "model/grid/program.h"

namespace platform {

// Where a program finds its files, and what it was started with.
struct StartOptions {
  // The data folder: LESSICO.DAT, TRAVONEW.DAT, the logos and the help
  // document. Read-only when the program is installed.
  QString programDirectory;
  // The file named on the command line, already made absolute; may be empty.
  QString commandLine;
  // The working folder: the current directory, where the open and save
  // dialogs start and where an unnamed crossword's PDF and bitmap go. Empty
  // means the same as programDirectory.
  QString workingDirectory{};
};

// Name of the project's folder under each standard data location.
inline constexpr char DataFolderName[] = "cruciverba";

// The file that tells a data folder from any other folder.
inline constexpr char VocabularyFileName[] = "LESSICO.DAT";

// The folders of this machine and account that decide where the data and
// the working folder are; every path absolute.
struct HostFolders {
  QString executableFolder;
  // XDG_DATA_HOME, then each of XDG_DATA_DIRS.
  QStringList dataLocations;
  QString documentsFolder;  // may not exist
  QString homeFolder;
};

// The running program's; no widgets needed, nor a QCoreApplication.
HostFolders CurrentHostFolders();

// The data folder, absolute. In order, the first that holds LESSICO.DAT:
// the executable's own folder (a build tree, which must never pick up an
// installed copy), <exe>/../share/cruciverba (an install under any prefix),
// <each data location>/cruciverba. When none does, the executable's folder,
// so that the missing file is reported there.
QString DataDirectory(const HostFolders& host);
QString DataDirectory();

// The working folder: the folder of `commandLine` when a file is named;
// otherwise the documents folder, or the home folder when there is no
// documents folder. Never the program's own folder, also in a build tree:
// exports with a bare name and the folder dialogs would start among the
// program's files.
QString WorkingDirectory(const HostFolders& host, const QString& commandLine);

// Both folders and the command-line file of a program started with
// `arguments` (QCoreApplication::arguments()); read before anything changes
// the current directory.
StartOptions DiscoverStartOptions(const QStringList& arguments);

// The layout file named on the command line: every argument after the
// program's own, joined with blanks (a name with blanks may arrive split),
// made absolute against the folder the user started the program from.
// Empty when there is none.
QString CommandLineFile(QStringList arguments);

// A save in place that was interrupted (doc/layout-file.md) is finished at
// the next start of either program: the file is put back as it was before
// that save, and the user is told.
inline const std::string InterruptedSaveBefore = "Il salvataggio del file ";
inline const std::string InterruptedSaveRestored =
    " era stato interrotto: il file è stato riportato com'era prima di quel salvataggio.";
inline const std::string InterruptedSaveKept =
    " era stato interrotto e il file non si può riscrivere: il suo contenuto di prima è conservato in ";
void TellInterruptedSaves(crossword::Program& program);

// The start of either program: the working folder becomes the current
// directory, a leftover scratch file goes, interrupted saves are put back
// (TellInterruptedSaves), the vocabulary index is read from
// the data folder (a missing LESSICO.DAT ends the program), no change is
// pending.
void StartProgram(crossword::Program& program, const StartOptions& options);

// As above with one folder for both data and work.
void StartProgram(crossword::Program& program, const QString& programDirectory);

}  // namespace platform
