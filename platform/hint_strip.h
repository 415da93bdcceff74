#pragma once

#include <QLabel>
#include <QObject>
#include <QString>

#include "three_d_controls.h"

namespace platform {

// The toolbar strip of a main window, whose caption is the status line,
// and the small yellow hint label that follows the mouse. Hiding the label
// moves it below the visible area; it is never made invisible.
class HintStrip : public QObject {
  Q_OBJECT
 public:
  // Both controls become children of `client`, the window's client area.
  HintStrip(QWidget* client, const QString& designCaption);

  SSPanel* Panel() const { return panel_; }
  QLabel* Label() const { return label_; }
  QString Status() const { return panel_->text(); }

  // Assigned only when it differs, so the strip does not flicker.
  void SetStatus(const QString& text);
  // The label sized to `text`, at (left, top), above everything else.
  void ShowHint(const QString& text, int left, int top);
  void HideHint();
  // Top 7 pixels above the buttons' top, width the client's plus 10.
  void Fit(int buttonTop);

 signals:
  // The mouse moved over the strip itself, not over a button on it.
  void panelMouseMoved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* client_;
  SSPanel* panel_;
  QLabel* label_;
};

}  // namespace platform
