#include "program_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/vocabulary.h"

namespace platform {

QString CommandLineFile(QStringList arguments) {
  if (!arguments.isEmpty()) {
    arguments.removeFirst();
  }
  const QString name = arguments.join(' ');
  return name.isEmpty() ? QString() : QFileInfo(QDir::current(), name).absoluteFilePath();
}

void StartProgram(crossword::Program& program, const QString& programDirectory) {
  QDir::setCurrent(programDirectory);
  QFile::remove(QString::fromStdString(program.ScratchFile.string()));
  program.VocabFile = QDir(programDirectory).filePath("LESSICO.DAT").toStdString();
  crossword::LoadVocabIndex(program);
  program.Modified = false;
}

}  // namespace platform
