#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace crossword::definitions {

// A definition the setter wrote, with how many times over the archive.
struct ArchivedDefinition {
  std::string text;  // UTF-8
  int uses = 0;
};

// What an update did; `notes` tells of every folder or file left out.
struct ArchiveUpdate {
  int filesRead = 0;      // read anew because new or changed
  int filesKept = 0;      // unchanged since the stored index
  int filesSkipped = 0;   // damaged, too large or unreadable
  std::vector<std::string> notes;  // UTF-8, one sentence each
};

// The setter's own archive: word -> the definitions given to it in the
// layout files (*.tvg, any case) directly inside a list of folders. The
// index is kept in one file (under the user's data folder; the caller
// gives the path) so that an update reads again only the files whose size
// or modification time changed, and drops the files that went away.
// Damaged, unreadable and over-large files are left out with a note.
class DefinitionArchive {
 public:
  // Files larger than this are no layout file (a full 25 x 15 grid with 60
  // characters for every definition stays under 64 KiB).
  static constexpr std::uintmax_t MaxFileSize = 1 << 20;

  // Starts from the index stored at `indexFile`; a missing or damaged index
  // starts empty (the next update reads every file).
  explicit DefinitionArchive(std::filesystem::path indexFile);

  // Brings the index up to date with `folders` and writes it back; a
  // folder that is missing is noted and its files dropped.
  ArchiveUpdate Update(const std::vector<std::filesystem::path>& folders);

  // The definitions of a grid word (upper case), most used first, then
  // alphabetical; empty when none.
  const std::vector<ArchivedDefinition>& Lookup(std::string_view word) const;
  std::size_t FileCount() const { return files_.size(); }
  std::size_t WordCount() const { return byWord_.size(); }

 private:
  struct FileEntry {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    // (word, definition) for every defined, complete word of the file.
    std::vector<std::pair<std::string, std::string>> definitions;
  };

  void LoadIndex();
  bool SaveIndex() const;
  void RebuildLookup();

  std::filesystem::path indexFile_;
  std::map<std::string, FileEntry> files_;
  std::unordered_map<std::string, std::vector<ArchivedDefinition>> byWord_;
};

// The (word, definition) pairs of one layout file's text, definitions in
// UTF-8, in the file's record order; false when the text is no whole
// layout file (the pairs read before the damage are dropped too).
bool ReadLayoutDefinitions(const std::filesystem::path& path,
                           std::vector<std::pair<std::string, std::string>>& definitions);

}  // namespace crossword::definitions
