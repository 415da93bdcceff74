/*
 * Checks that the arguments after the program name are joined by single spaces into one file name,
 * made absolute against the current folder.
 */
#include "platform/program_start.h"

#include <QDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CommandLineFileTest, IsOneAbsoluteNameMadeOfEveryArgument) {
  const QString here = QDir::currentPath();
  // A name that is already absolute stays as given, spaces included.
  struct Case {
    QStringList arguments;
    QString expected;
  } cases[] = {
      {{"quadrivo"}, ""},
      {{"quadrivo", "/giochi/prova.tvg"}, "/giochi/prova.tvg"},
      {{"quadrivo", "prova.tvg"}, here + "/prova.tvg"},
      {{"quadrivo", "il", "mio", "schema.tvg"}, here + "/il mio schema.tvg"},
      {{"quadrivo", "/giochi/con spazi/a.tvg"}, "/giochi/con spazi/a.tvg"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLineFile(c.arguments), c.expected) << c.arguments.join('|').toStdString();
  }
}

}  // namespace
}  // namespace platform
