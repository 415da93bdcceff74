#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

#include "model/grid/program.h"

class QLabel;
class QTimer;
class QWidget;

namespace solver {

// The solving time at the left of the toolbar strip while a crossword is
// open, "Tempo 02:05", paused while the program is not the active one. A
// pause moves StartTime on by its length, so the check's report and the
// clock agree.
class SolveClock : public QObject {
  Q_OBJECT
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // The label goes on `strip` with its left edge at `left`.
  SolveClock(crossword::Program& program, QWidget& strip, int left, Clock clock, QObject* parent);

  void Pause();
  void Resume();
  bool Paused() const { return pausedAt_.has_value(); }
  // The player's own pause ("Pausa"): the clock stays stopped, whatever
  // window is active (Resume does nothing), until it is let go.
  void Hold(bool held);
  bool Held() const { return held_; }
  // From StartTime to now, the pause left out.
  std::chrono::seconds Elapsed() const;
  // Brings the label up to date; hidden without a crossword.
  void Tick();
  QLabel* Label() const { return label_; }

 signals:
  // A resume moved StartTime on from `from` to `to`: the same game goes on.
  void startMoved(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // "02:05", "1:02:05" past an hour.
  static QString Format(std::chrono::seconds elapsed);

  crossword::Program& program_;
  Clock clock_;
  // The strip and its label may go before the clock (the window is taken
  // down child by child): neither is used once it has gone.
  QPointer<QWidget> strip_;
  QPointer<QLabel> label_;
  QTimer* timer_;
  std::optional<std::chrono::steady_clock::time_point> pausedAt_;
  bool held_ = false;
};

}  // namespace solver
