#pragma once

#include <QComboBox>
#include <QDialog>
#include <QString>

#include "model/grid/program.h"
#include "render/print_page.h"

class QWidget;

namespace dialogs {

// The editor's question before printing: what the sheets carry, the puzzle,
// the solution (chosen, what a printout always carried) or both, on the
// printer named. Modal; Enter prints, Escape gives up.
class PrintDialog : public QDialog {
  Q_OBJECT
 public:
  PrintDialog(const QString& printerName, QWidget* parent);
  render::PageChoice Choice() const;
  QComboBox* ContentBox() const { return Combo1; }

 private:
  QComboBox* Combo1 = nullptr;
};

// What "Stampa" of both programs does. With a default printer: the editor
// asks with PrintDialog, the solver prints the player's letters at once; a
// printer that refuses is told. With none: the page goes into a PDF file
// named in the PDF export dialog (the solution chosen), which asks before
// replacing a file, and the user is told where it went. True when the page
// was printed or written.
bool PrintCrossword(crossword::Program& program, QWidget* parent);

}  // namespace dialogs
