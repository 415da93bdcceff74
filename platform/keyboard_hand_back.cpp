#include "keyboard_hand_back.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

QWidget* FirstInTabOrder(QWidget& window) {
  for (QWidget* next = window.nextInFocusChain(); next != nullptr && next != &window;
       next = next->nextInFocusChain()) {
    if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isVisibleTo(&window) && next->isEnabled()) {
      return next;
    }
  }
  return nullptr;
}

class KeyboardHandBack : public QObject {
 public:
  KeyboardHandBack(QWidget& window, QWidget* first) : QObject(&window), window_(window), first_(first) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) {
      return false;
    }
    if (event->type() == QEvent::Show) {
      Take();
    } else if (event->type() == QEvent::Hide) {
      // Later, once the code that showed the window has gone on: activating
      // the main window reloads its crossword, and what the closing window
      // handed over must be committed first.
      // The window may be gone by then: the timer lives with the other one.
      GiveBackLater();
    }
    return false;
  }

 private:
  void Take() {
    QWidget* active = QApplication::activeWindow();
    previous_ = active != &window_ ? active : nullptr;
    if (previous_ == nullptr && window_.parentWidget() != nullptr) {
      previous_ = window_.parentWidget()->window();
    }
    previousFocus_ = previous_ != nullptr ? previous_->focusWidget() : nullptr;
    window_.raise();
    window_.activateWindow();
    QWidget* first = first_ != nullptr ? first_.data() : FirstInTabOrder(window_);
    if (first != nullptr) {
      first->setFocus(Qt::TabFocusReason);
    }
  }

  void GiveBackLater() {
    if (previous_ == nullptr) {
      return;
    }
    QPointer<QWidget> window(&window_);
    QPointer<QWidget> previous = previous_;
    QPointer<QWidget> focus = previousFocus_;
    QTimer::singleShot(0, previous, [window, previous, focus] {
      // Also when Qt already counts the window active: without a window
      // manager the X keyboard focus may still be nowhere.
      if ((window != nullptr && window->isVisible()) || !previous->isVisible()) {
        return;
      }
      previous->activateWindow();
      if (focus != nullptr && focus->window() == previous) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
      }
    });
  }

  QWidget& window_;
  QPointer<QWidget> first_;
  QPointer<QWidget> previous_;
  QPointer<QWidget> previousFocus_;
};

}  // namespace

void TakeKeyboardWhileShown(QWidget& window, QWidget* first) { new KeyboardHandBack(window, first); }

}  // namespace platform
