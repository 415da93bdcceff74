/*
 * Collects the definitions found in layout files and answers which ones a word has had. `files_`
 * is the stored truth, one entry per file, and `byWord_` is derived from it, so every change to
 * `files_` must be followed by RebuildLookup. Construction fills both from the index file. Update
 * then scans the folders, carries over the entries of unchanged files, reads the others through
 * ReadLayoutDefinitions, and rewrites the index only if something changed. Lookup uses `byWord_`
 * alone and touches no file.
 */
#include "archive.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <fstream>
#include <system_error>

#include "archive_texts.h"
#include "model/base/windows1252.h"
#include "model/files/atomic_file.h"
#include "model/files/layout_file.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"

namespace crossword::definitions {
namespace {

namespace fs = std::filesystem;
namespace texts = archive_texts;

// LoadIndex ignores a file that does not start with this line. A change to the line format
// therefore needs a new header, so that older indexes are dropped and the layout files read again.
constexpr const char* IndexHeader = "ARCHIVIO-DEFINIZIONI 1";

// The reader's messages are no business of the archive: a file it would
// complain about is simply left out.
class SilentPort : public MessagePort {
 public:
  // EndProgram may not return, so it throws this; ReadLayoutDefinitions catches it and reports the
  // file as refused.
  struct Ended {};
  MessageAnswer Show(const MessageBox&) override {
    // Any box counts, whatever its icon or buttons: the file is then refused even if the load
    // itself returns true.
    complained = true;
    return MessageAnswer::Cancel;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  [[noreturn]] void EndProgram() override { throw Ended{}; }
  bool complained = false;
};

bool IsLayoutFile(const fs::path& path) {
  std::string extension = path.extension().string();
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // bytes above 0x7F can be as plain char.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return extension == ".tvg";
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The count's unit and starting point depend on the platform's file clock, so it serves only to be
// compared for equality with a stored count.
std::int64_t ModifiedTime(const fs::path& path, std::error_code& error) {
  return static_cast<std::int64_t>(fs::last_write_time(path, error).time_since_epoch().count());
}

// Lets Update tell a file that cannot be opened from one that opens but is damaged, as the two get
// different notes.
bool CanOpen(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

}  // namespace

bool ReadLayoutDefinitions(const fs::path& path, std::vector<std::pair<std::string, std::string>>& definitions) {
  SilentPort port;
  auto program = std::make_unique<Program>(ProgramKind::Editor, port);
  try {
    // Nothing is added to `definitions` until the load has succeeded, so a refused file leaves the
    // caller's list as it was.
    if (!LoadCrossword(*program, path) || port.complained) {
      return false;
    }
  } catch (const SilentPort::Ended&) {
    return false;
  }
  RebuildDerivedArrays(*program);
  // Column by column, top to bottom, with Across before Down in each cell: this sets the order of
  // the pairs.
  for (int c = 1; c <= program->GridCols; ++c) {
    for (int r = 1; r <= program->GridRows; ++r) {
      for (int d : {Across, Down}) {
        const bool starts = d == Across ? StartsAcross(program->CellKinds(c, r)) : StartsDown(program->CellKinds(c, r));
        if (!starts) {
          continue;
        }
        const std::string& word = program->SlotWords(c, r, d);
        std::string definition = Trimmed(Utf8FromWindows1252(program->Definitions(c, r, d)));
        // A dot marks a cell not yet filled in, so the word is incomplete and its definition is
        // not archived.
        if (definition.empty() || word.find('.') != std::string::npos) {
          continue;
        }
        definitions.emplace_back(word, std::move(definition));
      }
    }
  }
  return true;
}

DefinitionArchive::DefinitionArchive(fs::path indexFile) : indexFile_(std::move(indexFile)) {
  LoadIndex();
  RebuildLookup();
}

namespace {

// "first rest" of a line: the text before the first blank and after it.
bool SplitOnce(std::string_view text, std::string_view& first, std::string_view& rest) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos || blank == 0 || blank + 1 >= text.size()) {
    return false;
  }
  first = text.substr(0, blank);
  rest = text.substr(blank + 1);
  return true;
}

// The whole text must be the number: "12x" fails, and so does a value too large for the type.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// An F line opens a file's entry and the D lines after it add its definitions. One bad line
// discards everything read so far, since a partial entry would pass for an unchanged file and
// never be read again.
void DefinitionArchive::LoadIndex() {
  std::ifstream in(indexFile_, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string header = std::string(IndexHeader) + "\n";
  if (!in.good() && !in.eof()) {
    return;
  }
  if (text.compare(0, header.size(), header) != 0) {
    return;
  }
  // Points into the map; it stays valid while more files are added, because std::map does not move
  // its elements.
  FileEntry* current = nullptr;
  std::size_t at = header.size();
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a newline is still read.
    if (end == std::string::npos) {
      end = text.size();
    }
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    std::string_view first;
    std::string_view rest;
    if (line.size() < 3 || line[1] != ' ' || !SplitOnce(line.substr(2), first, rest)) {
      files_.clear();
      return;
    }
    if (line[0] == 'F') {
      FileEntry entry;
      std::string_view modified;
      std::string_view path;
      // Splits "size modified path" in two steps, so that blanks in the path survive: only the
      // first two blanks separate fields.
      if (!ParseNumber(first, entry.size) || !SplitOnce(rest, modified, path) ||
          !ParseNumber(modified, entry.modified)) {
        files_.clear();
        return;
      }
      current = &(files_[std::string(path)] = std::move(entry));
    } else if (line[0] == 'D' && current != nullptr) {
      current->definitions.emplace_back(std::string(first), std::string(rest));
    } else {
      files_.clear();
      return;
    }
  }
}

bool DefinitionArchive::SaveIndex() const {
  std::string text = std::string(IndexHeader) + "\n";
  for (const auto& [path, entry] : files_) {
    text += "F " + std::to_string(entry.size) + " " + std::to_string(entry.modified) + " " + path + "\n";
    for (const auto& [word, definition] : entry.definitions) {
      // The word must hold no blank and the definition must not be empty, or SplitOnce would cut
      // the line wrongly or reject the index. ReadLayoutDefinitions already leaves out empty
      // definitions.
      text += "D " + word + " " + definition + "\n";
    }
  }
  // A failure here needs no handling: without the folder the write below fails and reports it.
  std::error_code ignored;
  fs::create_directories(indexFile_.parent_path(), ignored);
  return WriteFileAtomically(indexFile_, text);
}

ArchiveUpdate DefinitionArchive::Update(const std::vector<fs::path>& folders) {
  ArchiveUpdate update;
  // Built from nothing, so files that are gone, or are now skipped, drop out without a separate
  // step.
  std::map<std::string, FileEntry> current;
  for (const fs::path& folder : folders) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
      update.notes.push_back(texts::MissingFolder + folder.string());
      continue;
    }
    for (const fs::directory_entry& entry : entries) {
      const fs::path& path = entry.path();
      if (!IsLayoutFile(path) || !entry.is_regular_file(error)) {
        continue;
      }
      const std::string name = path.lexically_normal().string();
      // A folder listed twice would otherwise count its definitions double.
      if (current.count(name) != 0) {
        continue;
      }
      FileEntry file;
      file.size = entry.file_size(error);
      // A successful time query would clear `error` and hide a failed size query, hence the test
      // before it.
      file.modified = error ? 0 : ModifiedTime(path, error);
      if (error || !CanOpen(path)) {
        update.notes.push_back(texts::UnreadableFile + name);
        ++update.filesSkipped;
        continue;
      }
      if (file.size > MaxFileSize) {
        update.notes.push_back(texts::HugeFile + name);
        ++update.filesSkipped;
        continue;
      }
      const auto known = files_.find(name);
      if (known != files_.end() && known->second.size == file.size && known->second.modified == file.modified) {
        // Moving empties the old entry's definitions but leaves its key, so the size of `files_`
        // still counts it below.
        current[name] = std::move(known->second);
        ++update.filesKept;
        continue;
      }
      if (!ReadLayoutDefinitions(path, file.definitions)) {
        update.notes.push_back(texts::DamagedFile + name);
        ++update.filesSkipped;
        continue;
      }
      current[name] = std::move(file);
      ++update.filesRead;
    }
  }
  // If nothing was read, every entry in `current` came from `files_`, so equal sizes mean the same
  // files and both the lookup and the stored index still hold.
  const bool changed = update.filesRead > 0 || current.size() != files_.size();
  files_ = std::move(current);
  if (changed) {
    RebuildLookup();
  }
  // A failed write only adds a note; the updated archive stays usable in memory.
  if (changed && !SaveIndex()) {
    update.notes.push_back(texts::IndexNotWritten + indexFile_.string());
  }
  return update;
}

void DefinitionArchive::RebuildLookup() {
  std::unordered_map<std::string, std::map<std::string, int>> counts;
  for (const auto& [path, entry] : files_) {
    for (const auto& [word, definition] : entry.definitions) {
      ++counts[word][definition];
    }
  }
  byWord_.clear();
  for (auto& [word, uses] : counts) {
    std::vector<ArchivedDefinition>& list = byWord_[word];
    for (const auto& [text, n] : uses) {
      list.push_back({text, n});
    }
    // The inner map delivers the texts in byte order and the stable sort keeps that order among
    // equal counts: a used once, b and c twice, come out as b, c, a.
    std::stable_sort(list.begin(), list.end(),
                     [](const ArchivedDefinition& a, const ArchivedDefinition& b) { return a.uses > b.uses; });
  }
}

// The word is matched exactly, with no change of case. The list belongs to the archive: a
// reference to it must not be kept across an Update, which may rebuild the lookup.
const std::vector<ArchivedDefinition>& DefinitionArchive::Lookup(std::string_view word) const {
  // Static, so that the reference returned for an unknown word stays valid after the call.
  static const std::vector<ArchivedDefinition> none;
  const auto found = byWord_.find(std::string(word));
  return found == byWord_.end() ? none : found->second;
}

}  // namespace crossword::definitions
