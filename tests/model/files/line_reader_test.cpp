/*
 * Checks that LineReader hands out the lines of a stream one by one, without their ends, whichever
 * common line end is used, and cuts lines longer than its limit.
 */
#include "model/files/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace crossword {
namespace {

std::vector<std::string> ReadAll(const std::string& text, std::size_t maxLineBytes = 64) {
  std::istringstream in(text);
  LineReader reader(in, maxLineBytes);
  std::vector<std::string> lines;
  for (std::string line; reader.Next(line);) {
    lines.push_back(line);
  }
  return lines;
}

// A final line end does not open a further empty line, while text after the last end still counts
// as a line.
TEST(LineReaderTest, EveryCommonLineEndEndsOneLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR", "a\rb\r", {"a", "b"}},
      {"no final end", "a\r\nb", {"a", "b"}},
      {"empty lines", "\r\n\r\nx", {"", "", "x"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"empty input", "", {}},
      {"NUL bytes kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAll(c.text), c.lines) << c.name;
  }
}

// With a limit of 8 the first 8 of the 1000 bytes are kept; the other 992 are dropped, not
// returned as more lines.
TEST(LineReaderTest, AnOverlongLineIsCutAndTheNextLineStillFollows) {
  EXPECT_EQ(ReadAll(std::string(1000, 'x') + "\r\nok", 8), (std::vector<std::string>{"xxxxxxxx", "ok"}));
}

}  // namespace
}  // namespace crossword
