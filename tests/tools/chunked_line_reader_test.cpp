/*
 * Writes a text to a temporary file, reads it back through a ChunkedLineReader and compares the
 * lines that come out. The cases run with chunks of 1 to 8 bytes, so line ends fall both inside
 * chunks and on their borders.
 */
#include "tools/chunked_line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace crossword {
namespace {

std::vector<std::string> ReadAll(const std::string& text, std::size_t chunkBytes) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  // Writing leaves the position at the end of the file; without the rewind the reader would find
  // nothing to read.
  std::rewind(file);
  ChunkedLineReader reader(file, chunkBytes);
  std::vector<std::string> lines;
  for (std::string_view line; reader.Next(line);) {
    lines.emplace_back(line);
  }
  EXPECT_FALSE(reader.Failed());
  std::fclose(file);
  return lines;
}

TEST(ChunkedLineReaderTest, LinesComeOutWholeWhateverTheChunkSize) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF ends", "a\nbb\nccc\n", {"a", "bb", "ccc"}},
      {"no final LF", "a\nlast", {"a", "last"}},
      {"CR kept for the normaliser", "a\r\nb\r\n", {"a\r", "b\r"}},
      {"empty lines", "\n\nx\n", {"", "", "x"}},
      {"empty input", "", {}},
      {"line longer than a chunk", std::string(20, 'x') + "\ny", {std::string(20, 'x'), "y"}},
  };
  for (const auto& c : cases) {
    // Even at 8 bytes the line of 20 letters spans three chunks.
    for (std::size_t chunk = 1; chunk <= 8; ++chunk) {
      EXPECT_EQ(ReadAll(c.text, chunk), c.lines) << c.name << ", chunk " << chunk;
    }
  }
}

}  // namespace
}  // namespace crossword
