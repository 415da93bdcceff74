/*
 * Controls that report hover without a pressed button: each constructor turns mouse tracking on
 * for the button and the panel, and their move handlers pass the event to the Qt base class before
 * emitting mouseMoved(). The check box only takes its object name and caption.
 */
#include "three_d_controls.h"

#include <QMouseEvent>

namespace platform {

SSCommand::SSCommand(const QString& controlName, QWidget* parent) : QToolButton(parent) {
  setObjectName(controlName);
  setMouseTracking(true);
  // A click leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SSCommand::mouseMoveEvent(QMouseEvent* event) {
  QToolButton::mouseMoveEvent(event);
  // The move is this button's hover help, not a move over the window below.
  event->accept();
  emit mouseMoved();
}

SSPanel::SSPanel(const QString& controlName, QWidget* parent) : QLabel(parent) {
  setObjectName(controlName);
  setMouseTracking(true);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
}

void SSPanel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  // Accepted after the base class has run, so that the move does not go on to the parent widget.
  event->accept();
  emit mouseMoved();
}

SSCheck::SSCheck(const QString& controlName, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
  setObjectName(controlName);
}

}  // namespace platform
