#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAbstractButton;
class QShortcut;
class QWidget;

namespace frame {

// Moves the print preview through its sheets while `closer` (the preview's
// "Chiudi") is shown: the wheel over `canvas`, the arrows, Page Up and Page
// Down, Home and End scroll, Escape clicks `closer`. The preview starts at
// the top again each time it is closed.
class PreviewScroller : public QObject {
  Q_OBJECT
 public:
  // `paint(scroll)` draws the preview moved up by `scroll` pixels and
  // returns the largest scroll that makes sense (render::PaintPreviewPage).
  PreviewScroller(QWidget& window, QWidget& canvas, QAbstractButton& closer, std::function<int(int)> paint);

  // Draws the preview at the current scroll, kept within what the sheets
  // allow, and updates the canvas; the keys work from then until `closer`
  // is hidden.
  void Paint();
  int Scroll() const { return scroll_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollBy(int pixels);
  void AddKey(int key, std::function<void()> then);

  QWidget& canvas_;
  QAbstractButton& closer_;
  std::function<int(int)> paint_;
  std::vector<QShortcut*> shortcuts_;
  int scroll_ = 0;
  int limit_ = 0;
};

}  // namespace frame
