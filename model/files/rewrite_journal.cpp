/*
 * Builds and parses the text of a rewrite journal: signature, length of the file name, name, size
 * and hash of the new content, then the old content as the rest.
 */
#include "model/files/rewrite_journal.h"

#include <cerrno>
#include <cstdlib>

namespace crossword {
namespace {

constexpr std::string_view JournalSignature = "cruciverba riscrittura 1\n";

}  // namespace

std::uint64_t JournalHash(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char ch : bytes) {
    // The cast keeps bytes above 0x7F from being sign-extended where char is signed, so the hash
    // is the same on each platform; the product wraps modulo 2^64.
    hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  }
  return hash;
}

std::string RewriteJournalHeader(const std::filesystem::path& file, std::uintmax_t newSize, std::uint64_t newHash) {
  const std::string name = file.string();
  std::string header(JournalSignature);
  // The length comes first so that a name holding a line end is still read whole: "/a/b" is stored
  // as "4\n/a/b\n".
  header += std::to_string(name.size()) + "\n" + name + "\n";
  header += std::to_string(newSize) + " " + std::to_string(newHash) + "\n";
  return header;
}

std::optional<RewriteJournalContent> ParseRewriteJournal(std::string_view text) {
  if (!text.starts_with(JournalSignature)) {
    return std::nullopt;
  }
  text.remove_prefix(JournalSignature.size());
  // Takes the number before `end` off the front of `text`, so the calls must follow the order of
  // the fields. Twenty digits are enough for any 64-bit value; strtoull would accept "-1" and wrap
  // it, hence the search for a minus.
  const auto number = [&text](char end, unsigned long long& value) {
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos || at == 0 || at > 20) {
      return false;
    }
    const std::string digits(text.substr(0, at));
    char* stop = nullptr;
    errno = 0;
    value = std::strtoull(digits.c_str(), &stop, 10);
    text.remove_prefix(at + 1);
    return errno == 0 && stop == digits.c_str() + digits.size() && digits.find('-') == std::string::npos;
  };
  RewriteJournalContent journal;
  unsigned long long length = 0;
  if (!number('\n', length) || length == 0 || length + 1 > text.size() || text[length] != '\n') {
    return std::nullopt;
  }
  journal.file = std::string(text.substr(0, length));
  text.remove_prefix(length + 1);
  unsigned long long size = 0;
  unsigned long long hash = 0;
  if (!number(' ', size) || !number('\n', hash)) {
    return std::nullopt;
  }
  journal.newSize = size;
  journal.newHash = hash;
  // The remainder is taken unparsed, so the old content may be empty or hold any bytes.
  journal.old = std::string(text);
  return journal;
}

}  // namespace crossword
