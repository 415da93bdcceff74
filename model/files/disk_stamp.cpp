/*
 * Fingerprints a file by its normalized path, byte count and content hash, so that a caller can
 * later tell whether the bytes on disk are still those it last saw.
 */
#include "model/files/disk_stamp.h"

#include <fstream>
#include <system_error>

namespace crossword {
namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits: layout files are a few kilobytes, and the hash only has
// to notice a change, not resist one made on purpose.
std::optional<std::uint64_t> HashOfContent(const fs::path& file, std::uintmax_t& size) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::uint64_t hash = 14695981039346656037ull;
  size = 0;
  char buffer[8192];
  // The last, short read fails but still delivers bytes, hence the gcount() test: 10000 bytes take
  // one round of 8192 and one of 1808.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      // Without the cast, a byte above 0x7F could be sign-extended and disturb the upper bits of
      // the hash.
      hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
    }
    size += static_cast<std::uintmax_t>(in.gcount());
  }
  if (in.bad()) {
    return std::nullopt;
  }
  return hash;
}

}  // namespace

fs::path StampPath(const fs::path& file) {
  std::error_code error;
  fs::path absolute = fs::absolute(file, error);
  // Purely textual: "a/../b" becomes "b", but symbolic links are not resolved.
  return (error ? file : absolute).lexically_normal();
}

std::optional<DiskStamp> StampOf(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    return std::nullopt;
  }
  DiskStamp stamp;
  stamp.file = StampPath(file);
  const auto hash = HashOfContent(file, stamp.size);
  if (!hash) {
    return std::nullopt;
  }
  stamp.contentHash = *hash;
  return stamp;
}

bool ChangedOnDisk(const std::optional<DiskStamp>& known, const fs::path& file) {
  if (!known || known->file != StampPath(file)) {
    return false;
  }
  const auto now = StampOf(file);
  return now && *now != *known;
}

}  // namespace crossword
