/*
 * Asks for a name and a folder and writes the crossword's page there as a PDF file. The
 * constructor proposes a path beside the crossword; Ok completes what is in the box to an absolute
 * path, checks it, asks before replacing a file and only then calls the renderer. written_ is set
 * just before accept(), so a caller that gets Accepted can read the path from WrittenFile. The
 * other ways out of Ok leave the dialog open with the typed name untouched. Exporting and printing
 * without a printer differ only in object name, title and preselected content.
 */
#include "pdf_export_dialog.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include "dialog_placement.h"
#include "model/files/write_failure.h"
#include "file_lists.h"
#include "pdf_export_dialog_texts.h"
#include "platform/dialog_keys.h"
#include "platform/keyboard_hand_back.h"
#include "platform/three_d_controls.h"
#include "render/pdf_file.h"
#include "render/pdf_texts.h"
#include "save_dialog_texts.h"

namespace dialogs {
namespace {

namespace texts = pdf_export_texts;
using render::PageChoice;

// The name as a PDF file: "prova" and "prova.tvg" become "prova.pdf", so a
// crossword is never overwritten by its page.
QString WithPdfExtension(const QString& name) {
  const QString extension = render::pdf_texts::Extension;
  // Case is ignored, so "PROVA.PDF" is kept as typed instead of becoming "PROVA.pdf".
  if (name.endsWith(extension, Qt::CaseInsensitive)) {
    return name;
  }
  const QFileInfo info(name);
  // Only the last suffix and its dot are cut, and any folder in front is kept: "prova.tvg" has 9
  // characters, and 9 - 3 - 1 leaves the 5 of "prova". "a.b.tvg" becomes "a.b.pdf".
  const QString base = info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
  return base + extension;
}

}  // namespace

PdfExportDialog::PdfExportDialog(crossword::Program& program, QWidget* parent, Purpose purpose)
    : QDialog(parent), program_(program) {
  const bool editor = program.Kind == crossword::ProgramKind::Editor;
  const bool printing = purpose == Purpose::PrintWithoutPrinter;
  setObjectName(printing ? "PrintPdfDialog" : "PdfExportDialog");
  if (printing) {
    setWindowTitle(editor ? texts::EditorPrintCaption : texts::SolverPrintCaption);
  } else {
    setWindowTitle(editor ? texts::EditorCaption : texts::SolverCaption);
  }
  // The solver has no choice to make: its controls move up into that row.
  const int shift = editor ? 0 : -24;
  // In the solver the dialog is 230 pixels high instead of 254, and the name box sits at 18
  // instead of 42. A control added below the first row has to add shift as well.
  setFixedSize(388, 254 + shift);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  auto* contentLabel = new QLabel(texts::ContentLabel, this);
  contentLabel->setGeometry(68, 6, 70, 16);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setGeometry(141, 3, 238, 22);
  // Each row carries its PageChoice as data, so Choice depends neither on the order of the rows
  // nor on their wording.
  Combo1->addItem(texts::PuzzleChoice, static_cast<int>(PageChoice::Puzzle));
  Combo1->addItem(texts::SolutionChoice, static_cast<int>(PageChoice::Solution));
  Combo1->addItem(texts::BothChoice, static_cast<int>(PageChoice::PuzzleAndSolution));
  if (printing) {
    Combo1->setCurrentIndex(Combo1->findData(static_cast<int>(PageChoice::Solution)));
  }
  contentLabel->setVisible(editor);
  // Hidden in the solver but still created, so ContentBox returns a real box in both programs.
  Combo1->setVisible(editor);

  auto* nameLabel = new QLabel(save_texts::NameLabel, this);
  nameLabel->setGeometry(57, shift + 30, 64, 16);
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(12, shift + 42, 163, 19);
  auto* files = new QListWidget(this);
  files->setObjectName("File1");
  files->setGeometry(12, shift + 72, 163, 171);
  auto* directoryLabel = new QLabel(save_texts::DirectoryLabel, this);
  directoryLabel->setGeometry(252, shift + 30, 58, 13);
  auto* directories = new QListWidget(this);
  directories->setObjectName("Dir1");
  directories->setGeometry(189, shift + 42, 190, 107);
  auto* drives = new QComboBox(this);
  drives->setObjectName("Drive1");
  drives->setGeometry(189, shift + 162, 190, 21);
  PlaceAbove(*nameLabel, *Text1);
  PlaceAbove(*directoryLabel, *directories);
  auto* ok = new platform::SSCommand("Command3D1", this);
  ok->setText(save_texts::Ok);
  ok->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ok->setGeometry(300, shift + 195, 76, 25);
  auto* cancel = new platform::SSCommand("Command3D2", this);
  cancel->setText(save_texts::Cancel);
  cancel->setToolButtonStyle(Qt::ToolButtonTextOnly);
  cancel->setGeometry(300, shift + 222, 76, 25);

  // The list shows the folder's pages, as a save dialog shows what it writes.
  lists_ = new FileLists(drives, directories, files, program_.Messages, this,
                         QString("*") + render::pdf_texts::Extension);
  // An empty name is ignored, so that losing the selection does not wipe the proposed or typed
  // name.
  connect(lists_, &FileLists::fileSelected, this, [this](const QString& name) {
    if (!name.isEmpty()) {
      Text1->setText(name);
    }
  });
  connect(lists_, &FileLists::fileActivated, this, &PdfExportDialog::Ok);
  connect(ok, &QToolButton::clicked, this, &PdfExportDialog::Ok);
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
  auto* keys = new platform::DialogKeys([this] { Ok(); }, [this] { reject(); }, this);
  keys->Watch({Text1, files, Combo1});
  platform::TakeKeyboardWhileShown(*this, Text1);

  const QString proposed = render::PdfBesideCrossword(program_);
  // The folder is set before the name is written: a selection signalled while the lists change
  // folder would otherwise replace the proposal.
  lists_->SetPath(QFileInfo(proposed).absolutePath());
  Text1->setText(proposed);
  // Selected whole, so that the first key typed replaces the proposed path.
  Text1->selectAll();
  Text1->setFocus();
  CentreOnScreen(*this);
}

PageChoice PdfExportDialog::Choice() const {
  // Combo1 is not asked here: the solver's user cannot see it, and the page is always the Solution
  // one.
  if (program_.Kind == crossword::ProgramKind::Solver) {
    return PageChoice::Solution;
  }
  return static_cast<PageChoice>(Combo1->currentData().toInt());
}

void PdfExportDialog::Ok() {
  const QString typed = Text1->text().trimmed();
  // An absolute path is used as typed, anything else goes into the folder shown.
  const QString path =
      WithPdfExtension(QDir::isAbsolutePath(typed) ? typed : QDir(lists_->Path()).filePath(typed));
  const QFileInfo target(path);
  // The typed text needs its own test, because path is no longer empty once folder and extension
  // have been added. The target's folder must already exist; it is not created here.
  if (typed.isEmpty() || target.isDir() || !target.absoluteDir().exists()) {
    program_.Messages.Tell(save_texts::BadName);
    return;
  }
  const QString absolute = target.absoluteFilePath();
  if (target.exists()) {
    const std::string question =
        save_texts::OverwriteBefore + absolute.toStdString() + save_texts::OverwriteAfter;
    // A refusal returns to the open dialog, where another name can be given.
    if (!program_.Messages.Confirm(question, save_texts::OverwriteTitle)) {
      return;
    }
  }
  std::error_code cause;
  if (!render::WritePdfFile(program_, absolute, QDate::currentDate(), Choice(), &cause)) {
    // When no cause is known the text is empty, and the message ends without the extra line.
    const std::string why = crossword::WriteFailureCause(cause);
    program_.Messages.Tell(texts::WriteFailedBefore + absolute.toStdString() + texts::WriteFailedAfter +
                           (why.empty() ? "" : "\n" + why));
    return;
  }
  written_ = absolute;
  accept();
}

// Blocks until the dialog ends. A failed write does not end it, so false means that the user gave
// up.
bool ExportPdf(crossword::Program& program, QWidget* parent) {
  PdfExportDialog dialog(program, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace dialogs
