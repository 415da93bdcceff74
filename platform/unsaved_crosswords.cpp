/*
 * Carries a changed crossword from a program that is being ended to a later start. Keeping writes
 * two files with a common base name, the layout and a small text record; offering lists the
 * layouts, asks about each, and rebuilds the program's state from both. The pair is deleted only
 * after a No or a successful opening, so a failure at any earlier point leaves it for another
 * start.
 */
#include "unsaved_crosswords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include "model/files/atomic_file.h"
#include "model/files/layout_copy.h"
#include "model/files/open_into_scratch.h"
#include "model/grid/new_crossword.h"

namespace platform {
namespace {

constexpr const char* NameSuffix = ".nome";

QString Folder() { return QString::fromStdString(crossword::RecoveryFolder().string()); }

// Drops the four characters of ".tvg", so "x-1.tvg" gives "x-1.nome". `kept` must end in that
// extension.
QString NameFileOf(const QString& kept) { return kept.chopped(4) + NameSuffix; }

// "<file name>\n<stamped path>\n<size>\n<hash>\n"; the last three empty
// when the program knew nothing of the file.
QByteArray NameRecord(const crossword::Program& program) {
  QByteArray record = QByteArray::fromStdString(program.CurrentFile) + "\n";
  if (const auto& stamp = program.CurrentFileStamp) {
    record += QByteArray::fromStdString(stamp->file.string()) + "\n" + QByteArray::number(
                  static_cast<qulonglong>(stamp->size)) + "\n" + QByteArray::number(
                  static_cast<qulonglong>(stamp->contentHash)) + "\n";
  } else {
    record += "\n\n\n";
  }
  return record;
}

void ReadNameRecord(const QString& nameFile, crossword::Program& program) {
  QFile file(nameFile);
  QList<QByteArray> lines;
  if (file.open(QIODevice::ReadOnly)) {
    lines = file.readAll().split('\n');
  }
  // value() gives an empty array for a missing line, so an unreadable or cut-off record falls back
  // to the new crossword's name.
  const std::string name = lines.value(0).toStdString();
  program.CurrentFile = name.empty() ? crossword::NewCrosswordName : name;
  program.CurrentFileStamp.reset();
  bool sized = false;
  bool hashed = false;
  crossword::DiskStamp stamp;
  stamp.file = lines.value(1).toStdString();
  stamp.size = lines.value(2).toULongLong(&sized);
  stamp.contentHash = lines.value(3).toULongLong(&hashed);
  if (!stamp.file.empty() && sized && hashed) {
    program.CurrentFileStamp = stamp;
  }
}

void Discard(const QString& kept) {
  // The listing looks for .tvg files only, so a name file left alone here would not be offered.
  QFile::remove(kept);
  QFile::remove(NameFileOf(kept));
}

}  // namespace

bool KeepUnsavedCrossword(const crossword::Program& program, const QString& programName) {
  // The recovery folder is made last, only once there is something to keep.
  if (!program.Modified || program.CurrentFile.empty() || program.ScratchFile.empty() ||
      !crossword::MakeRecoveryFolder()) {
    return false;
  }
  const QString base = QDir(Folder()).filePath(
      QString("%1-%2-%3").arg(programName, QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss"),
                              QString::number(QCoreApplication::applicationPid())));
  const QByteArray record = NameRecord(program);
  // The name first: a crossword without it would still be offered, only
  // without its name.
  if (!crossword::WriteFileAtomically((base + NameSuffix).toStdString(), record.toStdString())) {
    return false;
  }
  if (!crossword::CopyLayoutFile(program.ScratchFile, (base + ".tvg").toStdString())) {
    // Without its layout the name file is of no use, so a failed copy takes it away again.
    QFile::remove(base + NameSuffix);
    return false;
  }
  return true;
}

QStringList UnsavedCrosswords(const QString& programName) {
  QStringList kept;
  const QFileInfoList files =
      QDir(Folder()).entryInfoList({programName + "-*.tvg"}, QDir::Files, QDir::Name | QDir::Reversed);
  for (const QFileInfo& file : files) {
    kept.append(file.absoluteFilePath());
  }
  return kept;
}

bool OfferUnsavedCrosswords(crossword::Program& program, const QString& programName) {
  for (const QString& kept : UnsavedCrosswords(programName)) {
    const QFileInfo info(kept);
    QFile nameFile(NameFileOf(kept));
    QString name;
    if (nameFile.open(QIODevice::ReadOnly)) {
      // Only the first line is needed for the question; trimmed() takes off its line break.
      // Without a name the question shows the time alone.
      name = QString::fromLocal8Bit(nameFile.readLine()).trimmed();
    }
    const QString when = info.lastModified().toString("dd-MM-yyyy hh:mm");
    const std::string text = std::string(RestoreQuestion) + "\n\n" +
                             (name.isEmpty() ? QString() : name + "\n").toStdString() + when.toStdString();
    const crossword::MessageAnswer answer =
        program.Messages.Show({text, "", crossword::MessageIcon::Question,
                               crossword::MessageButtons::YesNoCancel, crossword::MessageAnswer::Yes});
    // Keeps this one and goes on to the next older; it does not end the offers.
    if (answer == crossword::MessageAnswer::Cancel) {
      continue;
    }
    if (answer == crossword::MessageAnswer::No) {
      Discard(kept);
      continue;
    }
    // A copy that does not open stays on disk, and the next one is offered.
    if (!crossword::OpenIntoScratch(program, kept.toStdString())) {
      continue;
    }
    // After the opening, so that the recorded name and stamp replace whatever the program held for
    // the kept copy.
    ReadNameRecord(NameFileOf(kept), program);
    // The content has not yet been saved under its own name.
    program.Modified = true;
    Discard(kept);
    return true;
  }
  return false;
}

}  // namespace platform
