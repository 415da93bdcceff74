#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "model/grid/program.h"
#include "render/print_page.h"

class QWidget;

namespace dialogs {

class FileLists;

// Writes the printed page of the open crossword as a PDF file, in the style
// of the save dialog: a name (the crossword's with ".pdf" proposed, beside
// it), the folder lists, and in the editor the choice of what the file
// carries. The solver's file carries the player's letters. Modal.
class PdfExportDialog : public QDialog {
  Q_OBJECT
 public:
  // "Stampa" without a printer writes the page through this dialog too:
  // titled so, with the solution chosen, as a printout had it.
  enum class Purpose { Export, PrintWithoutPrinter };
  PdfExportDialog(crossword::Program& program, QWidget* parent, Purpose purpose = Purpose::Export);

  // The file written by the last Ok; empty before.
  QString WrittenFile() const { return written_; }

  // Writes the file under the name of the box (asking before replacing a
  // file) and closes; stays open, having said why, when the name cannot be
  // used or the file cannot be written (an old file is then unchanged).
  void Ok();

  // What the file will carry.
  render::PageChoice Choice() const;

  FileLists& Lists() { return *lists_; }
  QLineEdit* NameBox() const { return Text1; }
  // Hidden in the solver.
  QComboBox* ContentBox() const { return Combo1; }

 private:
  crossword::Program& program_;
  QLineEdit* Text1 = nullptr;
  QComboBox* Combo1 = nullptr;
  FileLists* lists_ = nullptr;
  QString written_;
};

// What the main windows' "Esporta PDF..." calls: shows the dialog over
// `parent` and waits. True when a file was written.
bool ExportPdf(crossword::Program& program, QWidget* parent);

}  // namespace dialogs
