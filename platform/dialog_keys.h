#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

class QWidget;

namespace platform {

// In the watched controls of a dialog, Enter acts as OK and Escape as
// Cancel, and a text box that gets the focus selects its whole text.
class DialogKeys : public QObject {
  Q_OBJECT
 public:
  DialogKeys(std::function<void()> ok, std::function<void()> cancel, QObject* parent);
  void Watch(std::initializer_list<QWidget*> controls);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> ok_;
  std::function<void()> cancel_;
};

}  // namespace platform
