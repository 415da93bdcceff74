#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace crossword {

// What a program last knew of a file it read or wrote: enough to tell,
// before writing over it, whether someone else changed it meanwhile.
struct DiskStamp {
  std::filesystem::path file;  // absolute and lexically normal
  std::uintmax_t size = 0;
  std::uint64_t contentHash = 0;

  bool operator==(const DiskStamp&) const = default;
};

// The stamp of `file` as it is now; nothing when it is not a readable
// regular file.
std::optional<DiskStamp> StampOf(const std::filesystem::path& file);

// The form of a path that stamps compare: absolute, lexically normal.
std::filesystem::path StampPath(const std::filesystem::path& file);

// True when `known` describes `file` and the file on disk now holds other
// bytes. A file that is gone, or one that was never stamped, has not changed.
bool ChangedOnDisk(const std::optional<DiskStamp>& known, const std::filesystem::path& file);

}  // namespace crossword
