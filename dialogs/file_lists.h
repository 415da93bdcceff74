#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QString>

#include "model/base/message_port.h"

namespace dialogs {

// The drive, directory and file lists of the open and save dialogs, kept in
// step: drives are the mounted volumes' roots, directories the parents and
// children of the folder shown, files those matching `pattern` ("*.TVG" by
// default) whatever the case of their names.
class FileLists : public QObject {
  Q_OBJECT
 public:
  FileLists(QComboBox* drives, QListWidget* directories, QListWidget* files, crossword::MessagePort& messages,
            QObject* parent, QString pattern = "*.TVG");

  // The folder the lists show.
  QString Path() const { return path_; }
  // Shows `folder` in the directory and file lists; false when it cannot be read.
  bool SetPath(const QString& folder);
  // Reads the file list again, keeping the folder.
  void RefreshFiles();
  // The name of the selected file, "" when none.
  QString SelectedFile() const;
  // Selects the first file, if any; false when the list is empty.
  bool SelectFirstFile();
  // Selects the file named `name` exactly, as fileSelected tells; false,
  // with no file selected and nothing told, when the list has no such file.
  bool SelectFile(const QString& name);

 signals:
  // The selected file changed (also to none).
  void fileSelected(const QString& name);
  void fileActivated(const QString& name);
  // The lists now show `folder` (absolute, canonical).
  void folderChanged(const QString& folder);

 private:
  void FillDrives();
  void OnDriveChosen(int index);
  void SelectDriveOf(const QString& folder);

  QComboBox* drives_;
  QListWidget* directories_;
  QListWidget* files_;
  crossword::MessagePort& messages_;
  QString path_;
  QString pattern_;
};

}  // namespace dialogs
