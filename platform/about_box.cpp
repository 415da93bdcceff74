/*
 * Builds the whole dialog in its constructor: picture and text side by side, the OK button below.
 * The order matters at the end, as the size is fixed from the finished layout.
 */
#include "about_box.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "keyboard_hand_back.h"

namespace platform {

AboutBox::AboutBox(const QString& objectName, const QString& title, const QString& richText,
                   const QPixmap& picture, QWidget* parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(title);
  auto* image = new QLabel(this);
  image->setPixmap(picture);
  image->setAlignment(Qt::AlignTop);
  auto* text = new QLabel(richText, this);
  text->setTextFormat(Qt::RichText);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // The box was made with an Ok button, so this lookup finds one.
  TakeKeyboardWhileShown(*this, buttons->button(QDialogButtonBox::Ok));

  auto* row = new QHBoxLayout;
  row->addWidget(image);
  row->addSpacing(12);
  // The stretch of 1 gives spare width to the text, not the picture.
  row->addWidget(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  setFixedSize(sizeHint());
}

}  // namespace platform
