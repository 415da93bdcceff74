#pragma once

#include <QDialog>

#include "model/fill/complete_fill.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace editor {

// The question before a complete fill: its text, the choice "Caselle nere:
// solo quelle dello schema / aggiungi dove serve" (only those of the grid
// unless the user picks the other), the most black cells allowed, in per
// cent of all cells (18 at first), the quality of the fill ("buona" at
// first), with OK and Annulla.
class CompleteFillChoice : public QDialog {
  Q_OBJECT
 public:
  explicit CompleteFillChoice(QWidget* parent);

  bool AddBlacks() const;
  crossword::FillQuality Quality() const;
  // 0..1.
  double BlackShare() const;

  QRadioButton* OnlyGivenButton() const { return onlyGiven_; }
  QRadioButton* AddButton() const { return add_; }
  QSpinBox* BudgetBox() const { return budget_; }
  QComboBox* QualityBox() const { return quality_; }

 private:
  void FollowChoice();

  QRadioButton* onlyGiven_;
  QRadioButton* add_;
  QSpinBox* budget_;
  QComboBox* quality_;
  QLabel* question_;
};

}  // namespace editor
