/*
 * Builds a fixed-size dialog with a picture beside rich text and an OK button below, which ends
 * the dialog as accepted.
 */
#include "about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "form1_texts.h"

namespace editor {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  setWindowTitle(form1_texts::AboutTitle);
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap(":/icons/about.png"));
  picture->setAlignment(Qt::AlignTop);
  auto* text = new QLabel(form1_texts::AboutText, this);
  text->setTextFormat(Qt::RichText);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->addWidget(picture);
  row->addSpacing(12);
  row->addWidget(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // Comes last: the size hint is worked out from the layout, which must hold all its widgets by
  // then.
  setFixedSize(sizeHint());
}

}  // namespace editor
