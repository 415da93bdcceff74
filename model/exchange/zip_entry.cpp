/*
 * Pulls one file out of a zip archive held in memory, using zlib to inflate it and to check its
 * CRC. ZipEntry has Directory list the entries, picks one, finds its data through the entry's
 * local header, then copies or inflates it. Sizes, method and CRC come from the central directory,
 * not from the local header. Offsets read from the archive are checked against its length before
 * they are followed, because Le itself checks nothing.
 */
#include "model/exchange/zip_entry.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace crossword {
namespace {

constexpr std::uint32_t LocalSignature = 0x04034b50;
constexpr std::uint32_t CentralSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::size_t EndSize = 22;
constexpr std::size_t CentralSize = 46;
constexpr std::size_t LocalSize = 30;
constexpr int Stored = 0;
constexpr int Deflated = 8;

// Builds a little-endian number from its last byte down: 50 4b 03 04 gives 0x04034b50. The caller
// must make sure that `at + size` stays within `bytes`.
std::uint32_t Le(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

struct Entry {
  std::string name;
  int method = 0;
  std::uint32_t crc = 0;
  std::size_t packed = 0;
  std::size_t size = 0;
  std::size_t localHeader = 0;
};

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The archive's directory, read from its end record.
std::optional<std::vector<Entry>> Directory(std::string_view archive) {
  if (archive.size() < EndSize) {
    return std::nullopt;
  }
  // A comment of up to 0xFFFF bytes may follow the end record, so the search runs backwards from
  // the last place the record fits. With 100 bytes it tries 78 down to 0.
  std::size_t end = archive.size() - EndSize;
  const std::size_t lowest = archive.size() > EndSize + 0xFFFF ? archive.size() - EndSize - 0xFFFF : 0;
  while (Le(archive, end, 4) != EndSignature) {
    if (end == lowest) {
      return std::nullopt;
    }
    --end;
  }
  const std::size_t count = Le(archive, end + 10, 2);
  std::size_t at = Le(archive, end + 16, 4);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    if (at + CentralSize > archive.size() || Le(archive, at, 4) != CentralSignature) {
      return std::nullopt;
    }
    Entry entry;
    entry.method = static_cast<int>(Le(archive, at + 10, 2));
    entry.crc = Le(archive, at + 16, 4);
    entry.packed = Le(archive, at + 20, 4);
    entry.size = Le(archive, at + 24, 4);
    const std::size_t nameLength = Le(archive, at + 28, 2);
    const std::size_t extra = Le(archive, at + 30, 2) + Le(archive, at + 32, 2);
    entry.localHeader = Le(archive, at + 42, 4);
    if (at + CentralSize + nameLength > archive.size()) {
      return std::nullopt;
    }
    entry.name = std::string(archive.substr(at + CentralSize, nameLength));
    // This may step past the end of the archive; the check at the top of the next round catches
    // it.
    at += CentralSize + nameLength + extra;
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::optional<std::string> Inflated(std::string_view packed, std::size_t size) {
  std::string out(size, '\0');
  z_stream stream{};
  // Negative window bits select raw deflate data, without the zlib header and trailer, as zip
  // entries hold it.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    return std::nullopt;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  // One call is enough, as the buffer has the full declared size. Longer data never reaches
  // Z_STREAM_END, and shorter data fails the total_out test.
  const int status = inflate(&stream, Z_FINISH);
  const bool whole = status == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  return whole ? std::optional<std::string>(std::move(out)) : std::nullopt;
}

}  // namespace

bool LooksLikeZip(std::string_view bytes) { return bytes.size() >= 4 && Le(bytes, 0, 4) == LocalSignature; }

std::optional<std::string> ZipEntry(std::string_view archive, std::string_view preferredExtension,
                                    std::size_t limit, ZipFault* fault) {
  ZipFault ignored = ZipFault::Damaged;
  if (fault == nullptr) {
    fault = &ignored;
  }
  *fault = ZipFault::Damaged;
  const auto entries = Directory(archive);
  if (!entries) {
    return std::nullopt;
  }
  const Entry* chosen = nullptr;
  for (const auto& entry : *entries) {
    if (EndsWith(entry.name, "/")) {
      continue;
    }
    // The first file is the fallback, and only the first with the preferred extension replaces it:
    // for ".xd", a.txt, b.xd, c.xd gives b.xd.
    if (chosen == nullptr || (EndsWith(entry.name, preferredExtension) && !EndsWith(chosen->name, preferredExtension))) {
      chosen = &entry;
    }
  }
  if (chosen == nullptr) {
    return std::nullopt;
  }
  if (chosen->size > limit) {
    *fault = ZipFault::TooLarge;
    return std::nullopt;
  }
  const std::size_t at = chosen->localHeader;
  if (at + LocalSize > archive.size() || Le(archive, at, 4) != LocalSignature) {
    return std::nullopt;
  }
  // The local header has its own name and extra lengths, which can differ from the directory's.
  const std::size_t data = at + LocalSize + Le(archive, at + 26, 2) + Le(archive, at + 28, 2);
  // Testing `data` first keeps the subtraction from wrapping around.
  if (data > archive.size() || chosen->packed > archive.size() - data) {
    return std::nullopt;
  }
  const std::string_view packed = archive.substr(data, chosen->packed);
  std::optional<std::string> content;
  if (chosen->method == Stored && chosen->packed == chosen->size) {
    content = std::string(packed);
  } else if (chosen->method == Deflated) {
    content = Inflated(packed, chosen->size);
  }
  // An unsupported method leaves `content` empty and ends here too.
  if (!content ||
      crc32(0L, reinterpret_cast<const Bytef*>(content->data()), static_cast<uInt>(content->size())) != chosen->crc) {
    return std::nullopt;
  }
  return content;
}

}  // namespace crossword
