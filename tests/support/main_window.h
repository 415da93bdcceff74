#pragma once

#include <QApplication>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "frame/main_frame.h"
#include "platform/persistent_canvas.h"

namespace crossword::testing {

// Either program's main window started as main() starts it: the data
// files in `programDirectory`, `commandLine` as its argument (none when
// empty); `extra` goes to the window's constructor after the options.
template <class Window, class... Extra>
std::unique_ptr<Window> StartWindow(Program& program, const std::filesystem::path& programDirectory,
                                    const std::filesystem::path& commandLine = {}, Extra&&... extra) {
  auto window = std::make_unique<Window>(program,
                                         platform::StartOptions{QString::fromStdString(programDirectory.string()),
                                                                QString::fromStdString(commandLine.string())},
                                         std::forward<Extra>(extra)...);
  window->StartUp();
  return window;
}

// Shows the window with a client area of 1008 x 677 pixels, the size the
// drawing examples were measured at.
inline void ShowAtExampleSize(frame::MainFrame& window) {
  window.show();
  for (int i = 0; i < 3; ++i) {
    window.resize(window.size() + QSize(1008, 677) - window.Canvas()->size());
    QApplication::processEvents();
  }
  EXPECT_EQ(window.Canvas()->size(), QSize(1008, 677));
}

}  // namespace crossword::testing
