#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace crossword::definitions {

// What a paradigm inflects.
enum class WordClass { Noun, Adjective, Verb };

// One lemma with its forms, UTF-8 with accents. Slot 0 is always the lemma
// itself (singular, masculine singular, infinitive); the other slots are
// the same for every paradigm of a class (nouns: 1 plural; adjectives:
// 1 MP, 2 FS, 3 FP; verbs: the order the data file's builder gives), so a
// form of one lemma has its counterpart in another at the same slot. A
// missing form is empty.
struct Paradigm {
  WordClass wordClass = WordClass::Noun;
  // Nouns only: 'M' or 'F'.
  char gender = 'M';
  // Place in the list of frequent words, 1 the most frequent; 0 not in it.
  int rank = 0;
  std::vector<std::string> forms;
  const std::string& Lemma() const { return forms.front(); }
};

// A grid word read as a form: which paradigm, which slot.
struct Analysis {
  int paradigm;
  int slot;
};

// The inflection data of FORME.DAT (written at build time from the Morph-it
// word lists by tools/build_forms): forms to lemmas and back.
//
// The file is UTF-8 text, one paradigm a line, fields split by one blank:
//   N lemma gender rank form...   noun
//   A lemma rank form...          adjective
//   V lemma rank form...          verb
//   C name sigla                  a comune and its province's sigla
//   P name                        a first name
// Every form after the lemma is written as "n:rest", the first n bytes of
// the lemma followed by rest, or "-" when missing. Lines starting with "#"
// are comments; a line that does not parse is skipped.
class WordForms {
 public:
  WordForms() = default;
  // Nothing when the file cannot be opened.
  static std::optional<WordForms> Load(const std::filesystem::path& path);
  static WordForms Read(std::istream& in);

  const std::vector<Paradigm>& Paradigms() const { return paradigms_; }
  // Every reading of a grid word (upper case, no accents); empty when none.
  const std::vector<Analysis>& Analyse(std::string_view word) const;
  // Paradigms of class `wordClass` whose lemma has the grid spelling `key`.
  std::vector<int> LemmaParadigms(std::string_view key, WordClass wordClass) const;
  // The sigle of the provinces with a comune of that grid spelling.
  const std::vector<std::string>& PlaceProvinces(std::string_view key) const;
  // The first name of that grid spelling, as written; empty when none.
  std::string FirstName(std::string_view key) const;

 private:
  void Add(Paradigm paradigm);
  void AddName(std::string_view line);

  std::vector<Paradigm> paradigms_;
  std::unordered_map<std::string, std::vector<Analysis>> byForm_;
  std::unordered_map<std::string, std::vector<std::string>> places_;
  std::unordered_map<std::string, std::string> firstNames_;
};

}  // namespace crossword::definitions
