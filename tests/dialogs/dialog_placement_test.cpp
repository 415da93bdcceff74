/*
 * Checks that CentreOnScreen puts a window in the middle of the primary screen's available area,
 * with one pixel of slack because integer centres round.
 */
#include "dialogs/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace dialogs {
namespace {

TEST(DialogPlacementTest, ADialogIsCentredOnTheScreen) {
  QWidget window;
  window.resize(200, 100);
  CentreOnScreen(window);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(std::abs(window.geometry().center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(window.geometry().center().y() - area.center().y()), 1);
}

}  // namespace
}  // namespace dialogs
