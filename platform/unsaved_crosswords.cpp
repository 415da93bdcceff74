/*
 * Stores changed crosswords as files that share one base path: the layout, a record of the
 * crossword's name, and a lock file made by the running program. Keeping writes the record and
 * then the layout, unless the crossword's own file already has the same lines. At a later start
 * the layouts in both recovery folders are listed, the locked ones are left out, and the user is
 * asked about the others one by one. A restored copy is loaded into the scratch file before its
 * files are removed.
 */
#include "unsaved_crosswords.h"

#include <sys/file.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

#include "model/files/atomic_file.h"
#include "model/files/kept_name.h"
#include "model/files/layout_copy.h"
#include "model/files/open_into_scratch.h"
#include "model/files/recovery_folder.h"
#include "model/grid/new_crossword.h"

namespace platform {
namespace {

constexpr const char* NameSuffix = ".nome";
constexpr const char* LiveSuffix = ".vivo";

QString FromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Cuts the four characters of ".tvg", so "a.tvg" gives "a"; the path must have that ending, which
// the filter in UnsavedCrosswords ensures.
QString BaseOf(const QString& kept) { return kept.chopped(4); }

QByteArray NameRecord(const crossword::Program& program) {
  return QByteArray::fromStdString(crossword::KeptNameText({program.CurrentFile, program.CurrentFileStamp}));
}

void ReadNameRecord(const QString& nameFile, crossword::Program& program) {
  QFile file(nameFile);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  const crossword::KeptName kept = crossword::ReadKeptName(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // A record without a file name makes the crossword a new one, with no file of its own to save
  // over.
  program.CurrentFile = kept.file.empty() ? crossword::NewCrosswordName : kept.file;
  program.CurrentFileStamp = kept.stamp;
}

QString NameIn(const QString& nameFile) {
  QFile file(nameFile);
  // Only the first line is read, as the name to compare with and to show; an unreadable record
  // gives an empty name.
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readLine()).trimmed() : QString();
}

// The lines of a layout text, whatever ends them: opening a file ends every
// line of its scratch copy with CR LF anew.
QList<QByteArray> LinesOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QByteArray text = file.readAll();
  // CR LF goes first, or each pair would become two line ends: "A\r\nB" and "A\rB" both give A and
  // B.
  text.replace("\r\n", "\n").replace('\r', '\n');
  return text.split('\n');
}

// Nothing would be lost without the copy: the crossword's file holds it.
bool FileHoldsTheSame(const QString& copy, const QString& fileName) {
  if (fileName.isEmpty() || fileName == crossword::NewCrosswordName || !QFileInfo(fileName).isFile()) {
    return false;
  }
  const QList<QByteArray> lines = LinesOf(copy);
  // An empty list means the copy could not be read, since even an empty file gives one empty line;
  // without this test two unreadable files would count as equal.
  return !lines.isEmpty() && lines == LinesOf(fileName);
}

// The program that keeps its copy under `base` holds it locked while it runs.
bool HeldByARunningProgram(const QString& base) {
  QFile live(base + LiveSuffix);
  if (!live.open(QIODevice::ReadOnly)) {
    return false;
  }
  // A shared lock is refused while UnsavedCopy holds its exclusive one. If granted, it goes again
  // when the file closes on return.
  return ::flock(live.handle(), LOCK_SH | LOCK_NB) != 0;
}

QStringList Folders() {
  return {FromPath(crossword::RecoveryFolder()), FromPath(crossword::FallbackRecoveryFolder())};
}

}  // namespace

QString UnsavedCrosswordFolder() {
  if (crossword::MakeRecoveryFolder()) {
    return FromPath(crossword::RecoveryFolder());
  }
  return crossword::MakeFallbackRecoveryFolder() ? FromPath(crossword::FallbackRecoveryFolder()) : QString();
}

bool WarnWithoutRecoveryFolder(crossword::MessagePort& messages) {
  if (crossword::MakeRecoveryFolder()) {
    return false;
  }
  const std::string primary = crossword::RecoveryFolder().string();
  std::string text = primary.empty() ? std::string(RecoveryFolderNoHome) + "." : RecoveryFolderMissingBefore +
                                                                                   primary + RecoveryFolderMissingAfter;
  // The fallback folder is made here, before the text names it, so the message promises only a
  // folder that exists.
  text += crossword::MakeFallbackRecoveryFolder() ? RecoveryFolderFallbackBefore +
                                                        crossword::FallbackRecoveryFolder().string() +
                                                        RecoveryFolderFallbackAfter
                                                  : RecoveryFolderNone;
  messages.Tell(text, crossword::MessageIcon::Exclamation);
  return true;
}

QString NewUnsavedCrosswordBase(const QString& programName) {
  const QString folder = UnsavedCrosswordFolder();
  if (folder.isEmpty()) {
    return {};
  }
  // The time runs from year to second in fixed widths, so sorting by name sorts by time; the
  // process number tells apart two programs that start a copy in the same second.
  return QDir(folder).filePath(
      QString("%1-%2-%3").arg(programName, QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss"),
                              QString::number(QCoreApplication::applicationPid())));
}

bool KeepUnsavedCrosswordAs(const crossword::Program& program, const QString& base) {
  if (base.isEmpty() || !program.Modified || program.CurrentFile.empty() || program.ScratchFile.empty()) {
    return false;
  }
  const QString scratch = FromPath(program.ScratchFile);
  if (FileHoldsTheSame(scratch, QString::fromStdString(program.CurrentFile))) {
    DiscardUnsavedCrossword(base);
    return false;
  }
  // The name first: a crossword without it would still be offered, only
  // without its name.
  if (!crossword::WriteFileAtomically((base + NameSuffix).toStdString(), NameRecord(program).toStdString())) {
    return false;
  }
  // The record goes again if the layout cannot be written, as the listing looks only for .tvg
  // files.
  if (!crossword::CopyLayoutFile(program.ScratchFile, (base + ".tvg").toStdString())) {
    QFile::remove(base + NameSuffix);
    return false;
  }
  return true;
}

bool KeepUnsavedCrossword(const crossword::Program& program, const QString& programName) {
  // No lock file is made here, so the next start can offer this copy at once.
  return KeepUnsavedCrosswordAs(program, NewUnsavedCrosswordBase(programName));
}

void DiscardUnsavedCrossword(const QString& base) {
  // The layout goes first: if removal stops halfway, what is left is no longer offered.
  QFile::remove(base + ".tvg");
  QFile::remove(base + NameSuffix);
  QFile::remove(base + LiveSuffix);
}

QStringList UnsavedCrosswords(const QString& programName) {
  QFileInfoList files;
  for (const QString& folder : Folders()) {
    // An empty path would make QDir search the current folder.
    if (!folder.isEmpty()) {
      files += QDir(folder).entryInfoList({programName + "-*.tvg"}, QDir::Files);
    }
  }
  // The names start with the time they were first kept.
  std::sort(files.begin(), files.end(),
            [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() > b.fileName(); });
  QStringList kept;
  for (const QFileInfo& file : files) {
    if (!HeldByARunningProgram(BaseOf(file.absoluteFilePath()))) {
      kept.append(file.absoluteFilePath());
    }
  }
  return kept;
}

bool OfferUnsavedCrosswords(crossword::Program& program, const QString& programName) {
  for (const QString& kept : UnsavedCrosswords(programName)) {
    const QString base = BaseOf(kept);
    const QString name = NameIn(base + NameSuffix);
    if (FileHoldsTheSame(kept, name)) {
      DiscardUnsavedCrossword(base);
      continue;
    }
    // This is when the copy was last written, while the order follows when it was first kept, so
    // the times shown may not run strictly from newest to oldest.
    const QString when = QFileInfo(kept).lastModified().toString("dd-MM-yyyy hh:mm");
    const std::string text = std::string(RestoreQuestion) + "\n\n" +
                             (name.isEmpty() ? QString() : name + "\n").toStdString() + when.toStdString();
    const crossword::MessageAnswer answer =
        program.Messages.Show({text, "", crossword::MessageIcon::Question,
                               crossword::MessageButtons::YesNoCancel, crossword::MessageAnswer::Yes});
    if (answer == crossword::MessageAnswer::Cancel) {
      continue;
    }
    if (answer == crossword::MessageAnswer::No) {
      DiscardUnsavedCrossword(base);
      continue;
    }
    // A copy that cannot be opened stays on disk, and the next one is offered.
    if (!crossword::OpenIntoScratch(program, kept.toStdString())) {
      continue;
    }
    // Read after the opening, so that the recorded name and stamp are the ones the program ends up
    // with.
    ReadNameRecord(base + NameSuffix, program);
    // With Modified set, a running UnsavedCopy keeps the work again under a new base, in place of
    // the copy discarded next.
    program.Modified = true;
    DiscardUnsavedCrossword(base);
    return true;
  }
  return false;
}

}  // namespace platform
