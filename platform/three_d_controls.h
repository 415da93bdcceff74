#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

namespace platform {

// Command button with a picture or a caption; reports the mouse moving over
// it even with no button pressed, for hover help.
class SSCommand : public QToolButton {
  Q_OBJECT
 public:
  SSCommand(const QString& controlName, QWidget* parent);

 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

// Raised panel whose caption is a status text.
class SSPanel : public QLabel {
  Q_OBJECT
 public:
  SSPanel(const QString& controlName, QWidget* parent);

 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

class SSCheck : public QCheckBox {
  Q_OBJECT
 public:
  SSCheck(const QString& controlName, const QString& caption, QWidget* parent);
};

}  // namespace platform
