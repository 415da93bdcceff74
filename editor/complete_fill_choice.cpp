/*
 * Asks the user how a complete fill should run and hands the answers back as plain values. The
 * constructor builds, wires and places the whole dialog; the accessors then read straight from the
 * widgets, so they still answer after exec has returned. Only the theme list has a copy of its
 * own, which SetThemeText keeps in step with its label. FollowChoice ties the budget box and the
 * question to the choice of black cells.
 */
#include "complete_fill_choice.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "complete_fill_texts.h"
#include "dialogs/dialog_placement.h"
#include "model/fill/free_fill.h"
#include "platform/keyboard_hand_back.h"
#include "theme_words_dialog.h"

namespace editor {

namespace texts = complete_fill_texts;

CompleteFillChoice::CompleteFillChoice(QWidget* parent)
    : QDialog(parent),
      onlyGiven_(new QRadioButton(texts::OnlyGiven, this)),
      add_(new QRadioButton(texts::AddWhereNeeded, this)),
      budget_(new QSpinBox(this)),
      quality_(new QComboBox(this)),
      question_(new QLabel(texts::Confirm, this)),
      themeButton_(new QPushButton(texts::ThemeButton, this)),
      themeLabel_(new QLabel(texts::ThemeNone, this)) {
  themeButton_->setObjectName("ThemeWords");
  themeLabel_->setObjectName("ThemeWordsCount");
  setObjectName("CompleteFillChoice");
  setWindowTitle(texts::Title);
  setModal(true);
  question_->setWordWrap(true);
  question_->setMinimumWidth(420);
  onlyGiven_->setObjectName("OnlyGivenBlacks");
  add_->setObjectName("AddBlacks");
  auto* group = new QButtonGroup(this);
  group->addButton(onlyGiven_);
  group->addButton(add_);
  onlyGiven_->setChecked(true);
  budget_->setObjectName("BlackBudget");
  budget_->setRange(1, 50);
  // Rounded, not cut: a share times 100 can fall just under the whole number, as 0.29 * 100 does,
  // and a cast alone would give 28. BlackShare divides again, so 18 in the box comes back as 0.18.
  budget_->setValue(static_cast<int>(std::lround(crossword::DefaultBlackShare * 100)));
  budget_->setSuffix(texts::BudgetSuffix);
  // The row number is the quality: Quality casts currentIndex straight back to the enum.
  for (const char* name : texts::QualityNames) {
    quality_->addItem(name);
  }
  quality_->setObjectName("FillQuality");
  quality_->setCurrentIndex(static_cast<int>(crossword::FillQuality::Good));
  auto* ok = new QPushButton(texts::Ok, this);
  // AskThemeWords finds this button by its object name, as no member points to it; another name
  // here would leave it with a null pointer.
  ok->setObjectName("ChoiceOk");
  ok->setDefault(true);
  auto* cancel = new QPushButton(texts::Cancel, this);
  cancel->setObjectName("ChoiceCancel");

  auto* blacks = new QHBoxLayout;
  blacks->addWidget(new QLabel(texts::BlackCells, this));
  blacks->addWidget(onlyGiven_);
  blacks->addWidget(add_);
  blacks->addStretch();
  auto* budget = new QHBoxLayout;
  budget->addWidget(new QLabel(texts::Budget, this));
  budget->addWidget(budget_);
  budget->addStretch();
  auto* quality = new QHBoxLayout;
  auto* qualityLabel = new QLabel(texts::Quality, this);
  qualityLabel->setBuddy(quality_);
  quality->addWidget(qualityLabel);
  quality->addWidget(quality_);
  quality->addStretch();
  auto* theme = new QHBoxLayout;
  theme->addWidget(themeButton_);
  theme->addWidget(themeLabel_);
  theme->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question_);
  layout->addLayout(blacks);
  layout->addLayout(budget);
  layout->addLayout(quality);
  layout->addLayout(theme);
  layout->addLayout(buttons);
  // Not resizable: a window manager then draws no resize handle along its bottom.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(themeButton_, &QPushButton::clicked, this, &CompleteFillChoice::AskThemeWords);
  // The two buttons exclude each other, so the signal of add_ alone reports a change in either
  // direction.
  connect(add_, &QRadioButton::toggled, this, &CompleteFillChoice::FollowChoice);
  // No signal has come yet, so the budget box is switched off here by a direct call.
  FollowChoice();
  // The arrow keys move between the two choices from the start.
  platform::TakeKeyboardWhileShown(*this, onlyGiven_);
  adjustSize();
  dialogs::CentreOnScreen(*this);
}

bool CompleteFillChoice::AddBlacks() const { return add_->isChecked(); }

crossword::FillQuality CompleteFillChoice::Quality() const {
  return static_cast<crossword::FillQuality>(quality_->currentIndex());
}

double CompleteFillChoice::BlackShare() const { return budget_->value() / 100.0; }

void CompleteFillChoice::SetThemeText(const QString& text) {
  // A list of blanks alone becomes empty, which means no theme; any other text is kept untrimmed.
  themeText_ = text.trimmed().isEmpty() ? QString() : text;
  int words = 0;
  // Splitting an empty text still gives one empty line, so blank lines must not count.
  for (const QString& line : themeText_.split('\n')) {
    words += line.trimmed().isEmpty() ? 0 : 1;
  }
  themeLabel_->setText(words == 0 ? QString(texts::ThemeNone) : QString(texts::ThemeCount).arg(words));
}

void CompleteFillChoice::AskThemeWords() {
  ThemeWordsDialog dialog(themeText_, this);
  if (dialog.exec() == QDialog::Accepted) {
    SetThemeText(dialog.Text());
    // The list given, what is left is OK.
    findChild<QPushButton*>("ChoiceOk")->setFocus();
  } else {
    themeButton_->setFocus();
  }
}

void CompleteFillChoice::FollowChoice() {
  budget_->setEnabled(add_->isChecked());
  question_->setText(add_->isChecked() ? texts::ConfirmFree : texts::Confirm);
}

}  // namespace editor
