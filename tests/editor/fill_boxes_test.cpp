#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/complete_fill_choice.h"
#include "editor/complete_fill_window.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "platform/persistent_canvas.h"

namespace editor {
namespace {

// The complete fill's question and its progress box keep the size of their
// contents: a window manager then draws no resize handle, a line along
// their bottom edge that belongs to no control.
TEST(FillBoxesTest, TheQuestionAndTheProgressBoxCannotBeResized) {
  crossword::testing::FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Editor, port};
  crossword::testing::PutGrid(program, {"....", "....", "...."});
  platform::PersistentCanvas canvas(Qt::white, nullptr);
  CompleteFillChoice question(nullptr);
  CompleteFillWindow progress(program, canvas, CompleteFillSettings{}, nullptr);
  for (QWidget* box : {static_cast<QWidget*>(&question), static_cast<QWidget*>(&progress)}) {
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << box->objectName().toStdString();
    EXPECT_EQ(box->size(), box->minimumSize()) << box->objectName().toStdString();
    box->hide();
  }
}

}  // namespace
}  // namespace editor
