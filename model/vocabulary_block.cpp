/*
 * Maps one length's words read-only, after checking the directory's start and count against the
 * file's real size. Each failure on the way leaves the members at their defaults, so a caller sees
 * Count() as 0 and a null Data().
 */
#include "vocabulary_block.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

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
    // Only whole words count: 23 bytes left with n = 5 make 4 words.
    const long long available = (info.st_size - start) / n;
    const int count = static_cast<int>(std::min<long long>(program.VocabCount[n], available));
    // mmap accepts only offsets on a page boundary. With 4096-byte pages, a start of 5000 maps
    // from 4096 and the words begin 904 bytes in.
    const off_t pageStart = start - start % ::sysconf(_SC_PAGESIZE);
    const std::size_t bytes =
        static_cast<std::size_t>(start - pageStart) + static_cast<std::size_t>(count) * n;
    void* mapping = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, pageStart);
    if (mapping != MAP_FAILED) {
      mapping_ = mapping;
      mappedBytes_ = bytes;
      words_ = static_cast<const char*>(mapping) + (start - pageStart);
      count_ = count;
    }
  }
  ::close(fd);
}

VocabBlock::~VocabBlock() {
  if (mapping_ != nullptr) {
    ::munmap(mapping_, mappedBytes_);
  }
}

}  // namespace crossword
