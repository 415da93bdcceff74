#include "unsaved_crosswords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include "model/files/atomic_file.h"
#include "model/files/kept_name.h"
#include "model/files/layout_copy.h"
#include "model/files/open_into_scratch.h"
#include "model/grid/new_crossword.h"

namespace platform {
namespace {

constexpr const char* NameSuffix = ".nome";

QString Folder() { return QString::fromStdString(crossword::RecoveryFolder().string()); }

QString NameFileOf(const QString& kept) { return kept.chopped(4) + NameSuffix; }

QByteArray NameRecord(const crossword::Program& program) {
  return QByteArray::fromStdString(crossword::KeptNameText({program.CurrentFile, program.CurrentFileStamp}));
}

void ReadNameRecord(const QString& nameFile, crossword::Program& program) {
  QFile file(nameFile);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  const crossword::KeptName kept = crossword::ReadKeptName(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  program.CurrentFile = kept.file.empty() ? crossword::NewCrosswordName : kept.file;
  program.CurrentFileStamp = kept.stamp;
}

void Discard(const QString& kept) {
  QFile::remove(kept);
  QFile::remove(NameFileOf(kept));
}

}  // namespace

bool KeepUnsavedCrossword(const crossword::Program& program, const QString& programName) {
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
      name = QString::fromLocal8Bit(nameFile.readLine()).trimmed();
    }
    const QString when = info.lastModified().toString("dd-MM-yyyy hh:mm");
    const std::string text = std::string(RestoreQuestion) + "\n\n" +
                             (name.isEmpty() ? QString() : name + "\n").toStdString() + when.toStdString();
    const crossword::MessageAnswer answer =
        program.Messages.Show({text, "", crossword::MessageIcon::Question,
                               crossword::MessageButtons::YesNoCancel, crossword::MessageAnswer::Yes});
    if (answer == crossword::MessageAnswer::Cancel) {
      continue;
    }
    if (answer == crossword::MessageAnswer::No) {
      Discard(kept);
      continue;
    }
    if (!crossword::OpenIntoScratch(program, kept.toStdString())) {
      continue;
    }
    ReadNameRecord(NameFileOf(kept), program);
    program.Modified = true;
    Discard(kept);
    return true;
  }
  return false;
}

}  // namespace platform
