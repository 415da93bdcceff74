/*
 * Get checks the length, then runs Load under the slot's once_flag, so the first caller reads the
 * block while others wait for it. Load takes raw bytes from ReadAt, cuts them to whole words of
 * A-Z, and only then derives the order flag and the H/Q list from what is left. Nothing changes a
 * slot afterwards, so Get can hand out a reference without a lock.
 */
#include "model/vocabulary/vocabulary_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace crossword {
namespace {

// Bytes read from `offset`, as many as the file still has up to `size`.
std::string ReadAt(const std::filesystem::path& file, long long offset, std::size_t size) {
  std::string bytes;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return bytes;
  }
  bytes.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    // End of file and a read error both stop the loop; the bytes read so far are kept, and the
    // final resize drops the rest.
    if (got <= 0) {
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

bool TierIsSorted(std::string_view bytes, int n, int from, int to) {
  for (int i = from + 1; i < to; ++i) {
    const auto at = static_cast<std::size_t>(i) * n;
    // Compares each word with the one before it; equal neighbours still count as sorted.
    if (std::memcmp(bytes.data() + at - n, bytes.data() + at, static_cast<std::size_t>(n)) > 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

VocabStore::VocabStore(std::filesystem::path file, const std::array<int, MaxWordLength + 1>& starts,
                       const std::array<int, MaxWordLength + 1>& counts, const TierEndTable& tierEnds)
    : file_(std::move(file)), starts_(starts), counts_(counts), tierEnds_(tierEnds) {}

const VocabStore::Block& VocabStore::Get(int n) const {
  static const Block none;
  if (n < MinWordLength || n > MaxWordLength) {
    return none;
  }
  Slot& slot = slots_[n];
  // A load that finds nothing also uses up the flag, so that length stays empty without another
  // try.
  std::call_once(slot.loaded, [&] { Load(n, slot); });
  return slot.block;
}

void VocabStore::Load(int n, Slot& slot) const {
  if (counts_[n] <= 0 || starts_[n] < 1) {
    return;
  }
  // The starts are 1-based: a start of 1 means offset 0.
  slot.bytes = ReadAt(file_, starts_[n] - 1LL, static_cast<std::size_t>(counts_[n]) * n);
  const char* const begin = slot.bytes.data();
  const char* const stray =
      std::find_if(begin, begin + slot.bytes.size(), [](char ch) { return ch < 'A' || ch > 'Z'; });
  // The division drops a word cut by the stray byte: with n = 5 and a stray at byte 12, count is 2
  // and 10 bytes stay.
  const int count = static_cast<int>((stray - begin) / n);
  slot.bytes.resize(static_cast<std::size_t>(count) * n);
  // This is a view into slot.bytes, so it is taken after the last resize.
  slot.block.bytes = slot.bytes;
  slot.block.count = count;
  bool sorted = true;
  int from = 0;
  for (int t = 0; t < VocabTierCount && sorted; ++t) {
    // Ends are clamped because the cut may have shortened the block: ends 40 and 90 with count 60
    // give the tiers 0-40 and 40-60.
    const int to = std::min(tierEnds_[n][t], count);
    sorted = from <= to && TierIsSorted(slot.bytes, n, from, to);
    from = std::max(from, to);
  }
  slot.block.tiersSorted = sorted;
  for (char letter : {'H', 'Q'}) {
    const char* const end = begin + slot.bytes.size();
    for (const char* at = begin; at < end; ++at) {
      at = static_cast<const char*>(std::memchr(at, letter, static_cast<std::size_t>(end - at)));
      if (at == nullptr) {
        break;
      }
      slot.block.withHOrQ.push_back(static_cast<int>((at - begin) / n) + 1);
    }
  }
  // The list holds all H hits, then all Q hits, and repeats a word with several of them. Sorting
  // brings the repeats together for unique.
  std::sort(slot.block.withHOrQ.begin(), slot.block.withHOrQ.end());
  slot.block.withHOrQ.erase(std::unique(slot.block.withHOrQ.begin(), slot.block.withHOrQ.end()),
                            slot.block.withHOrQ.end());
}

}  // namespace crossword
