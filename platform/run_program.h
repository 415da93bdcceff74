#pragma once

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>

#include <cstdlib>

#include "model/grid/program.h"
#include "program_start.h"
#include "qt_message_port.h"
#include "qt_translations.h"
#include "scratch_folders.h"
#include "unsaved_copy.h"
#include "unsaved_crosswords.h"
#include "vocabulary_menu.h"

namespace platform {

// main() of either program: the application, the scratch file in a folder
// of this instance alone, the message port, and `Window` (constructed from
// the program and its StartOptions) started, shown and activated.
template <typename Window>
int RunProgram(int argc, char* argv[], const QString& name, crossword::ProgramKind kind) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(name);
  // The settings live in ~/.config/Cruciverba/<name>.conf.
  QApplication::setOrganizationName("Cruciverba");
  InstallQtTranslations(application);
  // Ties the windows to the installed desktop entry (taskbar icon, name).
  QGuiApplication::setDesktopFileName(name.toLower());
  QApplication::setWindowIcon(QIcon(":/icons/" + name.toLower() + ".svg"));

  // Read before the program changes the current directory.
  StartOptions options = DiscoverStartOptions(QApplication::arguments());

  RemoveAbandonedScratchFolders(name.toLower());
  ScratchFolder scratchDirectory(name.toLower());
  QtMessagePort messages(name, [&scratchDirectory] { scratchDirectory.remove(); });
  crossword::Program program(kind, messages);
  if (!scratchDirectory.isValid()) {
    // Never a shared name in some folder: without a private one nothing can be kept safe.
    messages.Tell(ScratchFolderMissingText);
    return EXIT_FAILURE;
  }
  program.VocabularyLevel = RememberedVocabularyLevel(program.VocabularyLevel);
  program.ScratchFile = scratchDirectory.filePath("_travo_.tmp").toStdString();

  Window window(program, std::move(options));
  // Changed work outlives a kill or a power cut; ended from outside, the
  // program goes without questions and keeps it as it stands, to be offered
  // at the next start.
  UnsavedCopy unsavedCopy(program, name.toLower());
  EndOnTerminationSignals([&scratchDirectory, &unsavedCopy](int) {
    unsavedCopy.Update();
    scratchDirectory.remove();
    std::_Exit(EXIT_SUCCESS);
  });
  messages.SetParentWindow(&window);
  window.StartUp();
  // The window fills the screen; maximised, a window manager keeps its
  // title bar on the screen too.
  window.showMaximized();
  window.activateWindow();
  // Without a window manager no activation event may come: run it once here.
  window.Activate();
  WarnWithoutRecoveryFolder(messages);
  return QApplication::exec();
}

}  // namespace platform
