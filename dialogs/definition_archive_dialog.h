#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include "model/grid/program.h"

namespace platform {
class SSCommand;
}  // namespace platform

namespace dialogs {

// "Archivio definizioni ...": the folders whose layout files feed the
// suggestions. The setter adds and removes folders; OK keeps the list in
// the settings and reads the archive again, telling how many files it
// read and which it left out. The working folder and the samples are
// always read and are not listed.
class DefinitionArchiveDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DefinitionArchiveDialog(crossword::Program& program, QWidget* parent = nullptr);

  // The folder list as it stands in the dialog.
  QStringList Folders() const;
  // Adds `folder` unless it is listed already.
  void AddFolder(const QString& folder);
  void RemoveSelected();
  // OK: saves the list, reads the archive, shows the outcome.
  void Apply();

 private:
  void ChooseFolder();

  crossword::Program& program_;
  QListWidget* ListCartelle = nullptr;
  QLabel* LabelEsito = nullptr;
  platform::SSCommand* CommandAggiungi = nullptr;
  platform::SSCommand* CommandTogli = nullptr;
  platform::SSCommand* Command3D1 = nullptr;
  platform::SSCommand* Command3D2 = nullptr;
};

// Shows the dialog modally over `parent`.
void ShowDefinitionArchive(crossword::Program& program, QWidget* parent);

}  // namespace dialogs
