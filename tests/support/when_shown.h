#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include <functional>

namespace crossword::testing {

// Runs `action` on the first visible top-level window named `name` once the
// event loop of a modal dialog reaches it.
inline void WhenShown(const QString& name, std::function<void(QWidget&)> action) {
  QMetaObject::invokeMethod(
      qApp,
      [name, action] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          if (window->objectName() == name && window->isVisible()) {
            action(*window);
            return;
          }
        }
        WhenShown(name, action);
      },
      Qt::QueuedConnection);
}

}  // namespace crossword::testing
