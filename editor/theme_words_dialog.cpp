/*
 * Builds a modal dialog around one plain text box that starts with the text it is given. OK and
 * its shortcuts accept, the other button rejects; nothing is stored here, so the caller has to
 * read Text() once the dialog has been accepted.
 */
#include "theme_words_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "complete_fill_texts.h"
#include "dialogs/dialog_placement.h"

namespace editor {

namespace texts = complete_fill_texts;

ThemeWordsDialog::ThemeWordsDialog(const QString& text, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(text, this)) {
  setObjectName("ThemeWordsDialog");
  setWindowTitle(texts::ThemeTitle);
  setModal(true);
  text_->setObjectName("ThemeWordsText");
  text_->setTabChangesFocus(false);
  text_->setMinimumSize(420, 220);
  auto* hint = new QLabel(texts::ThemeHint, this);
  hint->setWordWrap(true);
  hint->setBuddy(text_);
  auto* ok = new QPushButton(texts::Ok, this);
  ok->setObjectName("ThemeOk");
  auto* cancel = new QPushButton(texts::Cancel, this);
  cancel->setObjectName("ThemeCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Return writes a new line in the list, so OK needs its own keys.
  for (const QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    // Qt treats Return and the keypad's Enter as two keys, so each needs a shortcut of its own.
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QDialog::accept);
  }
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  text_->setFocus();
  adjustSize();
  // Centred last, because the position depends on the size that adjustSize has just set.
  dialogs::CentreOnScreen(*this);
}

QString ThemeWordsDialog::Text() const { return text_->toPlainText(); }

}  // namespace editor
