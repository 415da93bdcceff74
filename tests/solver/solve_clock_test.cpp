#include "solver/solve_clock.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "fake_message_port.h"

namespace solver {
namespace {

using crossword::testing::FakeMessagePort;

// A window is taken down child by child: the strip with the clock's label
// may go first, and the events of that teardown must not reach a label
// that is gone (at every exit of the solver, before).
TEST(SolveClockTest, AClockOutlivesItsStripAndLabelQuietly) {
  FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Solver, port};
  program.CurrentFile = "gioco.tvg";
  program.ToolMode = crossword::ToolMode::Words;
  const auto now = std::chrono::steady_clock::now();
  auto* strip = new QWidget;
  strip->resize(400, 30);
  SolveClock clock(program, *strip, 10, [now] { return now; }, nullptr);
  clock.Tick();
  ASSERT_NE(clock.Label(), nullptr);
  EXPECT_TRUE(clock.Label()->text().startsWith("Tempo"));

  // The label goes before its strip, as a window's children do.
  delete clock.Label();
  QResizeEvent resize(QSize(500, 30), QSize(400, 30));
  QApplication::sendEvent(strip, &resize);
  clock.Tick();
  delete strip;
  clock.Pause();
  clock.Resume();
  EXPECT_EQ(clock.Label(), nullptr);
}

}  // namespace
}  // namespace solver
