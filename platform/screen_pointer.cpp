#include "screen_pointer.h"

#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace platform {
namespace {

// The "icon" pointer: a small hollow square, hot spot in its middle.
QCursor SmallSquareCursor() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::white);
  painter.drawRect(3, 3, 9, 9);
  painter.setPen(Qt::black);
  painter.drawRect(4, 4, 7, 7);
  painter.fillRect(5, 5, 6, 6, Qt::white);
  return QCursor(pixmap, 8, 8);
}

QCursor CursorFor(int shape) {
  switch (shape) {
    case PointerCross:
      return QCursor(Qt::CrossCursor);
    case PointerIcon:
      return SmallSquareCursor();
    case PointerUpDown:
      return QCursor(Qt::SizeVerCursor);
    case PointerLeftRight:
      return QCursor(Qt::SizeHorCursor);
    case PointerHourglass:
      return QCursor(Qt::WaitCursor);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace

void SetScreenPointer(crossword::Program& program, int shape) {
  program.MousePointer = shape;
  // Keep at most one override on the stack, so that shape 0 restores it all.
  if (shape == PointerDefault) {
    while (QGuiApplication::overrideCursor() != nullptr) {
      QGuiApplication::restoreOverrideCursor();
    }
  } else if (QGuiApplication::overrideCursor() != nullptr) {
    QGuiApplication::changeOverrideCursor(CursorFor(shape));
  } else {
    QGuiApplication::setOverrideCursor(CursorFor(shape));
  }
}

}  // namespace platform
