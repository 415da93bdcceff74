#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace crossword {

// Splits a byte stream at LF, reading it in large chunks: the word lists run
// to hundreds of megabytes.
class ChunkedLineReader {
 public:
  explicit ChunkedLineReader(std::FILE* in, std::size_t chunkBytes = std::size_t{1} << 20);

  // The next line without its LF, valid until the next call; false at the end
  // of the input or on a read error.
  bool Next(std::string_view& line);

  bool Failed() const { return failed_; }

 private:
  void Fill();

  std::FILE* in_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
};

}  // namespace crossword
