/*
 * Base of a window that closes by one path: both keys and the default Cancel() end in work that
 * `closed_` lets run once.
 */
#include "side_window.h"

#include <QKeyEvent>

namespace platform {

SideWindow::SideWindow(std::function<void()> handBack, QWidget* owner)
    : QWidget(owner, Qt::Window), handBack_(std::move(handBack)) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void SideWindow::CloseAndHandBack() {
  if (closed_) {
    return;
  }
  // Set before the callback runs, so a second call made from within it returns at once.
  closed_ = true;
  hide();
  if (handBack_) {
    handBack_();
  }
  // Last, because WA_DeleteOnClose has the window deleted after closing, and `handBack_` is a
  // member.
  close();
}

void SideWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Cancel();
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Ok();
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace platform
