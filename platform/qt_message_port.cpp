#include "qt_message_port.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>

namespace platform {
namespace {

using crossword::MessageAnswer;
using crossword::MessageButtons;
using crossword::MessageIcon;

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QtMessagePort::QtMessagePort(QString programName, std::function<void()> beforeEnd)
    : programName_(std::move(programName)), beforeEnd_(std::move(beforeEnd)) {}

void QtMessagePort::GiveBackFocus() const {
  if (parent_ != nullptr) {
    parent_->activateWindow();
  }
}

QString QtMessagePort::Title(const std::string& title) const {
  return title.empty() ? programName_ : QString::fromStdString(title);
}

MessageAnswer QtMessagePort::Show(const crossword::MessageBox& box) {
  // Texts may break lines with a bare carriage return.
  QString text = QString::fromStdString(box.text);
  text.replace("\r\n", "\n").replace('\r', '\n');
  QMessageBox dialog(QtIcon(box.icon), Title(box.title), text, QMessageBox::NoButton, parent_);
  switch (box.buttons) {
    case MessageButtons::Ok:
      dialog.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageButtons::OkCancel:
      dialog.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      dialog.button(QMessageBox::Cancel)->setText("Annulla");
      break;
    case MessageButtons::YesNoCancel:
      dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      dialog.button(QMessageBox::Yes)->setText("&Sì");
      dialog.button(QMessageBox::No)->setText("&No");
      dialog.button(QMessageBox::Cancel)->setText("Annulla");
      break;
  }
  const int pressed = dialog.exec();
  GiveBackFocus();
  if (pressed == QMessageBox::Yes) {
    return MessageAnswer::Yes;
  }
  if (pressed == QMessageBox::No) {
    return MessageAnswer::No;
  }
  if (pressed == QMessageBox::Ok || box.buttons == MessageButtons::Ok) {
    return MessageAnswer::Ok;
  }
  // Escape or the window's close button on a question count as Cancel.
  return MessageAnswer::Cancel;
}

std::optional<std::string> QtMessagePort::Input(const std::string& prompt, const std::string& title,
                                                const std::string& proposal) {
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(Title(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(proposal));
  dialog.setCancelButtonText("Annulla");
  // A long prompt wraps instead of pushing the buttons off the screen.
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    label->setWordWrap(true);
  }
  dialog.resize(420, dialog.sizeHint().height());
  const bool accepted = dialog.exec() == QDialog::Accepted;
  GiveBackFocus();
  if (!accepted) {
    return std::nullopt;
  }
  return dialog.textValue().toStdString();
}

void QtMessagePort::EndProgram() {
  if (beforeEnd_) {
    beforeEnd_();
  }
  std::exit(EXIT_FAILURE);
}

}  // namespace platform
