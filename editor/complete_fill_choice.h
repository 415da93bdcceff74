#pragma once

#include <QDialog>

#include "model/fill/complete_fill.h"

class QComboBox;
class QPushButton;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace editor {

// The question before a complete fill: its text, the choice "Caselle nere:
// solo quelle dello schema / aggiungi dove serve" (only those of the grid
// unless the user picks the other), the most black cells allowed, in per
// cent of all cells (18 at first), the quality of the fill ("buona" at
// first), the setter's theme words ("Parole a tema ...", none at first),
// with OK and Annulla.
class CompleteFillChoice : public QDialog {
  Q_OBJECT
 public:
  explicit CompleteFillChoice(QWidget* parent);

  bool AddBlacks() const;
  crossword::FillQuality Quality() const;
  // 0..1.
  double BlackShare() const;
  // The list of "Parole a tema ...", as typed (empty: none).
  QString ThemeText() const { return themeText_; }
  void SetThemeText(const QString& text);

  QRadioButton* OnlyGivenButton() const { return onlyGiven_; }
  QRadioButton* AddButton() const { return add_; }
  QSpinBox* BudgetBox() const { return budget_; }
  QComboBox* QualityBox() const { return quality_; }
  QPushButton* ThemeButton() const { return themeButton_; }
  QLabel* ThemeLabel() const { return themeLabel_; }

 private:
  void FollowChoice();
  void AskThemeWords();

  QRadioButton* onlyGiven_;
  QRadioButton* add_;
  QSpinBox* budget_;
  QComboBox* quality_;
  QLabel* question_;
  QPushButton* themeButton_;
  QLabel* themeLabel_;
  QString themeText_;
};

}  // namespace editor
