#pragma once

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

#include "model/grid/program.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class SSCheck;
}

namespace dialogs {

// Where the font dialog learns which fonts exist. Only names are compared,
// exactly and with case.
struct FontLists {
  std::function<QStringList()> printerFonts;
  std::function<QStringList()> screenFonts;
  // Whether a font of that name can be selected for drawing.
  std::function<bool(const QString&)> available;
};

// The installed families for printer and screen alike: Qt draws on both
// with the same fonts.
FontLists SystemFontLists();

// The small progress window shown while the font lists are compared.
class CancelFont : public QWidget {
  Q_OBJECT
 public:
  explicit CancelFont(QWidget* parent);

  // The bar's full width stands for `total` units; filled from the left.
  void SetScale(int total);
  void FillTo(int units);
  bool Cancelled() const { return cancelled_; }

 private:
  class Progress;
  Progress* picProgress = nullptr;
  bool cancelled_ = false;
};

// The choice of the grid letters' font among those common to printer and
// screen, with italic and bold. The list is built once, when the dialog is
// loaded; OK and Annulla only hide the dialog, so later openings show the
// list at once and keep the check boxes. Annulla in the progress window
// unloads it: the next opening compares the lists again.
class FontDialog : public QDialog {
  Q_OBJECT
 public:
  FontDialog(crossword::Program& program, FontLists lists, QWidget* parent);
  ~FontDialog() override;

  // Loads the dialog when it is not loaded (centred, list filled with the
  // progress window). False when the user stopped the loading.
  bool Prepare();
  // Prepare, then shown modally until OK or Annulla.
  void Open();
  bool IsLoaded() const { return loaded_; }

  // OK: hides the dialog and sets GridFontName and the window's and the
  // printer's bold and italic; a font that cannot be selected gives way to
  // Arial with a message. With an empty list nothing changes.
  void Confirm();

 private:
  bool FillFontList();
  void Unload();
  void SelectEntry(int index);

  crossword::Program& program_;
  FontLists lists_;
  bool loaded_ = false;
  int selected_ = -1;

  QLabel* lblFList = nullptr;
  QListWidget* lstMatchFonts = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  platform::SSCheck* Check3D1 = nullptr;
  platform::SSCheck* Check3D2 = nullptr;
  QLabel* lblFontDemo = nullptr;
};

}  // namespace dialogs
