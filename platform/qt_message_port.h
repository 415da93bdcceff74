#pragma once

#include <QString>

#include <functional>

#include "model/base/message_port.h"

class QWidget;

namespace platform {

// Message boxes, questions and the input box as Qt dialogs. Boxes carry the
// program's name as title unless one is given, and no icon unless asked.
class QtMessagePort : public crossword::MessagePort {
 public:
  // `beforeEnd` runs when the program is ended, before the process exits.
  QtMessagePort(QString programName, std::function<void()> beforeEnd);

  crossword::MessageAnswer Show(const crossword::MessageBox& box) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& proposal) override;
  [[noreturn]] void EndProgram() override;

  // The main window: it owns the boxes shown while no dialog is up; may be
  // null. A box shown from a dialog is owned by that dialog.
  void SetParentWindow(QWidget* parent) { parent_ = parent; }

 private:
  QString Title(const std::string& title) const;
  QWidget* Owner() const;
  // The keyboard goes back to the window and the control that had it.
  void GiveBackFocus(QWidget* owner, QWidget* focused) const;

  QString programName_;
  std::function<void()> beforeEnd_;
  QWidget* parent_ = nullptr;
};

}  // namespace platform
