/*
 * Shows the playing time in a label on the toolbar strip and stops it while the program is
 * inactive or the player holds it. No running total is kept: the time is the distance from the
 * program's StartTime, and Resume moves StartTime on by the length of the pause. A timer, a resize
 * of the strip and each change of state lead to Tick, which redraws the label.
 */
#include "solve_clock.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "grid_typing_texts.h"

namespace solver {
namespace {

namespace texts = grid_typing_texts;
using std::chrono::steady_clock;

}  // namespace

SolveClock::SolveClock(crossword::Program& program, QWidget& strip, int left, Clock clock, QObject* parent)
    : QObject(parent), program_(program), clock_(std::move(clock)), strip_(&strip) {
  label_ = new QLabel(&strip);
  label_->setObjectName("SolveClock");
  label_->move(left, 0);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->hide();
  strip.installEventFilter(this);
  timer_ = new QTimer(this);
  // Four ticks a second, so that a new second shows without a visible delay.
  timer_->setInterval(250);
  connect(timer_, &QTimer::timeout, this, &SolveClock::Tick);
  timer_->start();
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
      Resume();
    } else {
      Pause();
    }
  });
}

void SolveClock::Pause() {
  if (!pausedAt_) {
    // Only the first pause sets the time; a second one, such as leaving the window during a hold,
    // must not shorten it.
    pausedAt_ = clock_();
    Tick();
  }
}

void SolveClock::Hold(bool held) {
  // Set before Resume, which does nothing while held_ is true.
  held_ = held;
  if (held) {
    Pause();
  } else {
    Resume();
  }
}

void SolveClock::Resume() {
  if (!pausedAt_ || held_) {
    return;
  }
  // A crossword opened during the pause started its clock then.
  const steady_clock::time_point from = std::max(*pausedAt_, program_.StartTime);
  const steady_clock::time_point now = clock_();
  if (now > from) {
    const steady_clock::time_point before = program_.StartTime;
    // Started at 100 s, paused at 130 and resumed at 150: StartTime becomes 120, so the elapsed
    // time is still 30 s.
    program_.StartTime += now - from;
    emit startMoved(before, program_.StartTime);
  }
  pausedAt_.reset();
  Tick();
}

std::chrono::seconds SolveClock::Elapsed() const {
  // A crossword opened during the pause has a StartTime later than pausedAt_; taking the later one
  // gives 0.
  const steady_clock::time_point end = pausedAt_ ? std::max(*pausedAt_, program_.StartTime) : clock_();
  return std::max(std::chrono::seconds(0),
                  std::chrono::duration_cast<std::chrono::seconds>(end - program_.StartTime));
}

QString SolveClock::Format(std::chrono::seconds elapsed) {
  const long long total = elapsed.count();
  // 3725 s gives 62 % 60 = 2 minutes and 5 seconds, then 3725 / 3600 = 1 hour in front: 1:02:05.
  const QString minutesAndSeconds =
      QString("%1:%2").arg(total / 60 % 60, 2, 10, QChar('0')).arg(total % 60, 2, 10, QChar('0'));
  return total >= 3600 ? QString::number(total / 3600) + ":" + minutesAndSeconds : minutesAndSeconds;
}

void SolveClock::Tick() {
  if (label_ == nullptr) {
    return;
  }
  const bool shown = !program_.CurrentFile.empty() && program_.ToolMode != crossword::ToolMode::None;
  label_->setVisible(shown);
  if (!shown) {
    return;
  }
  label_->setText(texts::ClockLabel + Format(Elapsed()) + (Paused() ? texts::ClockPaused : ""));
  label_->adjustSize();
  label_->move(label_->x(), (label_->parentWidget()->height() - label_->height()) / 2);
}

bool SolveClock::eventFilter(QObject* watched, QEvent* event) {
  // Compared by address only: `watched` may be half taken down already.
  if (event->type() == QEvent::Resize && watched == strip_.data()) {
    Tick();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace solver
