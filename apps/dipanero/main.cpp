#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QTemporaryDir>

#include "model/program.h"
#include "platform/program_start.h"
#include "platform/qt_message_port.h"
#include "solver/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Dipanero");
  QApplication::setWindowIcon(QIcon(":/icons/dipanero.xpm"));

  // Read before the program makes its own directory the current one.
  const QString commandLine = platform::CommandLineFile(QApplication::arguments());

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
