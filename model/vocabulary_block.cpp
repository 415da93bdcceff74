#include "vocabulary_block.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace crossword {

VocabBlock::VocabBlock(const Program& program, int n) : length_(n) {
  if (n < MinWordLength || n > MaxWordLength || program.VocabCount[n] <= 0) {
    return;
  }
  const int fd = ::open(program.VocabFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  struct stat info {};
  const off_t start = static_cast<off_t>(program.VocabStart[n]) - 1;
  if (::fstat(fd, &info) == 0 && start >= 0 && start < info.st_size) {
    const auto available = static_cast<long long>((info.st_size - start) / n);
    const int wanted = static_cast<int>(std::min<long long>(program.VocabCount[n], available));
    const std::size_t size = static_cast<std::size_t>(wanted) * n;
    bytes_.reset(new char[size]);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t got = ::pread(fd, bytes_.get() + done, size - done, start + static_cast<off_t>(done));
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got <= 0) {
        break;
      }
      done += static_cast<std::size_t>(got);
    }
    count_ = static_cast<int>(done / n);
  }
  ::close(fd);
}

}  // namespace crossword
