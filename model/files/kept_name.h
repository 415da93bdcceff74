#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/files/disk_stamp.h"

namespace crossword {

// What the ".nome" file beside a crossword kept for recovery records: the
// crossword's file name and what the program knew of that file.
struct KeptName {
  std::string file;  // "" when the crossword had no name
  std::optional<DiskStamp> stamp;

  bool operator==(const KeptName&) const = default;
};

// "<file name>\n<stamped path>\n<size>\n<hash>\n", the last three empty
// without a stamp. Names hold no line end (a host file name may, but then
// it is no name the dialogs could have given).
std::string KeptNameText(const KeptName& kept);

// Reads what KeptNameText wrote. A stamp whose path is not absolute or whose
// numbers are not whole decimal numbers is no stamp; whatever the text, the
// result is a KeptName (a missing or damaged file leaves the crossword
// nameless, not lost).
KeptName ReadKeptName(std::string_view text);

}  // namespace crossword
