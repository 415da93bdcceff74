/*
 * Feeds single key events to TypeUpperCase and checks both its answer, whether it used the key,
 * and the text left in the box.
 */
#include "platform/upper_case_typing.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct KeyCase {
  QEvent::Type type;
  Qt::Key key;
  QString text;
  bool used;
  QString after;
};

TEST(UpperCaseTypingTest, OnlyASmallLetterPressedGoesInAsItsCapital) {
  const KeyCase cases[] = {
      {QEvent::KeyPress, Qt::Key_A, "a", true, "XA"},
      {QEvent::KeyPress, Qt::Key_Z, "z", true, "XZ"},
      {QEvent::KeyPress, Qt::Key_A, "A", false, "X"},
      {QEvent::KeyPress, Qt::Key_1, "1", false, "X"},
      {QEvent::KeyPress, Qt::Key_Egrave, QString::fromUtf8("è"), false, "X"},
      {QEvent::KeyPress, Qt::Key_Space, " ", false, "X"},
      {QEvent::KeyRelease, Qt::Key_A, "a", false, "X"},
  };
  for (const KeyCase& c : cases) {
    // The event goes to the function and not to the box, so a key it refuses leaves "X"; an
    // accepted "a" lands at cursor 1 and gives "XA".
    QLineEdit box("X");
    box.setCursorPosition(1);
    QKeyEvent event(c.type, c.key, Qt::NoModifier, c.text);
    EXPECT_EQ(TypeUpperCase(box, &event), c.used) << c.text.toStdString();
    EXPECT_EQ(box.text(), c.after) << c.text.toStdString();
  }
}

}  // namespace
}  // namespace platform
