#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "editor/form1.h"
#include "model/program.h"
#include "platform/program_start.h"
#include "platform/qt_message_port.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Quadrivo");
  QApplication::setWindowIcon(QIcon(":/icons/quadrivo.xpm"));

  // Read before the program makes its own directory the current one.
  const QString commandLine = platform::CommandLineFile(QApplication::arguments());

  // The working copy lives in a directory of this instance alone.
  QTemporaryDir scratchDirectory(QDir(QDir::tempPath()).filePath("quadrivo-XXXXXX"));
  platform::QtMessagePort messages("Quadrivo", [&scratchDirectory] { scratchDirectory.remove(); });
  crossword::Program program(crossword::ProgramKind::Editor, messages);
  program.ScratchFile = scratchDirectory.filePath("_travo_.tmp").toStdString();

  editor::Form1 window(program, {QCoreApplication::applicationDirPath(), commandLine});
  messages.SetParentWindow(&window);
  window.StartUp();
  window.show();
  window.activateWindow();
  // Without a window manager no activation event may come: run it once here.
  window.Activate();
  return QApplication::exec();
}
