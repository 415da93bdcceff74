#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace crossword::definitions {

// One sense of a thesaurus entry: its part of speech ("s.m.", "agg.",
// "v."; empty when not given), its gloss ("Svista"; often empty) and its
// synonyms in the thesaurus' order. UTF-8.
struct Sense {
  std::string partOfSpeech;
  std::string gloss;
  std::vector<std::string> synonyms;
};

struct ThesaurusEntry {
  std::string headword;
  std::vector<Sense> senses;
};

// A thesaurus in the MyThes format, as Debian installs it (mythes-it:
// th_it_IT_v2.idx and .dat). The .dat starts with its encoding's name on
// a line, then entries: "headword|n" and n sense lines
// "(pos gloss)|synonym|synonym..."; the .idx starts with the encoding and
// the entry count, then one "headword|byte offset into .dat" a line.
// Only UTF-8 thesauri are read.
class Thesaurus {
 public:
  // Reads both files whole; nothing when either cannot be read, is not
  // UTF-8 or holds no entry. Index lines pointing outside the .dat are
  // dropped.
  static std::optional<Thesaurus> Load(const std::filesystem::path& index, const std::filesystem::path& data);
  // The same from the files' texts, for tests.
  static std::optional<Thesaurus> FromText(std::string index, std::string data);

  // Every entry whose headword has the grid spelling `key` (upper case, no
  // accents: "CITTA" finds "città"), in index order, senses in file order.
  std::vector<ThesaurusEntry> Lookup(std::string_view key) const;
  std::size_t HeadwordCount() const { return offsets_.size(); }
  // The other way round: the headwords (UTF-8) whose senses list a synonym
  // of the grid spelling `key`, each once, in file order, with the part of
  // speech of the first such sense.
  std::vector<std::pair<std::string, std::string>> ListedUnder(std::string_view key) const;

 private:
  std::optional<ThesaurusEntry> EntryAt(std::size_t offset) const;

  std::string data_;
  std::unordered_map<std::string, std::vector<std::size_t>> offsets_;
  std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> listedUnder_;
};

}  // namespace crossword::definitions
