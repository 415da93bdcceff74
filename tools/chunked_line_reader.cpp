/*
 * Hands out lines as views straight into one buffer, whose unread bytes run from begin_ up to
 * end_; Next calls Fill when they hold no LF, and Fill moves them to the front before it reads
 * more.
 */
#include "chunked_line_reader.h"

#include <algorithm>
#include <cstring>

namespace crossword {

ChunkedLineReader::ChunkedLineReader(std::FILE* in, std::size_t chunkBytes)
    : in_(in), buffer_(std::max<std::size_t>(chunkBytes, 1)) {}

bool ChunkedLineReader::Next(std::string_view& line) {
  for (;;) {
    const char* start = buffer_.data() + begin_;
    if (const void* lf = std::memchr(start, '\n', end_ - begin_)) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
      line = std::string_view(start, length);
      begin_ += length + 1;
      return true;
    }
    if (atEnd_) {
      if (begin_ == end_) {
        return false;
      }
      // The last line may lack an LF; emptying the range makes the next call return false.
      line = std::string_view(start, end_ - begin_);
      begin_ = end_;
      return true;
    }
    Fill();
  }
}

void ChunkedLineReader::Fill() {
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (end_ == buffer_.size()) {
    // A line longer than the buffer: make room rather than cut it.
    buffer_.resize(buffer_.size() * 2);
  }
  // A buffer still full here would ask for zero bytes, which would pass for the end of the input.
  const std::size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, in_);
  end_ += read;
  if (read == 0) {
    atEnd_ = true;
    failed_ = std::ferror(in_) != 0;
  }
}

}  // namespace crossword
