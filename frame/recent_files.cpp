// The recent crosswords of the File menu: the list in the settings, and the
// frame's part (noting the crossword shown, the submenu, opening from it).
#include "recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QSettings>

#include <chrono>

#include "main_frame.h"
#include "model/files/open_into_scratch.h"

namespace frame {
namespace {

constexpr const char* ListKey = "file/recenti";
constexpr int CaptionPixels = 420;

}  // namespace

QStringList RecentFiles::Files() const { return QSettings().value(ListKey).toStringList(); }

// A path already in the list moves to the front instead of appearing twice: noting C in A, B, C
// gives C, A, B. When it is already first, nothing is written to the settings.
bool RecentFiles::Note(const QString& file) {
  QStringList files = Files();
  if (!files.isEmpty() && files.front() == file) {
    return false;
  }
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > MaxRecentFiles) {
    files.removeLast();
  }
  QSettings().setValue(ListKey, files);
  return true;
}

void RecentFiles::Forget(const QString& file) {
  QStringList files = Files();
  if (files.removeAll(file) > 0) {
    QSettings().setValue(ListKey, files);
  }
}

// The path is shortened before its ampersands are doubled, so the width is measured on the text as
// shown and no pair is cut in two: index 0 with R&B.tvg gives "&1 R&&B.tvg".
QString RecentFileCaption(int index, const QString& file, const QMenu& menu) {
  const QString shown = QFontMetrics(menu.font()).elidedText(QDir::toNativeSeparators(file), Qt::ElideMiddle,
                                                             CaptionPixels);
  return QString("&%1 %2").arg(index + 1).arg(QString(shown).replace("&", "&&"));
}

Command MainFrame::RecentFilesCommand() {
  return {.menu = FileMenu, .name = "MenuRecenti", .caption = RecentFilesItem};
}

void MainFrame::NoteRecentFile() {
  QAction* item = Action("MenuRecenti");
  if (item == nullptr) {
    return;
  }
  if (item->menu() == nullptr) {
    auto* submenu = new QMenu(this);
    submenu->setObjectName("MenuFileRecenti");
    // Refilled at each opening, so the entries follow the stored list; clear() also deletes the
    // old actions the menu owns.
    connect(submenu, &QMenu::aboutToShow, this, [this, submenu] {
      submenu->clear();
      const QStringList files = RecentFiles().Files();
      for (int i = 0; i < files.size(); ++i) {
        QAction* entry = submenu->addAction(RecentFileCaption(i, files[i], *submenu));
        entry->setToolTip(files[i]);
        entry->setObjectName(QString("MenuRecente%1").arg(i + 1));
        connect(entry, &QAction::triggered, this, [this, file = files[i]] { OpenRecentFile(file); });
      }
    });
    item->setMenu(submenu);
  }
  const QString current = QString::fromStdString(program_.CurrentFile);
  // A crossword without a file on disk is left out. The path is made absolute because Note and
  // Forget compare plain strings.
  if (HasCrossword() && current != texts_.newCrosswordFile && QFileInfo(current).isFile()) {
    RecentFiles().Note(QFileInfo(current).absoluteFilePath());
  }
  item->setEnabled(!RecentFiles().Files().isEmpty());
}

void MainFrame::OpenRecentFile(const QString& file) {
  // Checked before PrepareForAnotherCrossword, so a missing file leaves the open crossword alone.
  // NoteRecentFile then disables the menu item if the list is now empty.
  if (!QFileInfo(file).isFile()) {
    program_.Messages.Tell(RecentFileMissingBefore + file.toStdString() + RecentFileMissingAfter);
    RecentFiles().Forget(file);
    NoteRecentFile();
    activateWindow();
    return;
  }
  if (!PrepareForAnotherCrossword()) {
    return;
  }
  // As the open dialog does: the solver's clock starts with the crossword.
  if (crossword::OpenIntoScratch(program_, file.toStdString()) &&
      program_.Kind == crossword::ProgramKind::Solver) {
    program_.StartTime = std::chrono::steady_clock::now();
  }
  // Reached after a failed opening too: PrepareForAnotherCrossword disabled the window, and
  // HandBack enables it again.
  HandBack();
}

}  // namespace frame
