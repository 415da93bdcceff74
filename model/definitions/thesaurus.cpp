/*
 * Reads a thesaurus from an index and a data text, and answers lookups by grid spelling in both
 * directions. The data text stays in memory whole; the index becomes a map from grid spelling to
 * byte offsets, and EntryAt parses an entry from its offset each time it is asked for. Once the
 * offsets are known, FromText walks every entry to build the reverse map from synonym to
 * headwords. Keys passed to Lookup and ListedUnder are compared as they stand, so callers give
 * them already in grid spelling.
 */
#include "thesaurus.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "text_key.h"

namespace crossword::definitions {
namespace {

// Opened as binary because the index counts bytes: a translation of line ends would shift every
// later offset.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    return std::nullopt;
  }
  return text;
}

// The line starting at `at`, without its end; `at` moves past the end.
std::string_view NextLine(std::string_view text, std::size_t& at) {
  if (at >= text.size()) {
    // One past the size marks the end, so that a loop on "at <= size" stops. A text ending in a
    // line feed yields one last empty line before that.
    at = text.size() + 1;
    return {};
  }
  std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) {
    end = text.size();
  }
  std::string_view line = text.substr(at, end - at);
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  at = end + 1;
  return line;
}

// Gives at least one part, even for an empty line, so callers may read the first without a check.
// Bars side by side give empty parts: "a||b" becomes "a", "" and "b".
std::vector<std::string_view> SplitBars(std::string_view line) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = line.find('|', start);
    parts.push_back(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) {
      return parts;
    }
    start = bar + 1;
  }
}

bool IsUtf8Name(std::string_view name) { return name == "UTF-8" || name == "utf-8" || name == "UTF8"; }

// "(s.m. Svista)" -> "s.m." and "Svista"; the first word is the part of
// speech when it ends with a full stop.
void ReadSenseHead(std::string_view head, Sense& sense) {
  if (head.size() >= 2 && head.front() == '(' && head.back() == ')') {
    head = head.substr(1, head.size() - 2);
  }
  // With no blank the whole head is the first word: "(s.m.)" gives a part of speech and an empty
  // gloss, while a first word without a full stop leaves everything to the gloss.
  const std::size_t blank = head.find(' ');
  const std::string_view first = head.substr(0, blank);
  if (!first.empty() && first.back() == '.') {
    sense.partOfSpeech = std::string(first);
    sense.gloss = blank == std::string_view::npos ? std::string() : std::string(head.substr(blank + 1));
  } else {
    sense.gloss = std::string(head);
  }
}

}  // namespace

std::optional<Thesaurus> Thesaurus::Load(const std::filesystem::path& index, const std::filesystem::path& data) {
  auto indexText = ReadWhole(index);
  auto dataText = ReadWhole(data);
  if (!indexText || !dataText) {
    return std::nullopt;
  }
  return FromText(std::move(*indexText), std::move(*dataText));
}

std::optional<Thesaurus> Thesaurus::FromText(std::string index, std::string data) {
  Thesaurus thesaurus;
  // The data must be in place before the reverse pass below, as EntryAt reads from data_.
  thesaurus.data_ = std::move(data);
  std::size_t at = 0;
  if (!IsUtf8Name(NextLine(thesaurus.data_, at))) {
    return std::nullopt;
  }
  at = 0;
  if (!IsUtf8Name(NextLine(index, at))) {
    return std::nullopt;
  }
  NextLine(index, at);  // the entry count, not needed
  while (at <= index.size()) {
    const std::string_view line = NextLine(index, at);
    // The offset follows the last bar, so the line is cut from the right.
    const std::size_t bar = line.rfind('|');
    if (bar == std::string_view::npos) {
      continue;
    }
    std::size_t offset = 0;
    const std::string_view digits = line.substr(bar + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
    // An offset that is no number or overflows is dropped here along with one past the end of the
    // data.
    if (error != std::errc() || offset >= thesaurus.data_.size()) {
      continue;
    }
    std::string key = GridKey(line.substr(0, bar));
    if (!key.empty()) {
      // Headwords that differ only in accents, such as "papa" and "papà", share a key and keep one
      // offset each.
      thesaurus.offsets_[std::move(key)].push_back(offset);
    }
  }
  if (thesaurus.offsets_.empty()) {
    return std::nullopt;
  }
  std::vector<std::size_t> starts;
  for (const auto& [key, offsets] : thesaurus.offsets_) {
    starts.insert(starts.end(), offsets.begin(), offsets.end());
  }
  // The map gives its offsets in no useful order; sorting them restores file order, which decides
  // the order of the headwords under a synonym. Two index lines may name the same entry, so 40,
  // 12, 40 becomes 12, 40.
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  for (std::size_t offset : starts) {
    const auto entry = thesaurus.EntryAt(offset);
    if (!entry) {
      continue;
    }
    for (const Sense& sense : entry->senses) {
      for (const std::string& synonym : sense.synonyms) {
        std::string key = GridKey(synonym);
        if (key.empty()) {
          continue;
        }
        auto& heads = thesaurus.listedUnder_[std::move(key)];
        // Several senses of one entry can list the same synonym; only the first adds the headword,
        // which fixes the part of speech kept with it. Headwords are compared as spelled, accents
        // included.
        const bool known = std::any_of(heads.begin(), heads.end(),
                                       [&](const auto& head) { return head.first == entry->headword; });
        if (!known) {
          heads.emplace_back(entry->headword, sense.partOfSpeech);
        }
      }
    }
  }
  return thesaurus;
}

std::optional<ThesaurusEntry> Thesaurus::EntryAt(std::size_t offset) const {
  std::size_t at = offset;
  const std::vector<std::string_view> head = SplitBars(NextLine(data_, at));
  // A true head line splits into exactly a headword and a count; an offset that lands elsewhere is
  // mostly refused here or by the number test below.
  if (head.size() != 2) {
    return std::nullopt;
  }
  int count = 0;
  const auto [end, error] = std::from_chars(head[1].data(), head[1].data() + head[1].size(), count);
  if (error != std::errc() || count < 0) {
    return std::nullopt;
  }
  ThesaurusEntry entry;
  entry.headword = std::string(head[0]);
  // The end of the data also stops the loop, so a count larger than the lines left gives the
  // senses that are there.
  for (int k = 0; k < count && at < data_.size(); ++k) {
    const std::vector<std::string_view> parts = SplitBars(NextLine(data_, at));
    Sense sense;
    ReadSenseHead(parts[0], sense);
    for (std::size_t p = 1; p < parts.size(); ++p) {
      if (!parts[p].empty()) {
        sense.synonyms.emplace_back(parts[p]);
      }
    }
    entry.senses.push_back(std::move(sense));
  }
  return entry;
}

std::vector<std::pair<std::string, std::string>> Thesaurus::ListedUnder(std::string_view key) const {
  // The map is keyed by std::string, so the view is copied to search it.
  const auto found = listedUnder_.find(std::string(key));
  return found == listedUnder_.end() ? std::vector<std::pair<std::string, std::string>>{} : found->second;
}

std::vector<ThesaurusEntry> Thesaurus::Lookup(std::string_view key) const {
  std::vector<ThesaurusEntry> entries;
  const auto found = offsets_.find(std::string(key));
  if (found == offsets_.end()) {
    return entries;
  }
  for (std::size_t offset : found->second) {
    // An entry that does not parse is passed over, so a key counted by HeadwordCount can still
    // give an empty result.
    if (auto entry = EntryAt(offset)) {
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

}  // namespace crossword::definitions
