/*
 * Decides how the open crossword is printed and, in the editor, asks what the sheets should carry.
 * PrintCrossword looks for a default printer first: without one the PDF export dialog does the
 * work, with one the choice goes on to the renderer, coming from PrintDialog in the editor and
 * fixed in the solver. PrintDialog prints nothing itself; it ends accepted or rejected, and its
 * Choice is read while the object still exists.
 */
#include "print_dialog.h"

#include <QDate>
#include <QLabel>

#include "dialog_placement.h"
#include "pdf_export_dialog.h"
#include "pdf_export_dialog_texts.h"
#include "platform/dialog_keys.h"
#include "platform/keyboard_hand_back.h"
#include "platform/screen_pointer.h"
#include "platform/three_d_controls.h"
#include "print_dialog_texts.h"
#include "render/print_job.h"
#include "render/print_texts.h"
#include "save_dialog_texts.h"

namespace dialogs {

using render::PageChoice;

PrintDialog::PrintDialog(const QString& printerName, QWidget* parent) : QDialog(parent) {
  setObjectName("PrintDialog");
  setWindowTitle(print_texts::Caption);
  setFixedSize(388, 72);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);

  auto* printer = new QLabel(this);
  printer->setObjectName("LabelStampante");
  printer->setGeometry(12, 10, 278, 16);
  // A long printer name is cut at the right with an ellipsis to fit the label's 278 pixels.
  // width() gives that figure only because the geometry is already set.
  printer->setText(printer->fontMetrics().elidedText(print_texts::PrinterLabel + printerName, Qt::ElideRight,
                                                     printer->width()));
  auto* contentLabel = new QLabel(pdf_export_texts::ContentLabel, this);
  contentLabel->setGeometry(12, 41, 70, 16);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setGeometry(84, 38, 206, 22);
  Combo1->addItem(pdf_export_texts::PuzzleChoice, static_cast<int>(PageChoice::Puzzle));
  Combo1->addItem(pdf_export_texts::SolutionChoice, static_cast<int>(PageChoice::Solution));
  Combo1->addItem(pdf_export_texts::BothChoice, static_cast<int>(PageChoice::PuzzleAndSolution));
  // Looked up by its value, not by a row number, so the rows can be reordered without changing
  // what is preselected.
  Combo1->setCurrentIndex(Combo1->findData(static_cast<int>(PageChoice::Solution)));

  auto* ok = new platform::SSCommand("Command3D1", this);
  ok->setText(print_texts::Print);
  ok->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ok->setGeometry(300, 8, 76, 25);
  auto* cancel = new platform::SSCommand("Command3D2", this);
  cancel->setText(save_texts::Cancel);
  cancel->setToolButtonStyle(Qt::ToolButtonTextOnly);
  cancel->setGeometry(300, 38, 76, 25);
  connect(ok, &QToolButton::clicked, this, &QDialog::accept);
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
  auto* keys = new platform::DialogKeys([this] { accept(); }, [this] { reject(); }, this);
  keys->Watch({Combo1});
  platform::TakeKeyboardWhileShown(*this, Combo1);
  CentreOnScreen(*this);
}

// Reads the number stored with the selected row, so it can be called after exec() has returned.
PageChoice PrintDialog::Choice() const { return static_cast<PageChoice>(Combo1->currentData().toInt()); }

bool PrintCrossword(crossword::Program& program, QWidget* parent) {
  const QString printer = render::DefaultPrinterName();
  // An empty name means that there is no default printer.
  if (printer.isEmpty()) {
    PdfExportDialog dialog(program, parent, PdfExportDialog::Purpose::PrintWithoutPrinter);
    if (dialog.exec() != QDialog::Accepted) {
      return false;
    }
    // WrittenFile is filled by the time the dialog is accepted; it is read here before the dialog
    // goes out of scope.
    program.Messages.Tell(render::print_texts::PdfWritten + dialog.WrittenFile().toStdString());
    return true;
  }
  // The solver is not asked and keeps this value; the editor replaces it with the user's choice.
  PageChoice choice = PageChoice::Solution;
  if (program.Kind == crossword::ProgramKind::Editor) {
    PrintDialog dialog(printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
      return false;
    }
    choice = dialog.Choice();
  }
  platform::SetScreenPointer(program, platform::PointerHourglass);
  const render::PrintOutcome outcome = render::PrintCrossword(program, QDate::currentDate(), choice);
  // The normal pointer is back before the outcome is told, so no message appears under the
  // hourglass.
  platform::SetScreenPointer(program, platform::PointerDefault);
  render::TellPrintOutcome(program, outcome);
  return outcome.printed;
}

}  // namespace dialogs
