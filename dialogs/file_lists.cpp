/*
 * Keeps a drive box, a directory list and a file list showing the same folder. Changes of folder
 * go through SetPath, whether they come from a drive, a directory row or a caller; it checks the
 * folder, rebuilds the lists and then emits folderChanged. Refilling the file list is silent, so
 * listeners learn of a new folder from that signal and not from fileSelected.
 */
#include "file_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <utility>

namespace dialogs {
namespace {

constexpr const char* DriveUnreadable = "Errore di lettura dal drive specificato";
constexpr int PathRole = Qt::UserRole;

}  // namespace

FileLists::FileLists(QComboBox* drives, QListWidget* directories, QListWidget* files,
                     crossword::MessagePort& messages, QObject* parent, QString pattern)
    : QObject(parent),
      drives_(drives),
      directories_(directories),
      files_(files),
      messages_(messages),
      pattern_(std::move(pattern)) {
  FillDrives();
  // activated fires only for the user's own choice, so SelectDriveOf can set the index without
  // coming back here.
  connect(drives_, &QComboBox::activated, this, &FileLists::OnDriveChosen);
  connect(directories_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetPath(item->data(PathRole).toString()); });
  connect(files_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { emit fileSelected(item != nullptr ? item->text() : QString()); });
  connect(files_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit fileActivated(item->text()); });
  // Nobody can be connected to this object yet, so its creator reads the starting folder from
  // Path. It stays empty if the working folder cannot be read.
  SetPath(QDir::currentPath());
}

void FileLists::FillDrives() {
  const QSignalBlocker blocker(drives_);
  drives_->clear();
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
      roots << volume.rootPath();
    }
  }
  roots.sort();
  for (const QString& root : roots) {
    drives_->addItem(root, root);
  }
}

void FileLists::SelectDriveOf(const QString& folder) {
  const QSignalBlocker blocker(drives_);
  const int index = drives_->findData(QStorageInfo(folder).rootPath());
  if (index >= 0) {
    drives_->setCurrentIndex(index);
  }
}

void FileLists::OnDriveChosen(int index) {
  const QString root = drives_->itemData(index).toString();
  if (!SetPath(root)) {
    messages_.Tell(DriveUnreadable);
    // A failed SetPath returns before touching path_, so the box goes back to the drive of the
    // folder still shown.
    SelectDriveOf(path_);
  }
}

bool FileLists::SetPath(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) {
    return false;
  }
  path_ = QDir(info.absoluteFilePath()).canonicalPath();
  SelectDriveOf(path_);

  directories_->clear();
  QStringList parents;
  for (QDir dir(path_);;) {
    parents.prepend(dir.absolutePath());
    if (!dir.cdUp()) {
      break;
    }
  }
  // For "/srv/schemi" the rows are "/", "srv" and "schemi", indented by 0, 2 and 4 spaces. depth
  // ends at 3, which indents the children below by 6. Because the text is indented and shortened,
  // the full path travels in PathRole.
  int depth = 0;
  for (const QString& parent : parents) {
    const QString name = QDir(parent).isRoot() ? parent : QDir(parent).dirName();
    auto* item = new QListWidgetItem(QString(2 * depth++, ' ') + name, directories_);
    item->setData(PathRole, parent);
  }
  directories_->setCurrentRow(directories_->count() - 1);
  const QFileInfoList children =
      QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& child : children) {
    auto* item = new QListWidgetItem(QString(2 * depth, ' ') + child.fileName(), directories_);
    item->setData(PathRole, child.absoluteFilePath());
  }
  RefreshFiles();
  emit folderChanged(path_);
  return true;
}

void FileLists::RefreshFiles() {
  const QSignalBlocker blocker(files_);
  files_->clear();
  // Name filters match without regard to case, so "prova.tvg" is listed too.
  files_->addItems(QDir(path_).entryList({pattern_}, QDir::Files, QDir::Name | QDir::IgnoreCase));
  files_->setCurrentRow(-1);
}

QString FileLists::SelectedFile() const {
  const QListWidgetItem* item = files_->currentItem();
  return item != nullptr ? item->text() : QString();
}

bool FileLists::SelectFile(const QString& name) {
  // Case counts here although the list's filter ignores it: "prova.tvg" does not find "PROVA.TVG".
  const QList<QListWidgetItem*> found = files_->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty()) {
    const QSignalBlocker quiet(files_);
    files_->setCurrentItem(nullptr);
    return false;
  }
  if (files_->currentItem() != found.front()) {
    files_->setCurrentItem(found.front());
  }
  return true;
}

bool FileLists::SelectFirstFile() {
  if (files_->count() == 0) {
    return false;
  }
  // Selecting the row that is already current emits nothing, so the signal is sent by hand and
  // listeners hear of the first file either way.
  if (files_->currentRow() == 0) {
    emit fileSelected(files_->item(0)->text());
  } else {
    files_->setCurrentRow(0);
  }
  return true;
}

}  // namespace dialogs
