#pragma once

#include <QWidget>

#include <functional>

namespace platform {

// A window shown beside the main window, which stays disabled until this
// one closes. Enter acts as OK and Escape as Cancel anywhere in it.
class SideWindow : public QWidget {
  Q_OBJECT
 public:
  // `handBack` runs once, when the window closes; it then deletes itself.
  SideWindow(std::function<void()> handBack, QWidget* owner);

  virtual void Ok() = 0;
  virtual void Cancel() { CloseAndHandBack(); }

 protected:
  // Hides the window, hands control back and closes it, once.
  void CloseAndHandBack();
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> handBack_;
  bool closed_ = false;
};

}  // namespace platform
