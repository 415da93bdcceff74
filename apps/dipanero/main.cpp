#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QTemporaryDir>

#include "model/program.h"
#include "platform/qt_message_port.h"
#include "solver/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Dipanero");
  QApplication::setWindowIcon(QIcon(":/icons/dipanero.xpm"));

  // A name with blanks may reach us split into several arguments: it is one
  // file name. A relative name is relative to where the user started us.
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  QString commandLine = arguments.join(' ');
  if (!commandLine.isEmpty()) {
    commandLine = QFileInfo(QDir::current(), commandLine).absoluteFilePath();
  }

  // The working copy lives in a directory of this instance alone.
  QTemporaryDir scratchDirectory(QDir(QDir::tempPath()).filePath("dipanero-XXXXXX"));
  platform::QtMessagePort messages("Dipanero", [&scratchDirectory] { scratchDirectory.remove(); });
  crossword::Program program(crossword::ProgramKind::Solver, messages);
  program.ScratchFile = scratchDirectory.filePath("_travo_.tmp").toStdString();

  solver::Form1 window(program, {QCoreApplication::applicationDirPath(), commandLine});
  messages.SetParentWindow(&window);
  window.StartUp();
  window.show();
  window.activateWindow();
  // Without a window manager no activation event may come: run it once here.
  window.Activate();
  return QApplication::exec();
}
