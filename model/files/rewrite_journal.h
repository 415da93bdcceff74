#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crossword {

// The journal of one rewrite in place (see WriteFileAtomically): a
// signature line, the length of the file's name and the name, the size and
// hash of the content that replaces the file, then the file's old content.
// It is read back at the next start from the recovery folder, where
// anything may have happened to it.
struct RewriteJournalContent {
  std::filesystem::path file;  // never empty
  std::uintmax_t newSize = 0;
  std::uint64_t newHash = 0;
  std::string old;

  bool operator==(const RewriteJournalContent&) const = default;
};

// The hash the journal keeps of the new content (64-bit FNV-1a).
std::uint64_t JournalHash(std::string_view bytes);

// Everything of the journal of `file` that comes before the old content,
// for a new content of `newSize` bytes and JournalHash `newHash`.
std::string RewriteJournalHeader(const std::filesystem::path& file, std::uintmax_t newSize, std::uint64_t newHash);

// What a journal says; nothing when `text` is not one of ours, whole.
std::optional<RewriteJournalContent> ParseRewriteJournal(std::string_view text);

}  // namespace crossword
