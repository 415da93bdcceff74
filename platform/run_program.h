#pragma once

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QString>
#include <QTemporaryDir>

#include "model/program.h"
#include "program_start.h"
#include "qt_message_port.h"

namespace platform {

// Where a program finds its files, and what it was started with.
struct StartOptions {
  // Where LESSICO.DAT, the logo and the help document are; it becomes the
  // current directory at start-up.
  QString programDirectory;
  // The file named on the command line, already made absolute; may be empty.
  QString commandLine;
};

// main() of either program: the application, the scratch file in a folder
// of this instance alone, the message port, and `Window` (constructed from
// the program and its StartOptions) started, shown and activated.
template <typename Window>
int RunProgram(int argc, char* argv[], const QString& name, crossword::ProgramKind kind) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(name);
  QApplication::setWindowIcon(QIcon(":/icons/" + name.toLower() + ".xpm"));

  // Read before the program makes its own directory the current one.
  const QString commandLine = CommandLineFile(QApplication::arguments());

  QTemporaryDir scratchDirectory(QDir(QDir::tempPath()).filePath(name.toLower() + "-XXXXXX"));
  QtMessagePort messages(name, [&scratchDirectory] { scratchDirectory.remove(); });
  crossword::Program program(kind, messages);
  program.ScratchFile = scratchDirectory.filePath("_travo_.tmp").toStdString();

  Window window(program, StartOptions{QCoreApplication::applicationDirPath(), commandLine});
  messages.SetParentWindow(&window);
  window.StartUp();
  window.show();
  window.activateWindow();
  // Without a window manager no activation event may come: run it once here.
  window.Activate();
  return QApplication::exec();
}

}  // namespace platform
