/*
 * Lets the user edit a list of folders and, on OK, has the definition archive updated. The list
 * widget is the only store while the dialog is open: AddFolder and RemoveSelected change its rows,
 * Folders reads them back as text, and Apply hands them to the platform layer. Cancel just rejects
 * the dialog, so edits are dropped unless Apply ran. Apply works from start to end within the
 * click, and the dialog closes once the outcome has been told.
 */
#include "definition_archive_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "definition_archive_texts.h"
#include "platform/definition_sources.h"
#include "platform/keyboard_hand_back.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"

namespace dialogs {
namespace {

namespace texts = definition_archive_texts;

platform::SSCommand* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new platform::SSCommand(name, parent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setText(caption);
  button->setMinimumSize(90, 24);
  return button;
}

}  // namespace

DefinitionArchiveDialog::DefinitionArchiveDialog(crossword::Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
  setObjectName("TravoArc");
  setWindowTitle(texts::Caption);
  auto* explanation = new QLabel(texts::Explanation, this);
  explanation->setWordWrap(true);
  ListCartelle = new QListWidget(this);
  ListCartelle->setObjectName("ListCartelle");
  ListCartelle->addItems(platform::SavedArchiveFolders());
  LabelEsito = new QLabel(this);
  LabelEsito->setObjectName("LabelEsito");
  LabelEsito->setWordWrap(true);
  CommandAggiungi = Button("CommandAggiungi", texts::Add, this);
  CommandTogli = Button("CommandTogli", texts::Remove, this);
  Command3D1 = Button("Command3D1", texts::Ok, this);
  Command3D2 = Button("Command3D2", texts::Cancel, this);

  auto* side = new QVBoxLayout;
  side->addWidget(CommandAggiungi);
  side->addWidget(CommandTogli);
  side->addStretch();
  side->addWidget(Command3D1);
  side->addWidget(Command3D2);
  auto* middle = new QHBoxLayout;
  middle->addWidget(ListCartelle, 1);
  middle->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  layout->addLayout(middle, 1);
  layout->addWidget(LabelEsito);
  resize(560, 300);

  connect(CommandAggiungi, &QToolButton::clicked, this, &DefinitionArchiveDialog::ChooseFolder);
  connect(CommandTogli, &QToolButton::clicked, this, &DefinitionArchiveDialog::RemoveSelected);
  connect(Command3D1, &QToolButton::clicked, this, &DefinitionArchiveDialog::Apply);
  connect(Command3D2, &QToolButton::clicked, this, &QDialog::reject);
  platform::TakeKeyboardWhileShown(*this, ListCartelle);
}

QStringList DefinitionArchiveDialog::Folders() const {
  QStringList folders;
  for (int k = 0; k < ListCartelle->count(); ++k) {
    folders.append(ListCartelle->item(k)->text());
  }
  return folders;
}

void DefinitionArchiveDialog::AddFolder(const QString& folder) {
  // Rows are compared as text, so the path is first made absolute and tidied:
  // "/schemi/../schemi/a/" becomes "/schemi/a" and meets an existing row of that form. The
  // emptiness test looks at the argument itself, because QDir takes an empty name for the working
  // folder and the tidied path would not be empty.
  const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
  if (!folder.isEmpty() && !Folders().contains(clean)) {
    ListCartelle->addItem(clean);
    ListCartelle->setCurrentRow(ListCartelle->count() - 1);
  }
}

// Deleting a list item also takes it out of its list. With no current row currentItem is null, and
// deleting null does nothing.
void DefinitionArchiveDialog::RemoveSelected() { delete ListCartelle->currentItem(); }

void DefinitionArchiveDialog::ChooseFolder() {
  QFileDialog chooser(this, texts::ChooseTitle, QDir::currentPath());
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly);
  // It hands the keyboard back to this dialog when it closes, window
  // manager or not.
  platform::TakeKeyboardWhileShown(chooser);
  if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty()) {
    AddFolder(chooser.selectedFiles().front());
  }
}

void DefinitionArchiveDialog::Apply() {
  // UpdateArchive is given no folder list, so the rows must be in the settings before it is
  // called.
  platform::SaveArchiveFolders(Folders());
  platform::SetScreenPointer(program_, platform::PointerHourglass);
  const auto update = platform::SharedDefinitionSources().UpdateArchive();
  platform::SetScreenPointer(program_, platform::PointerDefault);
  // With 12 read, 30 kept and 1 skipped this gives "Archivio aggiornato: 12 schemi letti, 30
  // invariati, 1 saltati."; each note then follows on a line of its own.
  std::string text = texts::ReadBefore + std::to_string(update.filesRead) + texts::ReadFiles +
                     std::to_string(update.filesKept) + texts::KeptFiles + std::to_string(update.filesSkipped) +
                     texts::SkippedFiles;
  for (const std::string& note : update.notes) {
    text += "\n" + note;
  }
  LabelEsito->setText(QString::fromStdString(text));
  program_.Messages.Tell(text);
  accept();
}

void ShowDefinitionArchive(crossword::Program& program, QWidget* parent) {
  DefinitionArchiveDialog dialog(program, parent);
  dialog.exec();
}

}  // namespace dialogs
