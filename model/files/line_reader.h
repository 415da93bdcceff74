#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace crossword {

// Reads text lines ended by CR LF, a lone LF or a lone CR; the last line
// needs no ending. Lines longer than `maxLineBytes` keep their first
// `maxLineBytes` bytes, the rest of the line is skipped, so junk input
// cannot exhaust memory.
class LineReader {
 public:
  static constexpr std::size_t DefaultMaxLineBytes = 64 * 1024;

  explicit LineReader(std::istream& in, std::size_t maxLineBytes = DefaultMaxLineBytes)
      : in_(in), maxLineBytes_(maxLineBytes) {}

  // False at the end of the input or on a read error (see Failed).
  bool Next(std::string& line);
  // True when the stream reported an error other than its end.
  bool Failed() const { return in_.bad(); }
  // Whether the line last read had a line end after it (false for a last
  // line that runs up to the end of the input).
  bool LineEnded() const { return lineEnded_; }

 private:
  std::istream& in_;
  std::size_t maxLineBytes_;
  bool lineEnded_ = false;
};

}  // namespace crossword
