#include "qt_message_port.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdlib>

#include "path_wrapping.h"

namespace platform {
namespace {

QMessageBox::StandardButton StandardButtonOf(crossword::MessageAnswer answer) {
  switch (answer) {
    case crossword::MessageAnswer::Ok:
      return QMessageBox::Ok;
    case crossword::MessageAnswer::Cancel:
      return QMessageBox::Cancel;
    case crossword::MessageAnswer::Yes:
      return QMessageBox::Yes;
    case crossword::MessageAnswer::No:
      return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

// Every box shown, for whoever watches the program from outside (the
// end-to-end tests): QT_LOGGING_RULES="cruciverba.messages.info=true".
Q_LOGGING_CATEGORY(MessagesLog, "cruciverba.messages", QtWarningMsg)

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

QWidget* QtMessagePort::Owner() const {
  // A box shown from a dialog belongs to that dialog: under a window manager
  // a box owned by the main window would let the dialog drop behind it.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return modal;
  }
  if (QWidget* active = QApplication::activeWindow();
      active != nullptr && active->isVisible() && active->isEnabled()) {
    return active;
  }
  // A main window disabled under a side window: the side window has the say,
  // even before it was ever activated (no window manager).
  if (parent_ != nullptr && !parent_->isEnabled()) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != parent_ && window->isVisible() && window->isEnabled() && window->isWindow() &&
          !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)) {
        return window;
      }
    }
  }
  return parent_;
}

void QtMessagePort::GiveBackFocus(QWidget* owner, QWidget* focused) const {
  // Without a window manager nobody hands the keyboard back.
  QWidget* window = focused != nullptr ? focused->window() : owner;
  if (window == nullptr || !window->isVisible()) {
    window = parent_;
  }
  if (window == nullptr) {
    return;
  }
  window->activateWindow();
  if (focused != nullptr && focused->window() == window && focused->isVisible()) {
    focused->setFocus(Qt::OtherFocusReason);
  }
}

QString QtMessagePort::Title(const std::string& title) const {
  return title.empty() ? programName_ : QString::fromStdString(title);
}

MessageAnswer QtMessagePort::Show(const crossword::MessageBox& box) {
  // Texts may break lines with a bare carriage return.
  QString text = QString::fromStdString(box.text);
  text.replace("\r\n", "\n").replace('\r', '\n');
  qCInfo(MessagesLog).noquote() << "box:" << text.simplified();
  QWidget* owner = Owner();
  const QPointer<QWidget> focused = QApplication::focusWidget();
  QMessageBox dialog(QtIcon(box.icon), Title(box.title), KeepPathsWhole(text), QMessageBox::NoButton, owner);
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
  if (box.defaultButton) {
    dialog.setDefaultButton(StandardButtonOf(*box.defaultButton));
  }
  const int pressed = dialog.exec();
  GiveBackFocus(owner, focused);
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
  qCInfo(MessagesLog).noquote() << "input:" << QString::fromStdString(prompt).simplified();
  QWidget* owner = Owner();
  const QPointer<QWidget> focused = QApplication::focusWidget();
  QInputDialog dialog(owner);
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
  GiveBackFocus(owner, focused);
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
