#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace crossword {

// True when `bytes` start like a zip archive.
bool LooksLikeZip(std::string_view bytes);

// Why ZipEntry gave nothing.
enum class ZipFault { Damaged, TooLarge };

// The content of the first file in the zip archive `archive` (stored or
// deflated, its CRC checked), preferring one whose name ends in
// `preferredExtension`; nothing when the archive is damaged, uses another
// method (ZipFault::Damaged) or the file says it is larger than `limit` once
// inflated (ZipFault::TooLarge, found before inflating anything). The fault
// goes to `fault` when given.
std::optional<std::string> ZipEntry(std::string_view archive, std::string_view preferredExtension,
                                    std::size_t limit, ZipFault* fault = nullptr);

}  // namespace crossword
