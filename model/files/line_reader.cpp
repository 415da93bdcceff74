/*
 * Splits a stream into lines byte by byte through its buffer, recording the end or an error in the
 * stream's own state, which the next call checks first.
 */
#include "model/files/line_reader.h"

namespace crossword {

bool LineReader::Next(std::string& line) {
  line.clear();
  lineEnded_ = false;
  std::streambuf* buffer = in_.rdbuf();
  if (buffer == nullptr || !in_.good()) {
    return false;
  }
  using Traits = std::char_traits<char>;
  bool readAny = false;
  for (;;) {
    Traits::int_type c;
    try {
      c = buffer->sbumpc();
    } catch (...) {
      // Reading the buffer directly bypasses the stream's own exception handling; without badbit,
      // Failed() would not report this.
      in_.setstate(std::ios::badbit);
      return false;
    }
    if (Traits::eq_int_type(c, Traits::eof())) {
      in_.setstate(std::ios::eofbit);
      return readAny;
    }
    readAny = true;
    char ch = Traits::to_char_type(c);
    if (ch == '\n') {
      lineEnded_ = true;
      return true;
    }
    if (ch == '\r') {
      // Only peeks, so that a lone CR leaves the next line's first byte unread.
      if (Traits::eq_int_type(buffer->sgetc(), Traits::to_int_type('\n'))) {
        buffer->sbumpc();
      }
      lineEnded_ = true;
      return true;
    }
    if (line.size() < maxLineBytes_) {
      line.push_back(ch);
    }
  }
}

}  // namespace crossword
