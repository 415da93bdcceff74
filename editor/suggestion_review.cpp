/*
 * Lets the user go down a table of proposed words and definitions and accept or refuse them one by
 * one. Buttons and keys both lead to Decide, which records the verdict in choices_, shows it in
 * the last column and moves on a row. The table rows, proposals_ and choices_ share one index, so
 * the table must not be sorted or have rows removed. Accepted() gives the result as row numbers.
 */
#include "suggestion_review.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/keyboard_hand_back.h"
#include "platform/three_d_controls.h"
#include "suggestion_review_texts.h"

namespace editor {
namespace {

namespace texts = suggestion_review_texts;

constexpr int ChoiceColumn = 3;

platform::SSCommand* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new platform::SSCommand(name, parent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setText(caption);
  button->setMinimumSize(90, 24);
  return button;
}

}  // namespace

// choices_ takes its size from proposals_, not from the parameter, which has already been moved
// from; proposals_ must therefore be declared before choices_. The starting 0 means undecided.
SuggestionReview::SuggestionReview(std::vector<Proposal> proposals, QWidget* parent)
    : QDialog(parent), proposals_(std::move(proposals)), choices_(proposals_.size(), 0) {
  setObjectName("TravoSug");
  setWindowTitle(texts::Caption);
  Gitter1 = new QTableWidget(static_cast<int>(proposals_.size()), 4, this);
  Gitter1->setObjectName("Gitter1");
  Gitter1->setHorizontalHeaderLabels({texts::NumberHeader, texts::WordHeader, texts::DefinitionHeader,
                                      texts::ChoiceHeader});
  Gitter1->verticalHeader()->hide();
  Gitter1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Gitter1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Gitter1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int k = 0; k < static_cast<int>(proposals_.size()); ++k) {
    Gitter1->setItem(k, 0, new QTableWidgetItem(proposals_[k].number));
    Gitter1->setItem(k, 1, new QTableWidgetItem(proposals_[k].word));
    Gitter1->setItem(k, 2, new QTableWidgetItem(proposals_[k].definition));
    // An empty item is still needed: Decide writes through item(), which returns null for a cell
    // without one.
    Gitter1->setItem(k, ChoiceColumn, new QTableWidgetItem(""));
  }
  Gitter1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  Gitter1->resizeColumnToContents(0);
  Gitter1->resizeColumnToContents(1);
  Gitter1->setColumnWidth(ChoiceColumn, 90);
  // Starting on the first row lets the keys work at once. An empty table has no current row, and
  // Decide then does nothing.
  if (!proposals_.empty()) {
    Gitter1->setCurrentCell(0, 0);
  }

  CommandAccetta = Button("CommandAccetta", texts::Accept, this);
  CommandRifiuta = Button("CommandRifiuta", texts::Reject, this);
  Command3D1 = Button("Command3D1", texts::Ok, this);
  Command3D2 = Button("Command3D2", texts::Cancel, this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CommandAccetta);
  buttons->addWidget(CommandRifiuta);
  buttons->addStretch();
  buttons->addWidget(Command3D1);
  buttons->addWidget(Command3D2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Gitter1);
  layout->addLayout(buttons);
  resize(640, 420);

  // The setter goes down the list key after key: the two keys act at once,
  // without the button's click animation that would swallow a quick second
  // press.
  for (auto [button, slot] : {std::pair{CommandAccetta, &SuggestionReview::AcceptCurrent},
                              std::pair{CommandRifiuta, &SuggestionReview::RejectCurrent}}) {
    // Takes over the key that setText derived from the ampersand in the caption. It has to be read
    // before the button's own shortcut is cleared, and cleared because two owners of one key would
    // make it ambiguous.
    auto* key = new QShortcut(button->shortcut(), this);
    button->setShortcut(QKeySequence());
    connect(key, &QShortcut::activated, this, slot);
  }
  connect(CommandAccetta, &QToolButton::clicked, this, &SuggestionReview::AcceptCurrent);
  connect(CommandRifiuta, &QToolButton::clicked, this, &SuggestionReview::RejectCurrent);
  connect(Command3D1, &QToolButton::clicked, this, &QDialog::accept);
  connect(Command3D2, &QToolButton::clicked, this, &QDialog::reject);
  platform::TakeKeyboardWhileShown(*this, Gitter1);
}

void SuggestionReview::AcceptCurrent() { Decide(true); }
void SuggestionReview::RejectCurrent() { Decide(false); }

void SuggestionReview::Decide(bool accept) {
  const int row = Gitter1->currentRow();
  if (row < 0 || row >= static_cast<int>(choices_.size())) {
    return;
  }
  // Overwrites an earlier verdict, so going back to a row and deciding again is allowed.
  choices_[row] = accept ? 1 : -1;
  Gitter1->item(row, ChoiceColumn)->setText(accept ? texts::Accepted : texts::Rejected);
  // On the last row the selection stays put, and a further key press changes that row's verdict.
  if (row + 1 < Gitter1->rowCount()) {
    Gitter1->setCurrentCell(row + 1, 0);
  }
}

// Rows in ascending order, leaving out both refused and undecided ones: choices 1, -1, 0, 1 give
// rows 0 and 3. It does not look at whether the dialog was confirmed or cancelled, so the caller
// has to check that.
std::vector<int> SuggestionReview::Accepted() const {
  std::vector<int> rows;
  for (int k = 0; k < static_cast<int>(choices_.size()); ++k) {
    if (choices_[k] == 1) {
      rows.push_back(k);
    }
  }
  return rows;
}

}  // namespace editor
